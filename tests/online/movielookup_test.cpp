/*
 * Drives MovieLookup against a local HTTP server that answers both the maker and the partner
 * paths, checking each request's path and form body. search asks the maker first when its second
 * argument is true, and goes to the partner only when the maker lists no hits. Whichever service
 * produced the list sets details_from_partner, and that flag later decides where details fetches
 * from. CountingProgress checks that requests run one at a time and that every started request is
 * ended, failures included.
 */
#include "movielookup.h"
#include "filmdetails.h"
#include "httpclient.h"
#include "localhttpserver.h"
#include "serviceaddresses.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace {

using Answer = LocalHttpServer::Answer;

constexpr const char* kMakerSearch = "/include/querydb.php";
constexpr const char* kMakerDetails = "/include/querydbdetails.php";
constexpr const char* kPartner = "/partner/brimwell/zelluvo_221.php";

// Counts progress callbacks; a start while the previous request has not yet ended fails the test,
// so overlapping requests show up.
class CountingProgress : public RequestProgress {
public:
    void requestStarted() override {
        EXPECT_EQ(started, ended) << "a request started while another ran";
        ++started;
    }
    void requestEnded() override { ++ended; }

    int started = 0;
    int ended = 0;
};

// Status 200 with the given body; failure() below gives status 500, which the lookup treats as no
// answer.
Answer ok(const QByteArray& body) {
    return Answer{200, body, {}, 0, true};
}
Answer failure() {
    return Answer{500, "Fehler", {}, 0, true};
}

const QByteArray kMakerList =
    "<DVD1><Titel>Alien</Titel><dvdid>M1</dvdid><Herstellungsjahr>1979</Herstellungsjahr>"
    "<Amazonlink>http://shop/1</Amazonlink></DVD1>";
const QByteArray kPartnerList =
    "<DVD1><Titel>Aliens</Titel><dvdid>P1</dvdid></DVD1>"
    "<DVD2><Titel>Alien 3</Titel><dvdid>P2</dvdid></DVD2>";

// Both services on one local server, as the program's settings may point them.
class MovieLookupTest : public testing::Test {
protected:
    // Both addresses point at the same local server, so one server records every request in order.
    // Members are built in declaration order: server comes before addresses, which reads its base,
    // and client and addresses come before lookup, which is constructed from them.
    MovieLookupTest() : addresses{server.base(), server.base(), {}}, lookup(client, addresses) {}

