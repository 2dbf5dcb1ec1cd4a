/*
 * Drives the reference server over real loopback HTTP from a bare Qt client and pins down what
 * each script answers: searches as numbered records, details as one tag per line, update checks
 * per mode, uploads kept in a log, and the portal pages. It also covers the switches --silent,
 * --slow, --error, --oversize, --catalogue and --update. The fixture tests share a fresh
 * ReferenceServer and Client per test, while the switch tests build their own server from a switch
 * list. Client::finish runs a local event loop until the reply ends, so each request completes or
 * times out before the next assertion. recordIds and openingTags take answers apart by plain byte
 * search.
 */
#include "referenceserver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>

// Answers are bytes in Windows-1252: shown with the bytes beyond ASCII escaped.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" <>/=&;#\"\n,.-_:?!()").toStdString() << '"';
}

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Timeout for requests that are meant to answer; it lies far beyond the one-second delay of the
// slow test, so only the short timeouts passed explicitly ever expire.
constexpr int kPatientMilliseconds = 10000;

// Script paths appended to the server's base address; the partner script at kPartner takes
// action=search or action=get.
const QString kQuerydb = QStringLiteral("/include/querydb.php");
const QString kQuerydbdetails = QStringLiteral("/include/querydbdetails.php");
const QString kCheckupdates = QStringLiteral("/include/checkupdates.php");
const QString kUpload = QStringLiteral("/include/upload.php");
const QString kPartner = QStringLiteral("/partner/brimwell/zelluvo_221.php");

// What finish collects from a reply; status stays 0 when there is no HTTP status attribute,
// because toInt of an empty QVariant is 0, as after a transfer timeout.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Posts and gets as the program's client does, straight to the server.
class Client {
public:
    // No proxy, so requests go straight to the loopback server even when the environment names
    // one.
    Client() { manager_.setProxy(QNetworkProxy::NoProxy); }

    // Starts the post without waiting, for tests that must keep a request pending; the caller gets
    // the reply and must hand it to finish. The transfer timeout aborts the reply with
    // OperationCanceledError once no data has moved for that many milliseconds.
    QNetworkReply* startPost(const QString& address, const QByteArray& body,
                             int timeoutMilliseconds = kPatientMilliseconds) {
        QNetworkRequest request{QUrl(address)};
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setTransferTimeout(timeoutMilliseconds);
        return manager_.post(request, body);
    }

    // Blocking post: starts the request and waits for it in finish.
    Answer post(const QString& address, const QByteArray& body,
                int timeoutMilliseconds = kPatientMilliseconds) {
        return finish(startPost(address, body, timeoutMilliseconds));
    }

    // Blocking get with the patient timeout and no content type, used for the portal and maker
    // pages.
    Answer get(const QString& address) {
        QNetworkRequest request{QUrl(address)};
        request.setTransferTimeout(kPatientMilliseconds);
        return finish(manager_.get(request));
    }

    // Static so replies from startPost can be finished after other requests. It takes ownership
    // and deletes the reply on return.
    static Answer finish(QNetworkReply* started) {
        std::unique_ptr<QNetworkReply> reply(started);
        // A reply that has already finished would not emit finished again, so entering the loop
        // then would never quit; finished comes on success, error and timeout alike.
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // readAll still yields the body of an error page, which the 500 tests rely on.
        return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }

private:
    QNetworkAccessManager manager_;
};

// The dvdids of the records <DVD1>, <DVD2>, ... in their order.
QList<QByteArray> recordIds(const QByteArray& answer) {
    QList<QByteArray> ids;
    // Counts n up from 1 and stops at the first n whose <DVDn> or </DVDn> is missing, so an empty
    // or error answer gives an empty list and a gap in the numbering ends the list.
    for (int n = 1;; ++n) {
        const QByteArray open = "<DVD" + QByteArray::number(n) + '>';
        const qsizetype start = answer.indexOf(open);
        const QByteArray close = "</DVD" + QByteArray::number(n) + '>';
        // Searching the close tag from the open tag's position keeps a stray earlier closing tag
        // from being matched.
        const qsizetype end = answer.indexOf(close, start);
        if (start < 0 || end < 0) {
            return ids;
        }
        const QByteArray record = answer.mid(start, end - start);
        // 7 is the length of "<dvdid>". For "<DVD1><Titel>X</Titel><dvdid>4711</dvdid>" the id
        // runs from just after "<dvdid>" up to "</dvdid>", giving "4711".
        const qsizetype idStart = record.indexOf("<dvdid>") + 7;
        ids.append(record.mid(idStart, record.indexOf("</dvdid>") - idStart));
    }
}

