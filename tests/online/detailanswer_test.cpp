/*
 * Checks three things. DetailAnswer::get_tag reads one tag's value from a detail answer.
 * completeEan adds a check digit to an EAN. FilmDetails::read fills its fields from a
 * DetailAnswer. Each parameterised suite pairs a case struct, a PrintTo that prints only the case
 * name, and an instantiation that uses that name as the test name. The tag cases show that get_tag
 * takes the first opening tag and then the first closing tag after it, compares names exactly byte
 * for byte, decodes references, and completes only EAN values.
 */
#include "filmdetails.h"
#include "lookupanswers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>

namespace {

struct TagCase {
    const char* name;
    QByteArray answer;
    QString tag;
    QString value;
};

void PrintTo(const TagCase& tested, std::ostream* out) {
    *out << tested.name;
}

class GetTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(GetTagTest, ReadsTheTagsValue) {
    EXPECT_EQ(DetailAnswer(GetParam().answer).get_tag(GetParam().tag), GetParam().value);
}

// In "</Musik>x<Musik>Zimmer</Musik>y</Musik>" the result is "Zimmer", because a closing tag
// before the opening one is skipped. "<Darsteller_EXT>" does not count as "<Darsteller>" since the
// name must end at ">". Tag names match as Windows-1252 bytes, so "Kostüme" finds the single byte
// 0xFC but not its two UTF-8 bytes. References decode to Windows-1252 bytes, so &#132; and &#147;
// read as „ and “.
INSTANTIATE_TEST_SUITE_P(
    Answers, GetTagTest,
    ::testing::Values(
        TagCase{"Value", "<Filmtitel>Alien</Filmtitel>", QStringLiteral("Filmtitel"),
                QStringLiteral("Alien")},
        TagCase{"FirstOpeningTag", "<Regie>A</Regie><Regie>B</Regie>", QStringLiteral("Regie"),
                QStringLiteral("A")},
        TagCase{"FirstClosingTagAfterTheOpeningOne", "</Musik>x<Musik>Zimmer</Musik>y</Musik>",
                QStringLiteral("Musik"), QStringLiteral("Zimmer")},
        TagCase{"MissingTagIsEmpty", "<Regie>A</Regie>", QStringLiteral("Musik"), {}},
        TagCase{"UnclosedTagIsEmpty", "<Regie>Scott", QStringLiteral("Regie"), {}},
        TagCase{"NamesKeepTheirCase", "<regie>Scott</regie>", QStringLiteral("Regie"), {}},
        TagCase{"PrefixOfALongerTagIsAnotherTag",
                "<Darsteller_EXT>Lang</Darsteller_EXT><Darsteller>Kurz</Darsteller>",
                QStringLiteral("Darsteller"), QStringLiteral("Kurz")},
        TagCase{"EntitiesAreDecoded", "<Filminhalt>&#132;Ja&#147; &amp; Nein</Filminhalt>",
                QStringLiteral("Filminhalt"), QString::fromUtf8("„Ja“ & Nein")},
        TagCase{"CostumesTagInWindows1252", "<Kost\xFCme>Anna</Kost\xFCme>",
                QString::fromUtf8("Kostüme"), QStringLiteral("Anna")},
        TagCase{"CostumesTagInUtf8IsAnotherTag",
                "<Kost\xC3\xBCme>Anna</Kost\xC3\xBCme>",
                QString::fromUtf8("Kostüme"),
                {}},
        TagCase{"LineBreaksStay", "<Filminhalt>Eins\r\nZwei</Filminhalt>",
                QStringLiteral("Filminhalt"), QStringLiteral("Eins\r\nZwei")},
        TagCase{"EanOfTwelveGetsItsCheckDigit", "<EAN>400638133393</EAN>", QStringLiteral("EAN"),
                QStringLiteral("4006381333931")},
        TagCase{"EanOfThirteenStays", "<EAN>4006381333932</EAN>", QStringLiteral("EAN"),
                QStringLiteral("4006381333932")},
        TagCase{"EmptyEanStays", "<EAN></EAN>", QStringLiteral("EAN"), {}},
        TagCase{"OtherTagsAreNotCompleted", "<Laufzeit>400638133393</Laufzeit>",
                QStringLiteral("Laufzeit"), QStringLiteral("400638133393")}),
    [](const ::testing::TestParamInfo<TagCase>& tested) { return std::string(tested.param.name); });

struct EanCase {
    const char* name;
    QString ean;
    QString completed;
};

void PrintTo(const EanCase& tested, std::ostream* out) {
    *out << tested.name;
}

class CompleteEanTest : public ::testing::TestWithParam<EanCase> {};

// A GS1 check digit uses weights 1 and 3 from the left. For 400638133393 the weighted sum is 89,
// and (10 - 89 mod 10) mod 10 gives 1.
TEST_P(CompleteEanTest, AppendsTheGs1CheckDigitToTwelveDigits) {
    EXPECT_EQ(completeEan(GetParam().ean), GetParam().completed);
}

// Only exactly twelve digits change. Eleven or thirteen characters, an empty text, or twelve with
// a letter come back as given. For 130000000000 the sum is 1 + 3·3 = 10, so the digit is 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, CompleteEanTest,
    ::testing::Values(
        EanCase{"CheckDigitOne", QStringLiteral("400638133393"), QStringLiteral("4006381333931")},
        EanCase{"CheckDigitSeven", QStringLiteral("590123412345"), QStringLiteral("5901234123457")},
        // A weighted sum that is a multiple of ten gives 0, not 10.
        EanCase{"CheckDigitZero", QStringLiteral("000000000000"), QStringLiteral("0000000000000")},
        EanCase{"CheckDigitZeroAfterSumTen", QStringLiteral("130000000000"),
                QStringLiteral("1300000000000")},
        EanCase{"Thirteen", QStringLiteral("5901234123457"), QStringLiteral("5901234123457")},
        EanCase{"Eleven", QStringLiteral("59012341234"), QStringLiteral("59012341234")},
        EanCase{"Empty", QString(), QString()},
        EanCase{"TwelveWithALetterStays", QStringLiteral("59012341234X"),
                QStringLiteral("59012341234X")}),
    [](const ::testing::TestParamInfo<EanCase>& tested) { return std::string(tested.param.name); });