    // Paths of all requests received so far, oldest first.
    std::vector<QByteArray> paths() const {
        std::vector<QByteArray> paths;
        for (const LocalHttpServer::Request& request : server.requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    LocalHttpServer server;
    HttpClient client;
    const ServiceAddresses addresses;
    MovieLookup lookup;
    CountingProgress progress;
};

// Form bodies encode spaces as '+', and partner bodies end with '&'. The flag set just before each
// query_details chooses between the partner get action and the maker details path.
TEST_F(MovieLookupTest, SendsEachRequestWithItsLines) {
    lookup.query_moviedb(QStringLiteral(" Der Pate "));
    lookup.query_partner(QStringLiteral("Der Pate"));
    lookup.set_details_from_partner(true);
    lookup.query_details(QStringLiteral("SC 42"));
    lookup.set_details_from_partner(false);
    lookup.query_details(QStringLiteral("4711"));

    ASSERT_EQ(server.requests().size(), 4U);
    EXPECT_EQ(server.requests()[0].path, kMakerSearch);
    // The term goes as the user typed it, spaces around it included.
    EXPECT_EQ(server.requests()[0].body, "titel=+Der+Pate+");
    EXPECT_EQ(server.requests()[1].path, kPartner);
    EXPECT_EQ(server.requests()[1].body, "action=search&suchbegriff=Der+Pate&");
    EXPECT_EQ(server.requests()[2].path, kPartner);
    EXPECT_EQ(server.requests()[2].body, "action=get&dvdid=SC+42&");
    EXPECT_EQ(server.requests()[3].path, kMakerDetails);
    EXPECT_EQ(server.requests()[3].body, "id=4711");
}

// With maker hits the partner is never asked. The flag is cleared even though it was set before,
// so details later come from the maker.
TEST_F(MovieLookupTest, MakerHitsAreListedWithoutAskingThePartner) {
    server.answer(kMakerSearch, ok(kMakerList));
    server.answer(kPartner, ok(kPartnerList));
    lookup.set_details_from_partner(true);

    const SearchResult result = lookup.search(QStringLiteral("Alien"), true, progress);

    EXPECT_TRUE(result.answered);
    EXPECT_TRUE(result.makerHits);
    ASSERT_EQ(result.hits.size(), 1U);
    EXPECT_EQ(result.hits[0].dvdid, QStringLiteral("M1"));
    EXPECT_FALSE(lookup.details_from_partner());
    EXPECT_EQ(paths(), std::vector<QByteArray>({kMakerSearch}));
    EXPECT_EQ(progress.started, 1);
    EXPECT_EQ(progress.ended, 1);
}

// "Keine Treffer" holds no DVD1 record, so the maker list is empty and the partner's two rows are
// returned with makerHits false.
TEST_F(MovieLookupTest, WithoutMakerHitsThePartnerIsAsked) {
    server.answer(kMakerSearch, ok("Keine Treffer"));
    server.answer(kPartner, ok(kPartnerList));

    const SearchResult result = lookup.search(QStringLiteral("Alien"), true, progress);

    EXPECT_TRUE(result.answered);
    EXPECT_FALSE(result.makerHits);
    ASSERT_EQ(result.hits.size(), 2U);
    EXPECT_EQ(result.hits[1].title, QStringLiteral("Alien 3"));
    EXPECT_TRUE(lookup.details_from_partner());
    EXPECT_EQ(paths(), std::vector<QByteArray>({kMakerSearch, kPartner}));
    EXPECT_EQ(progress.started, 2);
    EXPECT_EQ(progress.ended, 2);
}

// With false as the second argument the maker path is never requested, even though it would have
// hits.
TEST_F(MovieLookupTest, TheExtendedListAsksOnlyThePartner) {
    server.answer(kMakerSearch, ok(kMakerList));
    server.answer(kPartner, ok(kPartnerList));

    const SearchResult result = lookup.search(QStringLiteral("Alien"), false, progress);

    EXPECT_TRUE(result.answered);
    EXPECT_FALSE(result.makerHits);
    EXPECT_EQ(result.hits.size(), 2U);
    EXPECT_TRUE(lookup.details_from_partner());
    EXPECT_EQ(paths(), std::vector<QByteArray>({kPartner}));
}

// The partner's only record is numbered 2 and lists start at record 1, so no row is read. The
// search still counts as answered, and the flag still moves to the partner.
TEST_F(MovieLookupTest, NoHitsAnywhereIsAnAnswerWithoutRows) {
    server.answer(kMakerSearch, ok(""));
    server.answer(kPartner, ok("<DVD2><Titel>Zwei</Titel></DVD2>"));

    const SearchResult result = lookup.search(QStringLiteral("Nichts"), true, progress);

    EXPECT_TRUE(result.answered);
    EXPECT_TRUE(result.hits.empty());
    EXPECT_TRUE(lookup.details_from_partner());
}

// A failed maker request stops the search before the partner is asked, and progress still sees
// that request end.
TEST_F(MovieLookupTest, NoAnswerFromTheMakerEndsTheSearch) {
    server.answer(kMakerSearch, failure());
    server.answer(kPartner, ok(kPartnerList));
    lookup.set_details_from_partner(true);

    const SearchResult result = lookup.search(QStringLiteral("Alien"), true, progress);

    EXPECT_FALSE(result.answered);
    EXPECT_TRUE(result.hits.empty());
    // The flag keeps the service of the list still shown.
    EXPECT_TRUE(lookup.details_from_partner());
    EXPECT_EQ(paths(), std::vector<QByteArray>({kMakerSearch}));
    EXPECT_EQ(progress.ended, 1);
}

// The partner's failure leaves the search unanswered even though the maker replied, and both
// requests are still started and ended in pairs.
TEST_F(MovieLookupTest, NoAnswerFromThePartnerEndsTheSearch) {
    server.answer(kMakerSearch, ok("Keine Treffer"));
    server.answer(kPartner, failure());

    const SearchResult result = lookup.search(QStringLiteral("Alien"), true, progress);

    EXPECT_FALSE(result.answered);
    EXPECT_FALSE(lookup.details_from_partner());
    EXPECT_EQ(progress.started, 2);
    EXPECT_EQ(progress.ended, 2);
}

// After a maker search, details go to the maker details path as id=<dvdid>. After a partner-only
// search, they go to the partner with action=get.
TEST_F(MovieLookupTest, DetailsComeFromTheServiceThatListedTheHits) {
    server.answer(kMakerSearch, ok(kMakerList));
    server.answer(kMakerDetails, ok("<Filmtitel>Vom Hersteller</Filmtitel>"));
    server.answer(kPartner, ok(kPartnerList));

    lookup.search(QStringLiteral("Alien"), true, progress);
    const std::optional<FilmDetails> maker = lookup.details(QStringLiteral("M1"), progress);
    ASSERT_TRUE(maker.has_value());
    EXPECT_EQ(maker->filmtitel, QStringLiteral("Vom Hersteller"));
    EXPECT_EQ(server.requests().back().path, kMakerDetails);
    EXPECT_EQ(server.requests().back().body, "id=M1");

    lookup.search(QStringLiteral("Alien"), false, progress);
    lookup.details(QStringLiteral("P2"), progress);
    EXPECT_EQ(server.requests().back().path, kPartner);
    EXPECT_EQ(server.requests().back().body, "action=get&dvdid=P2&");
    EXPECT_EQ(progress.started, progress.ended);
}

// A failed details request yields no value, and progress is still ended.
TEST_F(MovieLookupTest, DetailsWithoutAnswerAreNothing) {
    server.answer(kMakerDetails, failure());
    EXPECT_FALSE(lookup.details(QStringLiteral("M1"), progress).has_value());
    EXPECT_EQ(progress.ended, 1);
}

// An answer with none of the expected tags still yields details: missing text values are empty,
// and amazonpreis defaults to 0.00.
TEST_F(MovieLookupTest, ADetailAnswerWithoutValuesGivesEmptyValues) {
    server.answer(kMakerDetails, ok("Unbekannt"));
    const std::optional<FilmDetails> details = lookup.details(QStringLiteral("M1"), progress);
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->filmtitel, QString());
    EXPECT_EQ(details->amazonpreis, QStringLiteral("0.00"));
}

}  // namespace