// The tag that opens each line of a detail answer.
QList<QByteArray> openingTags(const QByteArray& answer) {
    QList<QByteArray> tags;
    // A detail answer holds one tag per line; lines not starting with '<', such as the empty piece
    // after the final newline, are skipped. For "<FSK>Keine Jugendfreigabe</FSK>" the name between
    // '<' and the first '>' is "FSK".
    for (const QByteArray& line : answer.split('\n')) {
        if (line.startsWith('<')) {
            tags.append(line.mid(1, line.indexOf('>') - 1));
        }
    }
    return tags;
}

bool hasByteBeyondAscii(const QByteArray& bytes) {
    // The cast to unsigned char is needed because char may be signed, and a high byte would then
    // compare below 0x80.
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

class ReferenceServerTest : public ::testing::Test {
protected:
    // server_ is declared before client_, so it is built and listening before any request and is
    // destroyed after the client.
    QString address(const QString& path) const { return server_.baseAddress() + path; }

    ReferenceServer server_;
    Client client_;
};

TEST_F(ReferenceServerTest, MakerSearchAnswersEachHitAsANumberedRecordInWindows1252) {
    // %F6 is the Windows-1252 byte of ö, posted as the client sends it; the answer must carry
    // titles in that same encoding, with the & in the link written as &amp;.
    const Answer answer = client_.post(address(kQuerydb), "titel=h%F6hle");

    ASSERT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, "text/html; charset=windows-1252");
    // The literals are split after each \x escape because a hex escape swallows every following
    // hex digit, and the c of "chse" is one.
    EXPECT_EQ(answer.body,
              "<DVD1><Titel>Die H\xF6hle der F\xFC"
              "chse</Titel><dvdid>4711</dvdid><Herstellungsjahr>1998</Herstellungsjahr>"
              "<Amazonlink>http://shop.example.org/gp/product?id=4711&amp;tag=zelluvo-21"
              "</Amazonlink></DVD1>\n");
}

// Script path, form body, and the dvdids expected in record order; an empty list means no record
// at all.
struct SearchCase {
    const char* script;
    QByteArray body;
    QList<QByteArray> ids;
};

// Shows each parameterised case by script and body in test output.
void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.script << ' ' << c.body.toStdString();
}

class ReferenceServerSearchTest : public ReferenceServerTest,
                                  public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ReferenceServerSearchTest, FindsTheServicesFilmsByTitleOriginalTitleOrEan) {
    const Answer answer =
        client_.post(address(QString::fromLatin1(GetParam().script)), GetParam().body);

    ASSERT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_THAT(recordIds(answer.body), ElementsAreArray(GetParam().ids));
}

INSTANTIATE_TEST_SUITE_P(
    Terms, ReferenceServerSearchTest,
    ::testing::Values(
        // An umlaut as its Windows-1252 byte, in either case.
        SearchCase{"/include/querydb.php", "titel=f%FCchse", {"4711", "7702"}},
        SearchCase{"/include/querydb.php", "titel=F%DCCHSE", {"4711", "7702"}},
        // "+" is a space, %26 an ampersand; the original title counts.
        SearchCase{"/include/querydb.php", "titel=salt+%26+pepper", {"5120"}},
        SearchCase{"/include/querydb.php", "titel=4006680012346", {"6033"}},
        // Films only the partner knows stay out of the maker's answers, and the other way.
        SearchCase{"/include/querydb.php", "titel=%D6dstein", {}},
        SearchCase{"/partner/brimwell/zelluvo_221.php",
                   "action=search&suchbegriff=%D6dstein&",
                   {"SC000815"}},
        SearchCase{"/partner/brimwell/zelluvo_221.php",
                   "action=search&suchbegriff=f%FCchse&",
                   {"4711", "7702"}},
        SearchCase{"/partner/brimwell/zelluvo_221.php", "action=search&suchbegriff=salz&", {}}));

