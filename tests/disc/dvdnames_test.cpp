/*
 * Tests the tables that turn DVD stream bytes into text. Two-letter language codes become names,
 * the upper four bits of an audio coding byte become a coding name, and the low four bits of a
 * subtitle code extension become a kind. Codes the table lacks come back as written, while bytes
 * that are not letters mean "not specified".
 */
#include "dvdlanguages.h"
#include "dvdstreamnames.h"

#include <gtest/gtest.h>

namespace {

TEST(DVDLanguageNameTest, LooksUpTheCodeCaseSensitively) {
    const std::vector<std::pair<const char*, QString>> cases{
        {"de", QStringLiteral("Deutsch")},
        {"en", QStringLiteral("Englisch")},
        {"fr", QString::fromUtf8("Französisch")},
        {"aa", QStringLiteral("Afar")},
        {"zu", QStringLiteral("Zulu")},
        {"bn", QStringLiteral("Bengali; Bangla")},
        {"cs", QStringLiteral("Czech (Ceske)")},
        {"om", QStringLiteral("(Afan) Oromo")},
        {"tr", QString::fromUtf8("Türkish")},
        // Withdrawn codes beside their successors.
        {"in", QStringLiteral("Indonesian")},
        {"id", QStringLiteral("Indonesian")},
        {"iw", QStringLiteral("Hebrew")},
        {"ji", QStringLiteral("Yiddish")},
        // Codes the table lacks are shown as they are.
        {"xx", QStringLiteral("xx")},
        {"DE", QStringLiteral("DE")},
        {"qq", QStringLiteral("qq")},
    };
    // Lookup is exact: "DE" is not folded to "de", so a code outside the table, in either case,
    // comes back as its own two characters.
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(DVDLanguageName(code[0], code[1]), name) << code;
    }
    EXPECT_EQ(DVDLanguageName(0, 0), QStringLiteral("not specified"));
}

TEST(DVDLanguageNameTest, BytesThatAreNoTwoLettersNameNoLanguage) {
    // Each pair has at least one byte that is not an ASCII letter; '@', '[', '`' and '{' lie just
    // outside the ranges A–Z and a–z.
    const std::vector<std::pair<char, char>> cases{
        {0, 0},     {'\x01', '\x1F'}, {'d', 0},   {0, 'e'},         {'\t', 'e'}, {'d', '\x7F'},
        {'1', 'a'}, {'a', '9'},       {' ', ' '}, {'\xE4', '\xFF'}, {'@', '['},  {'`', '{'},
    };
    for (const auto& [first, second] : cases) {
        EXPECT_FALSE(isLanguageCode(first, second)) << int(first) << ' ' << int(second);
        EXPECT_EQ(DVDLanguageName(first, second), QStringLiteral("not specified"))
            << int(first) << ' ' << int(second);
    }
    // Letters of either case, mixed case included, count as a code even when no table row has
    // them.
    for (const auto& [first, second] :
         std::vector<std::pair<char, char>>{{'a', 'z'}, {'Z', 'A'}, {'x', 'X'}}) {
        EXPECT_TRUE(isLanguageCode(first, second)) << first << second;
    }
}

TEST(DVDLanguageNameTest, KnowsEveryTwoLetterRowOfItsTable) {
    int known = 0;
    // Counts the lowercase pairs whose name differs from the pair itself, that is, those with a
    // row. Withdrawn codes such as "in" and "iw" count as well.
    for (char first = 'a'; first <= 'z'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) {
            const char code[] = {first, second};
            if (DVDLanguageName(first, second) != QString::fromLatin1(code, 2)) {
                ++known;
            }
        }
    }
    // With the row for a stream without language, 143 rows.
    EXPECT_EQ(known, 142);
}

TEST(AudioCodingNameTest, NamesTheUpperFourBits) {
    const std::vector<QString> expected{
        "Dolby-AC3",  "unused", "unused", "unused", "MPEG-1", "unused", "MPEG2-ext", "unused",
        "Linear PCM", "unused", "unused", "unused", "DTS",    "unused", "SDDS",      "unused"};
    // Every case sets the low nibble to 0xD to show that it is ignored; 0x60 | 0x0D still gives
    // MPEG2-ext.
    for (int upper = 0; upper < 16; ++upper) {
        // The lower bits (application mode and others) do not matter.
        EXPECT_EQ(audioCodingName(static_cast<unsigned char>(upper << 4 | 0x0D)), expected[upper])
            << upper;
    }
}

TEST(SubtitleKindTextTest, NamesTheLowFourBits) {
    EXPECT_EQ(subtitleKindText(0), QStringLiteral("unspecified caption"));
    EXPECT_EQ(subtitleKindText(5), QStringLiteral("closed caption/normal size char"));
    EXPECT_EQ(subtitleKindText(9), QStringLiteral("forced caption"));
    // 0xF3 keeps only its low four bits, 3.
    EXPECT_EQ(subtitleKindText(0xF3), QStringLiteral("caption for children"));
    EXPECT_EQ(subtitleKindText(15), QStringLiteral("director comments for children"));
    for (const unsigned char unused : {4, 8, 10, 11, 12}) {
        EXPECT_EQ(subtitleKindText(unused), QStringLiteral("unused")) << int(unused);
    }
}

}  // namespace
