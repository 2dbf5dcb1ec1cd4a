// The lookup, the update check and the upload against the reference server of both services,
// over real loopback connections.
#include "filmdetails.h"
#include "httpclient.h"
#include "lookedupfilm.h"
#include "movielookup.h"
#include "referenceserver.h"
#include "serviceaddresses.h"
#include "updatecheck.h"
#include "upload.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Progress callbacks that do nothing, since the lookup calls require a RequestProgress.
class QuietProgress : public RequestProgress {
public:
    void requestStarted() override {}
    void requestEnded() override {}
};

class ReferenceServicesTest : public testing::Test {
protected:
    // Members are built in declaration order, so the server is listening before its base address
    // is copied into addresses, and client and addresses exist before lookup gets them. Both
    // service addresses name the same reference server, and the third is left empty.
    explicit ReferenceServicesTest(const QStringList& switches = {})
        : server(switches),
          addresses{server.baseAddress(), server.baseAddress(), {}},
          lookup(client, addresses) {}

    ReferenceServer server;
    HttpClient client;
    const ServiceAddresses addresses;
    MovieLookup lookup;
    QuietProgress progress;
};

TEST_F(ReferenceServicesTest, LooksAFilmUpInTheMakersDatabase) {
    // With true, maker hits are taken; Füchse is in the maker's database, so later details must
    // come from the maker.
    const SearchResult result = lookup.search(QString::fromUtf8("Füchse"), true, progress);
    ASSERT_TRUE(result.answered);
    EXPECT_TRUE(result.makerHits);
    ASSERT_FALSE(result.hits.empty());
    EXPECT_FALSE(lookup.details_from_partner());

    // 5120 is only in the maker's database, so its details show where the request went.
    const SearchResult salt = lookup.search(QStringLiteral("Salz"), true, progress);
    ASSERT_EQ(salt.hits.size(), 1U);
    EXPECT_EQ(salt.hits[0].title, QStringLiteral("Salz & Pfeffer"));
    const std::optional<FilmDetails> details = lookup.details(salt.hits[0].dvdid, progress);
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->filmtitel, QStringLiteral("Salz & Pfeffer"));
    EXPECT_EQ(details->ean, QStringLiteral("4012345678901"));
    EXPECT_EQ(details->kostueme, QString::fromUtf8("Hanne Söll"));

    // The FSK text "Keine Jugendfreigabe" must become 18, and the extras separated by " , " must
    // split into single entries.
    const LookedUpFilm film = LookedUpFilm::fromDetails(*details, false);
    EXPECT_EQ(film.fsk, QStringLiteral("18"));
    EXPECT_EQ(film.datum, QStringLiteral("2001"));
    EXPECT_EQ(film.dvdextras,
              QStringList({QStringLiteral("Audiokommentar"), QStringLiteral("Bildergalerie"),
                           QStringLiteral("Entfallene Szenen")}));
}

TEST_F(ReferenceServicesTest, FindsAFilmOnlyThePartnerKnows) {
    // The maker has no Ödstein, so the hit comes from the partner, and the lookup then fetches
    // details there.
    const SearchResult result = lookup.search(QString::fromUtf8("Ödstein"), true, progress);
    ASSERT_TRUE(result.answered);
    EXPECT_FALSE(result.makerHits);
    ASSERT_EQ(result.hits.size(), 1U);
    EXPECT_EQ(result.hits[0].dvdid, QStringLiteral("SC000815"));
    EXPECT_TRUE(lookup.details_from_partner());

    const std::optional<FilmDetails> details = lookup.details(QStringLiteral("SC000815"), progress);
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->filmtitel, QString::fromUtf8("Das Geheimnis von Schloss Ödstein"));
    EXPECT_EQ(details->ean, QStringLiteral("4260112233444"));
}

TEST_F(ReferenceServicesTest, TheExtendedListTakesItsDetailsFromThePartner) {
    // With false, the extended list, the hits and details come from the partner even though the
    // maker knows Füchse.
    const SearchResult result = lookup.search(QString::fromUtf8("Füchse"), false, progress);
    ASSERT_TRUE(result.answered);
    EXPECT_FALSE(result.makerHits);
    ASSERT_FALSE(result.hits.empty());
    EXPECT_TRUE(lookup.details_from_partner());
    const std::optional<FilmDetails> details = lookup.details(result.hits[0].dvdid, progress);
    ASSERT_TRUE(details.has_value());
    EXPECT_FALSE(details->filmtitel.isEmpty());
}

TEST_F(ReferenceServicesTest, NoUpdateWithoutOneOnTheServer) {
    const UpdateAnswer answer = check_updates(client, addresses);
    EXPECT_TRUE(answer.answered);
    EXPECT_FALSE(answer.available);
    // Each call sets its own timeout, which must not stay on the shared client afterwards; the
    // same check follows every later call.
    EXPECT_EQ(client.readTimeout(), HttpClient::kReadTimeoutMs);
}