// The four ids cover raw Windows-1252 text, text written as character references, a film without a
// producer, and an id only the partner knows, which the maker's details script answers with an
// empty body and no error.
TEST_F(ReferenceServerTest, MakerDetailsCarryEveryTagOfTheFilmRawOrAsReferences) {
    const Answer raw = client_.post(address(kQuerydbdetails), "id=4711");
    const Answer references = client_.post(address(kQuerydbdetails), "id=5120");
    const Answer noProducer = client_.post(address(kQuerydbdetails), "id=6033");
    const Answer unknown = client_.post(address(kQuerydbdetails), "id=SC000815");

    // The exact order of the tags, one per line; the tag name Kostüme itself carries its raw byte.
    EXPECT_THAT(
        openingTags(raw.body),
        ElementsAreArray<QByteArray>(
            {"Filmtitel",  "Originaltitel",  "Genre",        "Filminhalt",  "Herstellungsjahr",
             "FSK",        "Laufzeit",       "Regionalcode", "Extras",      "EAN",
             "Darsteller", "Darsteller_EXT", "Regie",        "Musik",       "Buch",
             "Produzent",  "Effekte",        "Kost\xFCme",   "Amazonpreis", "CDAnzahl",
             "KaufDVD",    "Amazonlink"}));
    EXPECT_THAT(raw.body.toStdString(), HasSubstr("<Filmtitel>Die H\xF6hle der F\xFC"
                                                  "chse</Filmtitel>"));
    EXPECT_THAT(raw.body.toStdString(), HasSubstr("<Kost\xFCme>Grete M\xFCller</Kost\xFCme>"));
    EXPECT_THAT(raw.body.toStdString(), HasSubstr("<EAN>400123456789</EAN>"));
    EXPECT_THAT(raw.body.toStdString(),
                HasSubstr("<Extras>Kinotrailer<br>Making-of<br>Interviews mit den "
                          "Darstellern</Extras>"));
    EXPECT_THAT(raw.body.toStdString(), HasSubstr("<Produzent>Falk Ebersbach</Produzent>"));
    EXPECT_THAT(raw.body.toStdString(), HasSubstr("<Amazonpreis>12.99</Amazonpreis>"));

    EXPECT_THAT(references.body.toStdString(),
                HasSubstr("<Filmtitel>Salz &amp; Pfeffer</Filmtitel>"));
    EXPECT_THAT(references.body.toStdString(), HasSubstr("<FSK>Keine Jugendfreigabe</FSK>"));
    // In 5120 the characters beyond ASCII come as decimal references numbered by their
    // Windows-1252 byte, values from 128 to 159 included.
    EXPECT_THAT(references.body.toStdString(),
                HasSubstr("in K&#246;ln an einen &#132;Gesch&#228;ftsmann&#147; &#150; und an "
                          "10.000 &#128; in"));
    // A second separator form for extras, besides the <br> of 4711.
    EXPECT_THAT(references.body.toStdString(),
                HasSubstr("<Extras>Audiokommentar , Bildergalerie , Entfallene Szenen</Extras>"));
    EXPECT_THAT(references.body.toStdString(),
                HasSubstr("<Kost\xFCme>Hanne S&#246;ll</Kost\xFCme>"));
    // Only the tag name "Kostüme" keeps its raw byte there.
    EXPECT_FALSE(hasByteBeyondAscii(QByteArray(references.body).replace("Kost\xFCme", "")));

    EXPECT_THAT(noProducer.body.toStdString(), HasSubstr("<Filmtitel>N\xE4"
                                                         "chte \xFC"
                                                         "ber L\xFC"
                                                         "beck</Filmtitel>"));
    // A missing producer leaves out the whole tag, not just its text.
    EXPECT_THAT(noProducer.body.toStdString(), Not(HasSubstr("Produzent")));
    // An unknown id is an empty answer without an error, not an error page.
    EXPECT_EQ(unknown.error, QNetworkReply::NoError);
    EXPECT_EQ(unknown.body, QByteArray());
}

