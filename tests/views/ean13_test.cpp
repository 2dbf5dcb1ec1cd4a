#include "ean13.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <iterator>

namespace {

// Modules written as groups (guard, digits, centre guard, digits, guard) for reading.
QString modules(const char* groups) {
    return QString::fromLatin1(groups).remove(QLatin1Char(' '));
}

struct SymbolCase {
    const char* stored;
    const char* text;
    const char* modules;
};

void PrintTo(const SymbolCase& symbolCase, std::ostream* out) {
    *out << symbolCase.stored;
}

class Ean13SymbolTest : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(Ean13SymbolTest, EncodesTheStandardModulePattern) {
    const SymbolCase& symbolCase = GetParam();
    const auto symbol = encodeEan13(QString::fromLatin1(symbolCase.stored));
    ASSERT_TRUE(symbol.has_value());
    EXPECT_EQ(symbol->text, QString::fromLatin1(symbolCase.text));
    EXPECT_EQ(symbol->modules, modules(symbolCase.modules));
}

// 4006381333931, a ballpoint pen's EAN, by hand: 4 + 0*3 + 0 + 6*3 + 3 + 8*3 + 1 + 3*3 + 3 + 3*3
// + 9 + 3*3 = 89, and 10 - 89 mod 10 = 1 is its check digit. Its leading 4 encodes the left half
// as ABAABB: 0 in A, 0 in B, 6 in A, 3 in A, 8 in B, 1 in B.
// 978020137962: 9 + 21 + 8 + 0 + 2 + 0 + 1 + 9 + 7 + 27 + 6 + 6 = 96, check digit 4; the leading
// 9 gives ABBABA.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ean13SymbolTest,
    ::testing::Values(SymbolCase{"400638133393", "4006381333931",
                                 "101 0001101 0100111 0101111 0111101 0001001 0110011 01010 "
                                 "1000010 1000010 1000010 1110100 1000010 1100110 101"},
                      SymbolCase{"000000000000", "0000000000000",
                                 "101 0001101 0001101 0001101 0001101 0001101 0001101 01010 "
                                 "1110010 1110010 1110010 1110010 1110010 1110010 101"},
                      SymbolCase{"978020137962", "9780201379624",
                                 "101 0111011 0001001 0100111 0010011 0100111 0011001 01010 "
                                 "1000010 1000100 1110100 1010000 1101100 1011100 101"}));

TEST(Ean13Test, TheLeadingDigitChoosesTheSetsOfTheLeftHalf) {
    const char* expected[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                              "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
    for (int leading = 0; leading <= 9; ++leading) {
        const auto symbol = encodeEan13(QString::number(leading) + QStringLiteral("00000000000"));
        ASSERT_TRUE(symbol.has_value());
        // A zero in set A has an odd number of dark modules, in set B an even one.
        QString sets;
        for (int digit = 0; digit < 6; ++digit) {
            const QString digitModules = symbol->modules.mid(3 + 7 * digit, 7);
            sets += digitModules.count(QLatin1Char('1')) % 2 == 1 ? u'A' : u'B';
        }
        EXPECT_EQ(sets, QString::fromLatin1(expected[leading])) << "leading digit " << leading;
    }
}

TEST(Ean13Test, RefusesAnythingButTwelveDigits) {
    const QString refused[] = {
        QString(),
        QStringLiteral("40063813339"),
        QStringLiteral("4006381333931"),
        QStringLiteral("40063813339A"),
        QStringLiteral(" 40063813339"),
        QStringLiteral("4006381333-3"),
        // Digits of other scripts are digits to Unicode, but no EAN.
        QStringLiteral("400638133\u0663\u0669\u0663"),
        QStringLiteral("40063813339\uFF13"),
    };
    for (const QString& stored : refused) {
        EXPECT_FALSE(encodeEan13(stored).has_value()) << stored.toStdString();
    }
}

TEST(Ean13Test, DrawsOnePixelPerModuleWithLongerGuardBars) {
    const auto symbol = encodeEan13(QStringLiteral("400638133393"));
    ASSERT_TRUE(symbol.has_value());
    const QImage image = drawEan13(*symbol);
    ASSERT_EQ(image.size(), QSize(105, 46));

    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const int guardModules[] = {0, 2, 46, 48, 92, 94};
    for (int x = 0; x < 105; ++x) {
        const bool dark = x < 95 && symbol->modules[x] == u'1';
        const bool guard = std::find(std::begin(guardModules), std::end(guardModules), x) !=
                           std::end(guardModules);
        const int barHeight = !dark ? 0 : guard ? 46 : 40;
        for (int y = 0; y < 46; ++y) {
            EXPECT_EQ(image.pixel(x, y), y < barHeight ? black : white) << "x " << x << ", y " << y;
        }
    }
    // The pattern itself puts the guards where the layout expects them.
    for (int x : guardModules) {
        EXPECT_EQ(symbol->modules[x], u'1') << "x " << x;
    }
    EXPECT_EQ(symbol->modules.mid(45, 5), QStringLiteral("01010"));
}

}  // namespace
