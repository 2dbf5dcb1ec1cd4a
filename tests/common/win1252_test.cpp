/*
 * Tests the win1252 conversion in both directions. Each Windows-1252 byte decodes to one UTF-16
 * character and encodes back. The bytes 0x80–0x9F follow the page's own table, and all other bytes
 * equal Latin-1. Characters the page lacks encode to one '?' each. Table-driven and loop tests
 * cover every byte value, and a parameterised suite covers input that has no byte.
 */
#include "win1252.h"

#include <gtest/gtest.h>

namespace {

struct SpecialByte {
    unsigned char byte;
    char16_t character;
};

// The characters Windows-1252 puts where ISO-8859-1 has C1 controls.
constexpr SpecialByte kSpecials[] = {
    {0x80, u'€'}, {0x82, u'‚'}, {0x83, u'ƒ'}, {0x84, u'„'}, {0x85, u'…'}, {0x86, u'†'},
    {0x87, u'‡'}, {0x88, u'ˆ'}, {0x89, u'‰'}, {0x8A, u'Š'}, {0x8B, u'‹'}, {0x8C, u'Œ'},
    {0x8E, u'Ž'}, {0x91, u'‘'}, {0x92, u'’'}, {0x93, u'“'}, {0x94, u'”'}, {0x95, u'•'},
    {0x96, u'–'}, {0x97, u'—'}, {0x98, u'˜'}, {0x99, u'™'}, {0x9A, u'š'}, {0x9B, u'›'},
    {0x9C, u'œ'}, {0x9E, u'ž'}, {0x9F, u'Ÿ'},
};

// The five bytes the page gives no character. The tests expect each to decode to the C1 control
// with the same number, e.g. 0x81 to U+0081, and to encode back to that byte, so no byte is lost.
constexpr unsigned char kUnassigned[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// The cast keeps values above 0x7F as the same bit pattern in a char.
QByteArray byte(unsigned char value) {
    return QByteArray(1, static_cast<char>(value));
}

TEST(Win1252Test, SpecialsDecodeAndEncode) {
    for (const SpecialByte& special : kSpecials) {
        const QString character(QChar(special.character));
        EXPECT_EQ(win1252::toUnicode(byte(special.byte)), character) << int{special.byte};
        EXPECT_EQ(win1252::fromUnicode(character), byte(special.byte)) << int{special.byte};
    }
}

TEST(Win1252Test, UnassignedBytesKeepTheirControlCodePoint) {
    for (const unsigned char value : kUnassigned) {
        const QString control(QChar(char16_t{value}));
        EXPECT_EQ(win1252::toUnicode(byte(value)), control) << int{value};
        EXPECT_EQ(win1252::fromUnicode(control), byte(value)) << int{value};
    }
}

TEST(Win1252Test, BytesOutsideTheSpecialRangeAreLatin1) {
    for (int value = 0; value < 256; ++value) {
        // These 32 bytes are covered by the two table tests above.
        if (value >= 0x80 && value < 0xA0) {
            continue;
        }
        EXPECT_EQ(win1252::toUnicode(byte(static_cast<unsigned char>(value))),
                  QString(QChar(char16_t(value))))
            << value;
    }
}

// All 256 bytes in one array must decode to exactly 256 characters, one per byte, and encode back
// unchanged.
TEST(Win1252Test, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    for (int value = 0; value < 256; ++value) {
        all.append(static_cast<char>(value));
    }
    const QString text = win1252::toUnicode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(win1252::fromUnicode(text), all);
}

TEST(Win1252Test, GermanTextEncodesToSingleBytes) {
    EXPECT_EQ(win1252::fromUnicode(u"Größe: 5 € – „Spaß“"),
              QByteArray("Gr\xf6\xdf"
                         "e: 5 \x80 \x96 \x84Spa\xdf\x93"));
}

struct Unmappable {
    const char* name;
    const char16_t* text;
    const char* expected;
};

// Lets gtest print a case by its name instead of dumping its pointer fields.
void PrintTo(const Unmappable& c, std::ostream* os) {
    *os << c.name;
}

class Win1252UnmappableTest : public ::testing::TestWithParam<Unmappable> {};

TEST_P(Win1252UnmappableTest, BecomesQuestionMark) {
    EXPECT_EQ(win1252::fromUnicode(QString::fromUtf16(GetParam().text)),
              QByteArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, Win1252UnmappableTest,
    ::testing::Values(Unmappable{"PolishLetters", u"Łódź",
                                 "?\xf3"
                                 "d?"},
                      Unmappable{"Chinese", u"漢字", "??"},
                      // One character, two UTF-16 units, one "?".
                      Unmappable{"OutsideBasicPlane", u"a\U0001F3ACb", "a?b"},
                      // The C1 controls whose bytes the page gave to other characters.
                      Unmappable{"ReassignedControls", u"\x0080\x009F", "??"},
                      Unmappable{"LoneSurrogate", u"x\xD800y", "x?y"}));

}  // namespace