TEST_F(ReferenceServerTest, PartnerGetAnswersTheDetailsOfItsOwnFilmsOnly) {
    // Partner requests end with a trailing &. An id the maker knows but the partner does not gets
    // an empty body, so the partner script does not fall back to the maker's films.
    const Answer partnerFilm = client_.post(address(kPartner), "action=get&dvdid=SCN0000000042&");
    const Answer makerFilm = client_.post(address(kPartner), "action=get&dvdid=5120&");

    EXPECT_THAT(partnerFilm.body.toStdString(),
                HasSubstr("<Filmtitel>Sternenfahrt 3000</Filmtitel>"));
    EXPECT_THAT(partnerFilm.body.toStdString(), HasSubstr("<KaufDVD>30.04.2027</KaufDVD>"));
    EXPECT_EQ(makerFilm.error, QNetworkReply::NoError);
    EXPECT_EQ(makerFilm.body, QByteArray());
}

TEST_F(ReferenceServerTest, UploadLogsEachBodyAsOneLineAndAnswersOk) {
    // Bodies must be logged byte for byte, with the encoded CR LF and bare flags such as
    // medienzahl1 left as they are; the log keeps their order.
    const QByteArray first =
        "titel=Salz+%26+Pfeffer&beschreibung=Zeile+1%0D%0AZeile+2&produzent=---&medienzahl1&";
    const QByteArray second = "titel=Die+H%F6hle+der+F%FCchse&medienzahl3&";

    const Answer firstAnswer = client_.post(address(kUpload), first);
    const Answer secondAnswer = client_.post(address(kUpload), second);

    EXPECT_EQ(firstAnswer.body, "OK");
    EXPECT_EQ(secondAnswer.body, "OK");
    EXPECT_THAT(server_.uploadLog(), ElementsAreArray({first, second}));
}

TEST_F(ReferenceServerTest, PortalPagesLinkFilmsByShortIdLongIdAndCode) {
    // The portal links films by short id, long id and code. The long-id page links on to its price
    // check, and the code 400123456789 is the EAN of 4711, whose page the code lookup must show.
    const Answer home = client_.get(server_.baseAddress() + QStringLiteral("/"));
    const Answer longId =
        client_.get(address(QStringLiteral("/dvddatabase/getinfo.php?dvdid=SCN0000000042")));
    const Answer byCode =
        client_.get(address(QStringLiteral("/dvddatabase/getinfo.php?dvdcode=400123456789")));
    const Answer priceCheck = client_.get(
        address(QStringLiteral("/dvddatabase/realtimepreis/preischeck.php?dvdid=SC000815")));

    ASSERT_EQ(home.status, 200);
    EXPECT_THAT(home.body.toStdString(),
                HasSubstr("<a href=\"/dvddatabase/getinfo.php?dvdid=SC000815\">"));
    EXPECT_THAT(home.body.toStdString(),
                HasSubstr("<a href=\"/dvddatabase/getinfo.php?dvdid=SCN0000000042\">"));
    EXPECT_THAT(home.body.toStdString(),
                HasSubstr("<a href=\"/dvddatabase/getinfo.php?dvdcode=400123456789\">"));
    // Films only the maker knows are not on the portal.
    EXPECT_THAT(home.body.toStdString(), Not(HasSubstr("dvdid=5120")));
    EXPECT_THAT(longId.body.toStdString(),
                HasSubstr("/dvddatabase/realtimepreis/preischeck.php?dvdid=SCN0000000042"));
    EXPECT_THAT(byCode.body.toStdString(), HasSubstr("<h1>Die H\xF6hle der F\xFC"
                                                     "chse</h1>"));
    EXPECT_THAT(priceCheck.body.toStdString(), HasSubstr("0 &euro;"));
}