// Builds "<name>value</name>" from bytes, so "Kost\xFCme" keeps the single byte 0xFC that get_tag
// expects.
QByteArray tagged(const char* name, const char* value) {
    return QByteArray("<") + name + ">" + value + "</" + name + ">";
}

// All twenty tags sit in one answer with distinct values, so a field that reads the wrong tag
// fails here. One example is darsteller picking up "Darsteller_EXT".
TEST(FilmDetailsTest, ReadsTheTwentyValuesByTheirTags) {
    const QByteArray answer =
        tagged("Originaltitel", "Alien") + tagged("Genre", "Sci-Fi") +
        tagged("Filmtitel", "Alien - Das unheimliche Wesen") +
        tagged("Filminhalt", "Ein Raumschiff") + tagged("Herstellungsjahr", "1979") +
        tagged("FSK", "16") + tagged("Laufzeit", "112") + tagged("Regionalcode", "2") +
        tagged("Extras", "Trailer") + tagged("EAN", "590123412345") +
        tagged("Darsteller", "Weaver") + tagged("Darsteller_EXT", "Sigourney Weaver (Ripley)") +
        tagged("Regie", "Scott") + tagged("Musik", "Goldsmith") + tagged("Buch", "O'Bannon") +
        tagged("Produzent", "Carroll") + tagged("Effekte", "Giger") +
        tagged("Kost\xFCme", "Mollo") + tagged("Amazonpreis", "9.99") + tagged("CDAnzahl", "2");
    const FilmDetails details = FilmDetails::read(DetailAnswer(answer));
    EXPECT_EQ(details.originaltitel, QStringLiteral("Alien"));
    EXPECT_EQ(details.genre, QStringLiteral("Sci-Fi"));
    EXPECT_EQ(details.filmtitel, QStringLiteral("Alien - Das unheimliche Wesen"));
    EXPECT_EQ(details.filminhalt, QStringLiteral("Ein Raumschiff"));
    EXPECT_EQ(details.herstellungsjahr, QStringLiteral("1979"));
    EXPECT_EQ(details.fsk, QStringLiteral("16"));
    EXPECT_EQ(details.laufzeit, QStringLiteral("112"));
    EXPECT_EQ(details.regionalcode, QStringLiteral("2"));
    EXPECT_EQ(details.extras, QStringLiteral("Trailer"));
    // The EAN field comes back completed. For 590123412345 the weighted sum is 83, which gives the
    // check digit 7.
    EXPECT_EQ(details.ean, QStringLiteral("5901234123457"));
    EXPECT_EQ(details.darsteller, QStringLiteral("Weaver"));
    EXPECT_EQ(details.darstellerExt, QStringLiteral("Sigourney Weaver (Ripley)"));
    EXPECT_EQ(details.regie, QStringLiteral("Scott"));
    EXPECT_EQ(details.musik, QStringLiteral("Goldsmith"));
    EXPECT_EQ(details.buch, QStringLiteral("O'Bannon"));
    EXPECT_EQ(details.produzent, QStringLiteral("Carroll"));
    EXPECT_EQ(details.effekte, QStringLiteral("Giger"));
    EXPECT_EQ(details.kostueme, QStringLiteral("Mollo"));
    EXPECT_EQ(details.amazonpreis, QStringLiteral("9.99"));
    EXPECT_EQ(details.cdAnzahl, QStringLiteral("2"));
}

struct PriceCase {
    const char* name;
    QByteArray answer;
    QString price;
};

void PrintTo(const PriceCase& tested, std::ostream* out) {
    *out << tested.name;
}

class AmazonPriceTest : public ::testing::TestWithParam<PriceCase> {};

// A zero, empty or missing Amazonpreis reads as "0.00". Any other text, including "0.0", passes
// through unchanged.
TEST_P(AmazonPriceTest, NoPriceReadsAsZero) {
    EXPECT_EQ(FilmDetails::read(DetailAnswer(GetParam().answer)).amazonpreis, GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, AmazonPriceTest,
    ::testing::Values(PriceCase{"Zero", tagged("Amazonpreis", "0"), QStringLiteral("0.00")},
                      PriceCase{"Empty", tagged("Amazonpreis", ""), QStringLiteral("0.00")},
                      PriceCase{"Missing", "", QStringLiteral("0.00")},
                      PriceCase{"ZeroWithDecimalsStays", tagged("Amazonpreis", "0.0"),
                                QStringLiteral("0.0")},
                      PriceCase{"Price", tagged("Amazonpreis", "12.99"), QStringLiteral("12.99")}),
    [](const ::testing::TestParamInfo<PriceCase>& tested) {
        return std::string(tested.param.name);
    });

}  // namespace
