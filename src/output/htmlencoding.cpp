/*
 * Prepares text for the HTML page. htmlEscaped replaces the four markup characters with entities.
 * htmlPageBytes encodes a line in Windows-1252 one character at a time and writes a decimal
 * numeric reference for any character the code page cannot hold.
 */
#include "htmlencoding.h"

#include "win1252.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstLatin1Letter = 0xA0;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kLastBasicPlane = 0xFFFF;

// The character's byte in Windows-1252, or nothing when the code page lacks it.
std::optional<char> win1252Byte(char32_t character) {
    // ASCII and 0xA0 to 0xFF have the same byte in Windows-1252 as their code point, so they need
    // no lookup. Only 0x80 to 0x9F and characters above 0xFF go through the encoder.
    if (character < kFirstNonAscii ||
        (character >= kFirstLatin1Letter && character <= kLastLatin1)) {
        return static_cast<char>(character);
    }
    if (character > kLastBasicPlane) {
        return std::nullopt;
    }
    const QByteArray encoded = win1252::fromUnicode(QString(QChar(char16_t(character))));
    // A "?" result means the encoder had no byte for the character; a real question mark is ASCII
    // and is handled above.
    if (encoded == "?") {
        return std::nullopt;
    }
    return encoded.front();
}

}  // namespace

QString htmlEscaped(QStringView text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
            case u'&':
                escaped += u"&amp;"_s;
                break;
            case u'<':
                escaped += u"&lt;"_s;
                break;
            case u'>':
                escaped += u"&gt;"_s;
                break;
            case u'"':
                escaped += u"&quot;"_s;
                break;
            default:
                escaped += character;
        }
    }
    return escaped;
}

QByteArray htmlPageBytes(QStringView line) {
    QByteArray bytes;
    bytes.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t character = line[i].unicode();
        // A surrogate pair is joined into one code point and both units are consumed. For example,
        // U+1F600 has no byte and becomes "&#128512;".
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(line[i], line[i + 1]);
            ++i;
        }
        if (const std::optional<char> byte = win1252Byte(character)) {
            bytes.append(*byte);
        } else {
            bytes.append("&#").append(QByteArray::number(quint32{character})).append(';');
        }
    }
    return bytes;
}
