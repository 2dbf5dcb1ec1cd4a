/*
 * Pins down how a lookup answer becomes a LookedUpFilm: the age-rating mapping, the splitting of
 * the extras text into lines, and the choice of region, year and cast. It also covers the defaults
 * for an empty answer. Most checks are value-parameterised. Each case struct carries a name, which
 * PrintTo prints and the name generator turns into the test's suffix, so a failure names its case
 * instead of dumping raw bytes. The second argument of fromDetails switches the extended cast on.
 */
#include "lookedupfilm.h"
#include "filmdetails.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The name becomes part of the test name, so it must be unique in its suite and hold only letters,
// digits and underscores.
struct RatingCase {
    const char* name;
    QString fsk;
    QString rating;
};

// gtest finds this PrintTo by argument-dependent lookup in the same namespace; without it gtest
// would print the struct's bytes.
void PrintTo(const RatingCase& tested, std::ostream* out) {
    *out << tested.name;
}

class AgeRatingTest : public ::testing::TestWithParam<RatingCase> {};

// The cases fix the rules: empty text gives "o. A." and an unmatched text stays as it came. A text
// holding "o. A." gives "o. A.", a capital J gives "18" and SPIO gives "JK/SPIO". Each rule tests
// the original text, and the later rule overwrites the earlier result.
TEST_P(AgeRatingTest, MapsTheAnswersText) {
    EXPECT_EQ(mapAgeRating(GetParam().fsk), GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, AgeRatingTest,
    ::testing::Values(
        RatingCase{"NoYouthRelease", QStringLiteral("Keine Jugendfreigabe"), QStringLiteral("18")},
        RatingCase{"JkSpioStays", QStringLiteral("JK/SPIO"), QStringLiteral("JK/SPIO")},
        RatingCase{"SpioJk", QStringLiteral("SPIO/JK"), QStringLiteral("JK/SPIO")},
        RatingCase{"SixteenStays", QStringLiteral("16"), QStringLiteral("16")},
        RatingCase{"TwelveStays", QStringLiteral("12"), QStringLiteral("12")},
        RatingCase{"EmptyIsWithoutRating", QString(), QStringLiteral("o. A.")},
        RatingCase{"WithoutRatingInAText", QStringLiteral("Freigegeben o. A. ab 0"),
                   QStringLiteral("o. A.")},
        RatingCase{"CapitalJ", QStringLiteral("FSK 18 Jahre"), QStringLiteral("18")},
        RatingCase{"SmallJIsNoMatch", QStringLiteral("ab 16 jahre"), QStringLiteral("ab 16 jahre")},
        // Each rule tests the text as it came, the last match wins.
        RatingCase{"LaterRuleWins", QStringLiteral("o. A. Jugend"), QStringLiteral("18")},
        RatingCase{"SpioAfterJ", QStringLiteral("Juristen SPIO"), QStringLiteral("JK/SPIO")}),
    [](const ::testing::TestParamInfo<RatingCase>& tested) {
        // gtest appends this string to the suite name, e.g.
        // "Ratings/AgeRatingTest.MapsTheAnswersText/CapitalJ".
        return std::string(tested.param.name);
    });

struct ExtrasCase {
    const char* name;
    QString extras;
    QStringList lines;
};

void PrintTo(const ExtrasCase& tested, std::ostream* out) {
    *out << tested.name;
}

class ExtrasLinesTest : public ::testing::TestWithParam<ExtrasCase> {};

// The cases require splitting at "<br>" first and then splitting only the last piece at commas
// with spaces around them. Trimmed empty pieces are dropped, and a comma without spaces stays
// inside its line.
TEST_P(ExtrasLinesTest, SplitsAtBreaksThenAtCommas) {
    EXPECT_EQ(extrasLines(GetParam().extras), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Extras, ExtrasLinesTest,
    ::testing::Values(ExtrasCase{"BreakAndComma",
                                 QStringLiteral("Trailer<br>Making-of , Interviews"),
                                 {QStringLiteral("Trailer"), QStringLiteral("Making-of"),
                                  QStringLiteral("Interviews")}},
                      ExtrasCase{
                          "PiecesBeforeTheLastBreakKeepTheirCommas",
                          QStringLiteral("A , B<br>C , D"),
                          {QStringLiteral("A , B"), QStringLiteral("C"), QStringLiteral("D")}},
                      ExtrasCase{"EmptyLinesGo",
                                 QStringLiteral("<br><br>X ,  , Y , "),
                                 {QStringLiteral("X"), QStringLiteral("Y")}},
                      ExtrasCase{"CommaWithoutSpacesStays",
                                 QStringLiteral("Bilder,Texte"),
                                 {QStringLiteral("Bilder,Texte")}},
                      ExtrasCase{"OneLine", QStringLiteral("Trailer"), {QStringLiteral("Trailer")}},
                      ExtrasCase{"Empty", QString(), {}}),
    [](const ::testing::TestParamInfo<ExtrasCase>& tested) {
        return std::string(tested.param.name);
    });

struct RegionCase {
    const char* name;
    QString code;
    std::optional<int> region;
};

void PrintTo(const RegionCase& tested, std::ostream* out) {
    *out << tested.name;
}

class RegionTest : public ::testing::TestWithParam<RegionCase> {};

// The cases require that whole numbers from 0 to 6 give that number, a leading zero included. Any
// other whole number, whether 7, 8, negative or too long for an int, gives kNoRegion. Text that is
// not a whole number, such as "2/4", a letter, a lone sign or nothing, gives no value.
TEST_P(RegionTest, SelectsTheEntryOfAWholeNumber) {
    FilmDetails details;
    details.regionalcode = GetParam().code;
    // The cast option does not matter for the region, so false is passed.
    EXPECT_EQ(LookedUpFilm::fromDetails(details, false).region, GetParam().region);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RegionTest,
    ::testing::Values(RegionCase{"Two", QStringLiteral("2"), 2},
                      RegionCase{"Zero", QStringLiteral("0"), 0},
                      RegionCase{"Six", QStringLiteral("6"), 6},
                      RegionCase{"LeadingZero", QStringLiteral("02"), 2},
                      RegionCase{"Seven", QStringLiteral("7"), LookedUpFilm::kNoRegion},
                      RegionCase{"Eight", QStringLiteral("8"), LookedUpFilm::kNoRegion},
                      RegionCase{"Large", QStringLiteral("123456789012345678901"),
                                 LookedUpFilm::kNoRegion},
                      RegionCase{"Negative", QStringLiteral("-1"), LookedUpFilm::kNoRegion},
                      RegionCase{"TwoRegions", QStringLiteral("2/4"), std::nullopt},
                      RegionCase{"Letters", QStringLiteral("B"), std::nullopt},
                      RegionCase{"SignAlone", QStringLiteral("-"), std::nullopt},
                      RegionCase{"Empty", QString(), std::nullopt}),
    [](const ::testing::TestParamInfo<RegionCase>& tested) {
        return std::string(tested.param.name);
    });

TEST(LookedUpFilmTest, AnEmptyAnswerGivesEveryDefault) {
    // The second argument is true, so the extended-cast option is on even with an empty answer.
    const LookedUpFilm film = LookedUpFilm::fromDetails(FilmDetails{}, true);
    EXPECT_EQ(film.titel, QString());
    EXPECT_EQ(film.darsteller, QString());
    EXPECT_EQ(film.regie, QString());
    // Texts the form shows for an unknown person or title are "---", while title, cast, director,
    // date, runtime, description and EAN stay empty.
    EXPECT_EQ(film.musik, QStringLiteral("---"));
    EXPECT_EQ(film.datum, QString());
    EXPECT_EQ(film.fsk, QStringLiteral("o. A."));
    EXPECT_EQ(film.genre, QStringLiteral("---"));
    EXPECT_EQ(film.laufzeit, QString());
    EXPECT_EQ(film.drehbuch, QStringLiteral("---"));
    EXPECT_EQ(film.produzent, QStringLiteral("---"));
    EXPECT_EQ(film.kostueme, QStringLiteral("---"));
    EXPECT_EQ(film.effekte, QStringLiteral("---"));
    EXPECT_EQ(film.beschreibung, QString());
    EXPECT_EQ(film.ean, QString());
    // An absent price becomes "0.00" and the disc count starts at "01".
    EXPECT_EQ(film.preis, QStringLiteral("0.00"));
    EXPECT_EQ(film.medienanzahl, QStringLiteral("01"));
    EXPECT_EQ(film.originaltitel, QStringLiteral("---"));
    EXPECT_EQ(film.region, std::nullopt);
    EXPECT_TRUE(film.dvdextras.isEmpty());
    EXPECT_EQ(film.uploadCast, QString());
}

// Every field gets a distinct value, so a field copied into the wrong member shows up as a
// mismatch.
FilmDetails fullDetails() {
    FilmDetails details;
    details.originaltitel = QStringLiteral("Alien");
    details.genre = QStringLiteral("Horror");
    details.filmtitel = QStringLiteral("Alien - Das unheimliche Wesen");
    details.filminhalt = QStringLiteral("Ein Raumschiff\r\nempfaengt ein Signal");
    details.herstellungsjahr = QStringLiteral("12.05.1999");
    // Chosen so the rating goes through the mapping and comes out as "18".
    details.fsk = QStringLiteral("Keine Jugendfreigabe");
    details.laufzeit = QStringLiteral("112");
    details.regionalcode = QStringLiteral("2");
    details.extras = QStringLiteral("Trailer<br>Making-of , Interviews");
    details.ean = QStringLiteral("5901234123457");
    details.darsteller = QStringLiteral("Weaver");
    // The extended cast differs from the short one, so the tests can tell which was taken.
    details.darstellerExt = QStringLiteral("Sigourney Weaver (Ripley)");
    details.regie = QStringLiteral("Scott");
    details.musik = QStringLiteral("Goldsmith");
    details.buch = QStringLiteral("O'Bannon");
    details.produzent = QStringLiteral("Carroll");
    details.effekte = QStringLiteral("Giger");
    details.kostueme = QStringLiteral("Mollo");
    details.amazonpreis = QStringLiteral("9.99");
    details.cdAnzahl = QStringLiteral("3");
    return details;
}

TEST(LookedUpFilmTest, TakesEveryValueOfAFullAnswer) {
    // The option is off, so the short cast is expected in darsteller.
    const LookedUpFilm film = LookedUpFilm::fromDetails(fullDetails(), false);
    EXPECT_EQ(film.titel, QStringLiteral("Alien - Das unheimliche Wesen"));
    EXPECT_EQ(film.darsteller, QStringLiteral("Weaver"));
    EXPECT_EQ(film.regie, QStringLiteral("Scott"));
    EXPECT_EQ(film.musik, QStringLiteral("Goldsmith"));
    // Only the year is kept from the full date.
    EXPECT_EQ(film.datum, QStringLiteral("1999"));
    EXPECT_EQ(film.fsk, QStringLiteral("18"));
    EXPECT_EQ(film.genre, QStringLiteral("Horror"));
    EXPECT_EQ(film.laufzeit, QStringLiteral("112"));
    EXPECT_EQ(film.drehbuch, QStringLiteral("O'Bannon"));
    EXPECT_EQ(film.produzent, QStringLiteral("Carroll"));
    EXPECT_EQ(film.kostueme, QStringLiteral("Mollo"));
    EXPECT_EQ(film.effekte, QStringLiteral("Giger"));
    EXPECT_EQ(film.beschreibung, QStringLiteral("Ein Raumschiff\r\nempfaengt ein Signal"));
    EXPECT_EQ(film.ean, QStringLiteral("5901234123457"));
    EXPECT_EQ(film.preis, QStringLiteral("9.99"));
    // The answer's disc count is not taken over.
    EXPECT_EQ(film.medienanzahl, QStringLiteral("01"));
    EXPECT_EQ(film.originaltitel, QStringLiteral("Alien"));
    // region is an optional, so this compares against an engaged value of 2.
    EXPECT_EQ(film.region, 2);
    // The extras text of fullDetails is split into three lines as in the extras cases.
    EXPECT_EQ(film.dvdextras, QStringList({QStringLiteral("Trailer"), QStringLiteral("Making-of"),
                                           QStringLiteral("Interviews")}));
    EXPECT_EQ(film.uploadCast, QStringLiteral("Weaver"));
}

struct YearCase {
    const char* name;
    QString herstellungsjahr;
    QString datum;
};

void PrintTo(const YearCase& tested, std::ostream* out) {
    *out << tested.name;
}

class YearTest : public ::testing::TestWithParam<YearCase> {};

// Texts shorter than four characters are kept whole, e.g. "99"; "12.05.1999" keeps "1999".
TEST_P(YearTest, TakesTheLastFourCharacters) {
    FilmDetails details;
    details.herstellungsjahr = GetParam().herstellungsjahr;
    EXPECT_EQ(LookedUpFilm::fromDetails(details, false).datum, GetParam().datum);
}

INSTANTIATE_TEST_SUITE_P(
    Years, YearTest,
    ::testing::Values(YearCase{"Date", QStringLiteral("12.05.1999"), QStringLiteral("1999")},
                      YearCase{"Year", QStringLiteral("1999"), QStringLiteral("1999")},
                      YearCase{"Short", QStringLiteral("99"), QStringLiteral("99")},
                      YearCase{"Empty", QString(), QString()}),
    [](const ::testing::TestParamInfo<YearCase>& tested) {
        return std::string(tested.param.name);
    });

struct CastCase {
    const char* name;
    bool extendedCast;
    QString darstellerExt;
    QString darsteller;
};

void PrintTo(const CastCase& tested, std::ostream* out) {
    *out << tested.name;
}

class CastTest : public ::testing::TestWithParam<CastCase> {};

// Starts from the full details so that only the extended cast and the option change between cases.
TEST_P(CastTest, ChoosesTheCastByTheOption) {
    FilmDetails details = fullDetails();
    details.darstellerExt = GetParam().darstellerExt;
    const LookedUpFilm film = LookedUpFilm::fromDetails(details, GetParam().extendedCast);
    // The extended cast is taken only when the option is on and the extended text is not empty;
    // otherwise the short cast is used.
    EXPECT_EQ(film.darsteller, GetParam().darsteller);
    // The upload always gets the short cast.
    EXPECT_EQ(film.uploadCast, QStringLiteral("Weaver"));
}

INSTANTIATE_TEST_SUITE_P(
    Casts, CastTest,
    ::testing::Values(
        CastCase{"OptionOnWithExtendedCast", true, QStringLiteral("Weaver (Ripley)"),
                 QStringLiteral("Weaver (Ripley)")},
        CastCase{"OptionOnWithoutExtendedCast", true, QString(), QStringLiteral("Weaver")},
        CastCase{"OptionOff", false, QStringLiteral("Weaver (Ripley)"), QStringLiteral("Weaver")}),
    [](const ::testing::TestParamInfo<CastCase>& tested) {
        return std::string(tested.param.name);
    });

}  // namespace
