/*
 * Converts between UTF-16 text and Windows-1252 bytes one code unit or byte at a time. Bytes below
 * 0x80, and from 0xA0 to 0xFF, equal their code point, while the 32 bytes in between go through
 * the table. Encoding looks a character up in that table, and any character found nowhere becomes
 * a single question mark.
 */
#include "win1252.h"

#include <array>

namespace win1252 {
namespace {

// Bytes 0x80 to 0x9F; the unassigned ones keep their C1 control value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char16_t kFirstSpecialByte = 0x80;
constexpr char16_t kFirstLatin1Byte = 0xA0;
constexpr char kReplacement = '?';

char encode(char16_t unit) {
    // Units from 0x80 to 0x9F fall through to the table search, so such a unit encodes to its own
    // byte only when the table keeps that value.
    if (unit < kFirstSpecialByte || (unit >= kFirstLatin1Byte && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit) {
            // The table index gives the byte: index 3 returns 0x83.
            return static_cast<char>(kFirstSpecialByte + i);
        }
    }
    return kReplacement;
}

}  // namespace

QByteArray fromUnicode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A character outside the basic plane is one "?", not one per surrogate.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            bytes.append(kReplacement);
        } else {
            bytes.append(encode(unit.unicode()));
        }
    }
    return bytes;
}

QString toUnicode(QByteArrayView bytes) {
    // Each byte yields exactly one UTF-16 unit, so the string is sized once and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        const bool special = value >= kFirstSpecialByte && value < kFirstLatin1Byte;
        *out++ = QChar(special ? kHighControlRange[value - kFirstSpecialByte] : char16_t{value});
    }
    return text;
}

}  // namespace win1252