TEST_F(ReferenceServerTest, MakerPagesForHelpAndDownloadAreThere) {
    // These pages only need to exist; any other path answers 404.
    EXPECT_EQ(client_.get(address(QStringLiteral("/deutsch/dvdfeatures.php"))).status, 200);
    EXPECT_EQ(client_.get(address(QStringLiteral("/cgi-bin/download.pl?id=29377"))).status, 200);
    EXPECT_EQ(client_.get(address(QStringLiteral("/nothing/here.php"))).status, 404);
}

struct UpdateCase {
    const char* mode;
    QByteArray answer;
};

void PrintTo(const UpdateCase& c, std::ostream* out) {
    *out << c.mode;
}

class ReferenceServerUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(ReferenceServerUpdateTest, AnswersTheUpdateCheckAsTheModeSays) {
    // Each mode needs its own server, so this suite has no fixture. An unknown mode makes the
    // constructor throw, as the start test below shows.
    ReferenceServer server({QStringLiteral("--update"), QString::fromLatin1(GetParam().mode)});
    Client client;

    // Every mode gets the same request, so only the mode decides the answer; critical adds
    // <STOPEXEC> after the text.
    const Answer answer =
        client.post(server.baseAddress() + kCheckupdates, "version=2.25&releasenr=1&");

