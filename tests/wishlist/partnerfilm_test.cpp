/*
 * Checks fetchPartnerFilm against a local ReferenceServer. A MovieLookup, built on an HttpClient
 * and ServiceAddresses, asks the partner for a film id. It gets back a PartnerFilm with title,
 * release, shop link, info link and price text, or nothing when the film or the answer is missing.
 * After every call, whether it found a film or not, lookup.details_from_partner() must read false
 * again.
 */
#include "partnerfilm.h"

#include "httpclient.h"
#include "movielookup.h"
#include "referenceserver.h"
#include "serviceaddresses.h"

#include <gtest/gtest.h>

namespace {

class PartnerFilmTest : public testing::Test {
protected:
    ReferenceServer server;
    // Both first addresses lead to the reference server, so the maker and the partner are answered
    // by the same local process.
    ServiceAddresses addresses{server.baseAddress(), server.baseAddress(), QString()};
    HttpClient client;
    MovieLookup lookup{client, addresses};
};

TEST_F(PartnerFilmTest, TakesTheFieldsOfThePartnersDetails) {
    const std::optional<PartnerFilm> film =
        fetchPartnerFilm(lookup, server.baseAddress(), QStringLiteral("4711"));
    ASSERT_TRUE(film.has_value());
    EXPECT_EQ(
        *film,
        (PartnerFilm{QStringLiteral("Die Höhle der Füchse"), QStringLiteral("15.10.2003"),
                     QStringLiteral("http://shop.example.org/gp/product?id=4711&"
                                    "tag=zelluvo-21"),
                     server.baseAddress() + QStringLiteral("/dvddatabase/getinfo.php?dvdid=4711"),
                     QStringLiteral("12.99")}));
    // Only this request goes to the partner; the lookup dialogs ask the maker first again.
    EXPECT_FALSE(lookup.details_from_partner());
}

TEST_F(PartnerFilmTest, PriceZeroGetsTwoDecimals) {
    const std::optional<PartnerFilm> film =
        fetchPartnerFilm(lookup, server.baseAddress(), QStringLiteral("SC000815"));
    ASSERT_TRUE(film.has_value());
    // The price comes back as text, so a zero price must still read with two decimals rather than
    // as "0".
    EXPECT_EQ(film->preis, QStringLiteral("0.00"));
}

TEST_F(PartnerFilmTest, FilmTheMakerAloneKnowsIsNotTaken) {
    // 5120 is in the maker's database only: asking the maker would have found it.
    EXPECT_FALSE(fetchPartnerFilm(lookup, server.baseAddress(), QStringLiteral("5120")));
    EXPECT_FALSE(lookup.details_from_partner());
}

TEST(PartnerFilmOfflineTest, NoAnswerTakesNothing) {
    // A port nobody listens on: the connection is refused.
    const QString nowhere = QStringLiteral("http://127.0.0.1:1");
    const ServiceAddresses addresses{nowhere, nowhere, QString()};
    HttpClient client;
    MovieLookup lookup(client, addresses);
    EXPECT_FALSE(fetchPartnerFilm(lookup, nowhere, QStringLiteral("4711")));
    EXPECT_FALSE(lookup.details_from_partner());
}

}  // namespace
