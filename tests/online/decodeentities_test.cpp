/*
 * Checks decode_entities on named cases and compares it with lookupreference::decode on every
 * short text built from the characters that form references. The named cases fix how a numeric
 * reference reduces to one byte, which numbers and texts stay unchanged, and how a replaced
 * character joins its neighbours to form a new reference.
 */
#include "lookupanswers.h"
#include "lookupreference.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <ostream>
#include <string>

namespace {

// One case: name is printed and used as the test name, text is the input, and decoded is the
// expected bytes.
struct DecodeCase {
    const char* name;
    QByteArray text;
    QByteArray decoded;
};

void PrintTo(const DecodeCase& tested, std::ostream* out) {
    *out << tested.name;
}

class DecodeEntitiesTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeEntitiesTest, DecodesAsTheAnswerMeans) {
    EXPECT_EQ(decode_entities(GetParam().text), GetParam().decoded);
}

// Numbers decode to their low byte. 8222 is 0x201E, which gives 0x1E; 321 is 0x141, which gives
// "A"; 4294967295 gives 0xFF. 4294967296 is one above 32 bits and stays as written. A result can
// start a new reference: "&#38;#65;" becomes "&#65;" and then "A". Without a semicolon a reference
// takes the next character with it, so "a&#bc" gives "ac", and in "&#&#&#" only the last "#" is
// left.
INSTANTIATE_TEST_SUITE_P(
    References, DecodeEntitiesTest,
    ::testing::Values(
        DecodeCase{"Ampersand", "Tom &amp; Jerry", "Tom & Jerry"},
        DecodeCase{"DecimalLatinLetter", "M&#252;ller", "M\xFCller"},
        DecodeCase{"LowQuoteOfTheCodePage", "&#132;Zitat", "\x84Zitat"},
        DecodeCase{"LargeNumberTakesItsLowByte", "a&#8222;b",
                   QByteArray("a\x1E"
                              "b")},
        DecodeCase{"Quote", "&quot;Titel&quot;", "\"Titel\""},
        DecodeCase{"AmpersandBeforeQuoteEndsAsQuote", "&amp;quot;", "\""},
        DecodeCase{"AmpersandBeforeNumberStaysAReference", "&amp;#65;", "&#65;"},
        DecodeCase{"ReplacedAmpersandStartsANewReference", "&#38;#65;", "A"},
        DecodeCase{"ReplacedHashJoinsTheAmpersandBefore", "&&#35;66;", "B"},
        DecodeCase{"RemovedReferenceJoinsItsNeighbours", "&&#;#67;", "C"},
        DecodeCase{"ChainOfReplacements", "&#38;&#35;68;", "D"},
        DecodeCase{"ReplacedAmpersandBeforeAmp", "&#38;amp;", "&"},
        DecodeCase{"EmptyReferenceIsRemoved", "a&#;b", "ab"},
        DecodeCase{"WithoutSemicolonTakesTheNextCharacter", "a&#bc", "ac"},
        DecodeCase{"WithoutSemicolonAtTheEnd", "x&#", "x"},
        DecodeCase{"RepeatedWithoutSemicolon", "&#&#&#", "#"},
        DecodeCase{"HexLowerX", "&#x41;", "A"}, DecodeCase{"HexUpperX", "&#X4a;", "J"},
        DecodeCase{"HexDollar", "&#$fc;", "\xFC"},
        DecodeCase{"ZeroGivesAZeroByte", "a&#0;b", QByteArray("a\0b", 3)},
        DecodeCase{"LowByteOfANumberAbove255", "&#321;", "A"},
        DecodeCase{"LargestThirtyTwoBitNumber", "&#4294967295;", "\xFF"},
        DecodeCase{"NumberAboveThirtyTwoBitsStays", "&#4294967296;x", "&#4294967296;x"},
        DecodeCase{"HugeNumberStays", "&#99999999999999999999999;", "&#99999999999999999999999;"},
        DecodeCase{"GarbageStays", "&#abc;&#65;", "&#abc;A"},
        DecodeCase{"NumberWithGarbageStays", "&#65x;", "&#65x;"},
        DecodeCase{"SignIsNoNumber", "&#-65;", "&#-65;"},
        DecodeCase{"HexPrefixAloneStays", "&#x;", "&#x;"},
        DecodeCase{"GarbageSpanningAReference", "&#a&#65;", "&#a&#65;"},
        DecodeCase{"OtherReferencesStay", "&lt;&auml;&nbsp;", "&lt;&auml;&nbsp;"},
        DecodeCase{"AmpReplacedOnce", "&amp;amp;", "&amp;"},
        DecodeCase{"NothingToDecode", "Der Pate", "Der Pate"}, DecodeCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<DecodeCase>& tested) {
        // gtest requires these names to be unique and made of letters, digits and underscores, so
        // each case name must keep to that.
        return std::string(tested.param.name);
    });

// Every text of up to six characters from the characters that make references decodes as the
// loop that searches again from the start after each replacement.
TEST(DecodeEntitiesExhaustiveTest, AgreesWithTheRestartingLoopOnEveryShortText) {
    // Seven characters over lengths 0 to 6 make 1 + 7 + … + 7^6 = 137257 texts, all checked.
    const QByteArray alphabet = "&#;3x5a";
    QByteArray text;
    // A lambda cannot name itself, so it receives itself as self to recurse. Each level appends
    // one character to the shared text, goes deeper, and chops the character off again, so text
    // always holds exactly the current prefix.
    const auto compareAll = [&](const auto& self, int length) -> void {
        ASSERT_EQ(decode_entities(text), lookupreference::decode(text)) << text.constData();
        if (length == 6) {
            return;
        }
        for (const char c : alphabet) {
            text.append(c);
            self(self, length + 1);
            text.chop(1);
        }
    };
    compareAll(compareAll, 0);
}

}  // namespace