    EXPECT_EQ(answer.body, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReferenceServerUpdateTest,
    ::testing::Values(UpdateCase{"none", "<AVAIL>0</AVAIL>"},
                      UpdateCase{"available",
                                 "<AVAIL>1</AVAIL><TEXT>Version 2.30 ist verf\xFC"
                                 "gbar.</TEXT>"},
                      UpdateCase{"critical",
                                 "<AVAIL>1</AVAIL><TEXT>Version 2.30 ist verf\xFC"
                                 "gbar.</TEXT><STOPEXEC>"}));

TEST(ReferenceServerModesTest, SilentScriptNeverAnswersWhileTheOthersDo) {
    // Only querydb is silenced.
    ReferenceServer server({QStringLiteral("--silent"), QStringLiteral("querydb")});
    Client client;
    // Started first with a 300 ms timeout and left pending while the details post runs, which
    // shows the server keeps serving other scripts while one request hangs.
    QNetworkReply* silent = client.startPost(server.baseAddress() + kQuerydb, "titel=salz", 300);

    const Answer other = client.post(server.baseAddress() + kQuerydbdetails, "id=5120");
    // Finishing now waits until the timeout aborts the silent request, which ends with
    // OperationCanceledError and no body.
    const Answer unanswered = Client::finish(silent);

    EXPECT_EQ(other.error, QNetworkReply::NoError);
    EXPECT_EQ(unanswered.error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(unanswered.body, QByteArray());
}

TEST(ReferenceServerModesTest, SlowScriptAnswersLateWithoutHoldingUpTheOthers) {
    // querydb=1000 delays querydb answers by a thousand milliseconds and leaves the other scripts
    // undelayed.
    ReferenceServer server({QStringLiteral("--slow"), QStringLiteral("querydb=1000")});
    Client client;

    // The 200 ms timeout runs out before the delayed answer arrives.
    const Answer tooLate = client.post(server.baseAddress() + kQuerydb, "titel=salz", 200);
    QNetworkReply* slow = client.startPost(server.baseAddress() + kQuerydb, "titel=salz");
    const Answer meanwhile = client.post(server.baseAddress() + kCheckupdates, "version=2.25");
    // Read before finish, which waits the slow request out; it proves the update check completed
    // while querydb was still pending.
    const bool slowWasPending = !slow->isFinished();
    const Answer late = Client::finish(slow);

    EXPECT_EQ(tooLate.error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(meanwhile.body, "<AVAIL>0</AVAIL>");
    EXPECT_TRUE(slowWasPending);
    EXPECT_EQ(late.error, QNetworkReply::NoError);
    EXPECT_THAT(recordIds(late.body), ElementsAreArray({QByteArray("5120")}));
}

TEST(ReferenceServerModesTest, ErrorScriptAnswersWithAServerErrorPage) {
    // Only the partner script answers with a 500 page, so the maker's search with the same term
    // still answers normally. Qt reports the 500 as InternalServerError and still hands over the
    // page.
    ReferenceServer server({QStringLiteral("--error"), QStringLiteral("partner")});
    Client client;

    const Answer failed =
        client.post(server.baseAddress() + kPartner, "action=search&suchbegriff=f%FCchse&");
    const Answer maker = client.post(server.baseAddress() + kQuerydb, "titel=f%FCchse");

    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.error, QNetworkReply::InternalServerError);
    EXPECT_THAT(failed.body.toStdString(), HasSubstr("<h1>Internal Server Error</h1>"));
    EXPECT_THAT(recordIds(failed.body), IsEmpty());
    EXPECT_EQ(maker.status, 200);
    EXPECT_THAT(recordIds(maker.body), ElementsAreArray({QByteArray("4711"), QByteArray("7702")}));
}

TEST(ReferenceServerModesTest, OversizedScriptSendsFillerAfterItsAnswer) {
    // One MiB of 'x' filler; the details must come first and exactly kPadding filler bytes must
    // end the body, while other scripts stay unpadded.
    constexpr qsizetype kPadding = 1024 * 1024;
    ReferenceServer server({QStringLiteral("--oversize"),
                            QStringLiteral("querydbdetails=") + QString::number(kPadding)});
    Client client;

    const Answer padded = client.post(server.baseAddress() + kQuerydbdetails, "id=6033");
    const Answer plain = client.post(server.baseAddress() + kQuerydb, "titel=salz");

    ASSERT_EQ(padded.error, QNetworkReply::NoError);
    ASSERT_GT(padded.body.size(), kPadding);
    EXPECT_TRUE(padded.body.startsWith("<Filmtitel>"));
    EXPECT_EQ(padded.body.sliced(padded.body.size() - kPadding), QByteArray(kPadding, 'x'));
    EXPECT_EQ(recordIds(plain.body), QList<QByteArray>{"5120"});
}

TEST(ReferenceServerModesTest, AllNamesEveryScript) {
    // "all" applies the switch to every script; the body does not matter, since each script must
    // answer 500.
    ReferenceServer server({QStringLiteral("--error"), QStringLiteral("all")});
    Client client;

    for (const QString& script : {kQuerydb, kQuerydbdetails, kCheckupdates, kUpload, kPartner}) {
        EXPECT_EQ(client.post(server.baseAddress() + script, "titel=x").status, 500)
            << script.toStdString();
    }
}

TEST(ReferenceServerCatalogueTest, ServesTheFilmsOfAGivenCatalogueFile) {
    // A catalogue is a JSON array of films, each with its dvdid, the services that know it and its
    // detail tags; the server answers with these films in the listed services.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("films.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"dvdid": "77", "services": ["maker"],
                   "details": {"Filmtitel": "Ein einziger Film", "Laufzeit": "5"}}])");
    // Closed so that the written bytes are on disk before the server reads the path.
    file.close();
    ReferenceServer server({QStringLiteral("--catalogue"), path});
    Client client;

    const Answer hits = client.post(server.baseAddress() + kQuerydb, "titel=einziger");
    const Answer details = client.post(server.baseAddress() + kQuerydbdetails, "id=77");

    EXPECT_THAT(recordIds(hits.body), ElementsAreArray({QByteArray("77")}));
    // Details come back one tag per line, each line ended by a newline.
    EXPECT_EQ(details.body, "<Filmtitel>Ein einziger Film</Filmtitel>\n<Laufzeit>5</Laufzeit>\n");
}

TEST(ReferenceServerStartTest, ReportsAServerThatCannotStart) {
    // An unknown update mode and a missing catalogue file both make the constructor throw
    // std::runtime_error instead of starting a server.
    EXPECT_THROW(ReferenceServer({QStringLiteral("--update"), QStringLiteral("sometimes")}),
                 std::runtime_error);
    EXPECT_THROW(ReferenceServer({QStringLiteral("--catalogue"), QStringLiteral("/no/such.json")}),
                 std::runtime_error);
}

}  // namespace
