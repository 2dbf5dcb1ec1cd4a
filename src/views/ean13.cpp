/*
 * Turns a stored 12-digit EAN into its 13-digit text and its 95-module bar pattern, then paints
 * that pattern into an image. encodeEan13 checks the length and the digits, computes the check
 * digit, and joins the guard and digit patterns. The leading digit is not drawn as bars of its
 * own: through leftHalfSets it picks set A or set B for each of the next six digits. The last five
 * stored digits and the check digit use set C. drawEan13 reads only the modules string and paints
 * it one pixel column per module.
 */
#include "ean13.h"

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype storedLength = 12;
constexpr qsizetype symbolWidth = 95;
constexpr int imageWidth = 105;
constexpr int imageHeight = 46;
constexpr int dataBarHeight = 40;

// The number sets, indexed by digit: A (odd parity), B (even parity) and C (right half).
constexpr std::array<const char*, 10> setA = {"0001101", "0011001", "0010011", "0111101",
                                              "0100011", "0110001", "0101111", "0111011",
                                              "0110111", "0001011"};
constexpr std::array<const char*, 10> setB = {"0100111", "0110011", "0011011", "0100001",
                                              "0011101", "0111001", "0000101", "0010001",
                                              "0001001", "0010111"};
constexpr std::array<const char*, 10> setC = {"1110010", "1100110", "1101100", "1000010",
                                              "1011100", "1001110", "1010000", "1000100",
                                              "1001000", "1110100"};

// Which set encodes each digit of the left half, chosen by the leading digit.
constexpr std::array<const char*, 10> leftHalfSets = {"AAAAAA", "AABABB", "AABBAB", "AABBBA",
                                                      "ABAABB", "ABBAAB", "ABBBAA", "ABABAB",
                                                      "ABABBA", "ABBABA"};

constexpr const char* edgeGuard = "101";
constexpr const char* centreGuard = "01010";

// Module ranges of the guards, whose bars are longer than the data bars.
bool isGuardModule(int module) {
    // Start guard covers modules 0 to 2. The centre guard covers 45 to 49, after 3 + 6 × 7 = 45
    // modules. The end guard covers 92 to 94, the last three of the 95.
    return module < 3 || (module >= 45 && module < 50) || module >= 92;
}

bool isStorableDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

int checkDigit(const std::array<int, storedLength>& digits) {
    int sum = 0;
    for (qsizetype position = 0; position < storedLength; ++position) {
        // Positions 1, 3, 5, ... counted from 1 weigh 1, the others 3.
        sum += digits[position] * (position % 2 == 0 ? 1 : 3);
    }
    // The outer % 10 turns a sum ending in 0 into check 0 instead of 10: a sum of 89 gives 1, a
    // sum of 90 gives 0.
    return (10 - sum % 10) % 10;
}

}  // namespace

std::optional<Ean13Symbol> encodeEan13(const QString& stored) {
    if (stored.size() != storedLength) {
        return std::nullopt;
    }
    std::array<int, storedLength> digits{};
    for (qsizetype position = 0; position < storedLength; ++position) {
        // Older or foreign collection files may hold letters here; they are as unusable as a
        // wrong length.
        if (!isStorableDigit(stored[position])) {
            return std::nullopt;
        }
        digits[position] = stored[position].unicode() - u'0';
    }
    const int check = checkDigit(digits);

    QString modules = QLatin1String(edgeGuard);
    // digits[0] is 0 to 9 after the check above, so the index is in range. Each of its six letters
    // governs one of positions 1 to 6.
    const char* sets = leftHalfSets[digits[0]];
    for (int position = 1; position <= 6; ++position) {
        const auto& set = sets[position - 1] == 'A' ? setA : setB;
        modules += QLatin1String(set[digits[position]]);
    }
    modules += QLatin1String(centreGuard);
    // Positions 7 to 11 give five set C patterns. The check digit below makes the sixth, so the
    // symbol has 3 + 42 + 5 + 42 + 3 = 95 modules.
    for (int position = 7; position < storedLength; ++position) {
        modules += QLatin1String(setC[digits[position]]);
    }
    modules += QLatin1String(setC[check]);
    modules += QLatin1String(edgeGuard);

    // The text is the stored twelve characters followed by the check digit as a character.
    return Ean13Symbol{QString(stored + QChar(u'0' + check)), modules};
}

QImage drawEan13(const Ean13Symbol& symbol) {
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // At most 95 columns are drawn, so the 10 right-hand columns of the 105-pixel image stay
    // white. A shorter modules string draws only as many columns as it has.
    const auto moduleCount = static_cast<int>(std::min(symbol.modules.size(), symbolWidth));
    for (int module = 0; module < moduleCount; ++module) {
        if (symbol.modules[module] != u'1') {
            continue;
        }
        // Guard bars fill all 46 rows. Data bars stop at row 40, leaving 6 white rows beneath
        // them.
        const int barHeight = isGuardModule(module) ? imageHeight : dataBarHeight;
        for (int y = 0; y < barHeight; ++y) {
            image.setPixel(module, y, qRgb(0, 0, 0));
        }
    }
    return image;
}
