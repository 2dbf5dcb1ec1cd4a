/*
 * Checks HttpClient::post against a LocalHttpServer. Each test sets an answer per path with
 * server.answer, posts form lines, and checks the optional body it gets and the requests the
 * server recorded. post gives an empty optional for error statuses, a refused connection, a
 * timeout, an answer above kMaxAnswerBytes, or a call made while another post is running;
 * otherwise it gives the body bytes unchanged. post waits in an event loop, so timers fire during
 * a request, including ones that call into the client.
 */
#include "httpclient.h"

#include "localhttpserver.h"

#include <gtest/gtest.h>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using Answer = LocalHttpServer::Answer;

class HttpClientTest : public testing::Test {
protected:
    QString address(const char* path) const { return server.base() + QString::fromLatin1(path); }

    LocalHttpServer server;
    HttpClient client;
};

// The body is the encodeFormBody form of the lines, with ä as its Windows-1252 byte %E4. The
// recorded headers are looked up by lower-case name.
TEST_F(HttpClientTest, SendsAFormPostWithTheProgramsHeaders) {
    server.answer("/include/querydb.php", {200, "<DVD1>", {}, 0, true});
    const std::optional<QByteArray> answer =
        client.post(address("/include/querydb.php"), {u"titel=Der Pate"_s, u"x=ä"_s});

    EXPECT_EQ(answer, QByteArray("<DVD1>"));
    ASSERT_EQ(server.requests().size(), 1u);
    const LocalHttpServer::Request& request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/include/querydb.php");
    EXPECT_EQ(request.body, "titel=Der+Pate&x=%E4&");
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

// A body with a NUL byte and a UTF-8 charset header must come back as the same 30 bytes, with no
// conversion.
TEST_F(HttpClientTest, AnswerIsTakenByteForByte) {
    const QByteArray bytes("<TEXT>M\xe4nner \x80 \x00 &#228;</TEXT>", 30);
    server.answer("/a", {200, bytes, {{"Content-Type", "text/html; charset=utf-8"}}, 0, true});
    EXPECT_EQ(client.post(address("/a"), {u"a=1"_s}), bytes);
}

// Each post's result depends only on its own answer: the 500 in between does not spoil the later
// "/ok" post.
TEST_F(HttpClientTest, EachRequestTellsWhetherAnAnswerCame) {
    server.answer("/ok", {200, "ja", {}, 0, true});
    server.answer("/leer", {200, "", {}, 0, true});
    server.answer("/fehler", {500, "Interner Fehler", {}, 0, true});

    EXPECT_EQ(client.post(address("/ok"), {u"a=1"_s}), QByteArray("ja"));
    EXPECT_EQ(client.post(address("/fehler"), {u"a=1"_s}), std::nullopt);
    // An empty answer is an answer.
    EXPECT_EQ(client.post(address("/leer"), {u"a=1"_s}), QByteArray());
    EXPECT_EQ(client.post(address("/ok"), {u"a=1"_s}), QByteArray("ja"));
}

TEST_F(HttpClientTest, ErrorStatusesAreNoAnswer) {
    for (const int status : {404, 407, 500, 503}) {
        server.answer("/fehler", {status, "Fehlerseite", {}, 0, true});
        EXPECT_EQ(client.post(address("/fehler"), {u"a=1"_s}), std::nullopt) << status;
    }
}

// The address is taken before closing, so it still names the now closed port.
TEST_F(HttpClientTest, RefusedConnectionIsNoAnswer) {
    const QString refused = address("/a");
    server.close();
    EXPECT_EQ(client.post(refused, {u"a=1"_s}), std::nullopt);
}

TEST_F(HttpClientTest, ServerSlowerThanTheReadTimeoutIsNoAnswer) {
    // Slower by a little more than the timeout; the event loop's timers, not a sleep.
    client.setReadTimeout(300);
    // The fourth Answer field delays this answer by 600 ms, twice the 300 ms read timeout.
    server.answer("/langsam", {200, "zu spät", {}, 600, true});
    EXPECT_EQ(client.post(address("/langsam"), {u"a=1"_s}), std::nullopt);
}

TEST_F(HttpClientTest, ServerWithinTheReadTimeoutAnswers) {
    client.setReadTimeout(5000);
    server.answer("/langsam", {200, "rechtzeitig", {}, 100, true});
    EXPECT_EQ(client.post(address("/langsam"), {u"a=1"_s}), QByteArray("rechtzeitig"));
}

TEST_F(HttpClientTest, ScopedReadTimeoutSetsTheUsualOneBack) {
    {
        const ScopedReadTimeout shorter(client, 7000);
        EXPECT_EQ(client.readTimeout(), 7000);
    }
    EXPECT_EQ(client.readTimeout(), HttpClient::kReadTimeoutMs);
}

// The client follows the 302 to the path in its Location header, and the server sees both
// requests.
TEST_F(HttpClientTest, RedirectsAreFollowed) {
    server.answer("/alt", {302, "", {{"Location", "/neu"}}, 0, true});
    server.answer("/neu", {200, "angekommen", {}, 0, true});
    EXPECT_EQ(client.post(address("/alt"), {u"a=1"_s}), QByteArray("angekommen"));
    EXPECT_EQ(server.requests().size(), 2u);
}

// The server sets a cookie on the first answer, and the second request must still carry no Cookie
// header.
TEST_F(HttpClientTest, CookiesAreNotSentBack) {
    server.answer("/a", {200, "eins", {{"Set-Cookie", "sitzung=4711; Path=/"}}, 0, true});
    client.post(address("/a"), {u"a=1"_s});
    client.post(address("/a"), {u"a=2"_s});
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_FALSE(server.requests().back().headers.contains("cookie"));
}

struct LengthCase {
    const char* name;
    qint64 size;
    bool announceLength;
    bool answered;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.name;
}

class AnswerLengthTest : public HttpClientTest, public testing::WithParamInterface<LengthCase> {};

// When announceLength is false the server gives no length, so the client has to count the bytes as
// they arrive.
TEST_P(AnswerLengthTest, AnswersAboveTheCapCountAsNone) {
    const LengthCase& c = GetParam();
    server.answer("/gross", {200, QByteArray(c.size, 'x'), {}, 0, c.announceLength});
    const std::optional<QByteArray> answer = client.post(address("/gross"), {u"a=1"_s});
    ASSERT_EQ(answer.has_value(), c.answered);
    if (answer) {
        EXPECT_EQ(answer->size(), c.size);
    }
}

// The cap is inclusive: exactly kMaxAnswerBytes is an answer, and one byte more is not, whether or
// not the length is announced.
const LengthCase kLengths[] = {
    {"AtTheCapWithLength", HttpClient::kMaxAnswerBytes, true, true},
    {"AtTheCapUntilClosed", HttpClient::kMaxAnswerBytes, false, true},
    {"AboveTheCapWithLength", HttpClient::kMaxAnswerBytes + 1, true, false},
    {"AboveTheCapUntilClosed", HttpClient::kMaxAnswerBytes + 1, false, false},
};

INSTANTIATE_TEST_SUITE_P(Lengths, AnswerLengthTest, testing::ValuesIn(kLengths),
                         [](const testing::TestParamInfo<LengthCase>& param) {
                             return std::string(param.param.name);
                         });

// The 50 ms timer fires during the first post's 300 ms wait. busy() is true at that moment, and
// the second post returns nullopt at once without reaching the server. secondAnswer starts
// non-empty so that a post that never ran cannot pass as nullopt.
TEST_F(HttpClientTest, SecondPostWhileOneRunsGetsNoAnswerAtOnce) {
    server.answer("/langsam", {200, "erste", {}, 300, true});
    server.answer("/zweite", {200, "zweite", {}, 0, true});
    std::optional<QByteArray> secondAnswer = QByteArray("unberührt");
    bool busyDuringRequest = false;
    // Fires while the first post waits in its event loop.
    QTimer::singleShot(50, &client, [&] {
        busyDuringRequest = client.busy();
        secondAnswer = client.post(address("/zweite"), {u"a=2"_s});
    });

    EXPECT_EQ(client.post(address("/langsam"), {u"a=1"_s}), QByteArray("erste"));

    EXPECT_TRUE(busyDuringRequest);
    EXPECT_EQ(secondAnswer, std::nullopt);
    EXPECT_FALSE(client.busy());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().path, "/langsam");
}

// A 10 ms timer must tick at least once during the 200 ms wait, which shows post keeps the event
// loop running instead of blocking it.
TEST_F(HttpClientTest, TimersFireWhileARequestWaits) {
    server.answer("/langsam", {200, "fertig", {}, 200, true});
    int ticks = 0;
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, [&ticks] { ++ticks; });
    progress.start(10);
    client.post(address("/langsam"), {u"a=1"_s});
    EXPECT_GT(ticks, 0);
}

}  // namespace