TEST_F(ReferenceServicesTest, UploadsTheTwentyLines) {
    UploadedFilm film;
    film.titel = QString::fromUtf8("Die Höhle");
    film.beschreibung = QStringLiteral("Eins\nZwei");
    film.medienanzahl = QStringLiteral("03");
    // The film must go out in Windows-1252 with the newline as CR LF, and medienanzahl 03 as the
    // bare flag medienzahl3; fields left unset are still sent empty, as darsteller shows.
    EXPECT_TRUE(upload_to_zevorazav(client, addresses, film));

    EXPECT_EQ(client.readTimeout(), HttpClient::kReadTimeoutMs);
    ASSERT_EQ(server.uploadLog().size(), 1);
    const QByteArray body = server.uploadLog().front();
    EXPECT_TRUE(body.startsWith("titel=Die+H%F6hle&darsteller=&")) << body.constData();
    EXPECT_TRUE(body.contains("&beschreibung=Eins%0D%0AZwei&")) << body.constData();
    EXPECT_TRUE(body.endsWith("&medienzahl3&")) << body.constData();
}

class UpdateServerTest : public ReferenceServicesTest,
                         public testing::WithParamInterface<const char*> {
protected:
    UpdateServerTest()
        : ReferenceServicesTest({QStringLiteral("--update"), QString::fromLatin1(GetParam())}) {}
};

TEST_P(UpdateServerTest, TellsTheUpdateAndItsStopMark) {
    const UpdateAnswer answer = check_updates(client, addresses);
    EXPECT_TRUE(answer.answered);
    EXPECT_TRUE(answer.available);
    EXPECT_EQ(answer.text, QString::fromUtf8("Version 2.30 ist verfügbar."));
    // The stop mark is set only for the critical mode.
    EXPECT_EQ(answer.stopMark, QByteArray(GetParam()) == "critical");
}

INSTANTIATE_TEST_SUITE_P(Modes, UpdateServerTest, testing::Values("available", "critical"));

class ErrorServerTest : public ReferenceServicesTest {
protected:
    ErrorServerTest() : ReferenceServicesTest({QStringLiteral("--error"), QStringLiteral("all")}) {}
};

// With every script answering 500, each call reports no answer instead of reading the error page
// as one.
TEST_F(ErrorServerTest, AnErrorPageIsNoAnswer) {
    EXPECT_FALSE(check_updates(client, addresses).answered);
    EXPECT_FALSE(lookup.search(QString::fromUtf8("Füchse"), true, progress).answered);
    EXPECT_FALSE(lookup.details(QStringLiteral("4711"), progress).has_value());
}

// Test name suffix, the --slow setting, and whether the update check should still count as
// answered.
struct Delay {
    const char* name;
    const char* slow;
    bool answered;
};

void PrintTo(const Delay& tested, std::ostream* out) {
    *out << tested.name;
}

class SlowUpdateTest : public ReferenceServicesTest, public testing::WithParamInterface<Delay> {
protected:
    SlowUpdateTest()
        : ReferenceServicesTest({QStringLiteral("--slow"), QString::fromLatin1(GetParam().slow)}) {}
};

// The update check waits up to 7 seconds: an answer a little later is none, while one after the
// upload's 2 seconds still counts. "A little later" stays beyond the 5 % by which Qt's coarse
// timer behind the client's timeout may fire late.
TEST_P(SlowUpdateTest, WaitsSevenSecondsForTheUpdateCheck) {
    EXPECT_EQ(check_updates(client, addresses).answered, GetParam().answered);
    EXPECT_EQ(client.readTimeout(), HttpClient::kReadTimeoutMs);
}

INSTANTIATE_TEST_SUITE_P(Delays, SlowUpdateTest,
                         testing::Values(Delay{"AfterTheUploadsTimeout", "checkupdates=2300", true},
                                         Delay{"AfterItsOwnTimeout", "checkupdates=7800", false}),
                         [](const testing::TestParamInfo<Delay>& tested) {
                             return std::string(tested.param.name);
                         });

class SlowUploadTest : public ReferenceServicesTest {
protected:
    SlowUploadTest()
        : ReferenceServicesTest({QStringLiteral("--slow"), QStringLiteral("upload=2300")}) {}
};

TEST_F(SlowUploadTest, GivesUpTheUploadAfterTwoSeconds) {
    // 2300 ms is past the upload's 2 s limit, so even an empty film fails to upload.
    EXPECT_FALSE(upload_to_zevorazav(client, addresses, UploadedFilm{}));
    EXPECT_EQ(client.readTimeout(), HttpClient::kReadTimeoutMs);
}

}  // namespace
