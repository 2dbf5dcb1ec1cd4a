/*
 * Builds a form-post body. encodeFormBody runs encodeLine over each line; encodeLine splits the
 * line at the first "=" and hands only the value bytes to appendEncoded; trimmed then cuts blanks
 * from the finished body. A trailing "&" is above the blank range, so it stays.
 */
#include "formbody.h"

#include "win1252.h"

namespace {

// Only ASCII letters and digits pass through, so "-", "_" and "." are percent-encoded too, for
// example "-" becomes "%2D".
bool staysAsItIs(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9');
}

void appendEncoded(QByteArray& body, const QByteArray& value) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (const char byte : value) {
        if (staysAsItIs(byte)) {
            body.append(byte);
        } else if (byte == ' ') {
            body.append('+');
        } else {
            // The unsigned cast keeps bytes above 0x7F inside the table: Windows-1252 "ä" is 0xE4,
            // which gives "%E4".
            const auto code = static_cast<unsigned char>(byte);
            body.append('%');
            body.append(kHexDigits[code >> 4]);
            body.append(kHexDigits[code & 0x0F]);
        }
    }
}

QByteArray encodeLine(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line with no "=" or ending in "=" is passed through unencoded, for example "flag" or
    // "name=".
    if (equals < 0 || equals == line.size() - 1) {
        return win1252::fromUnicode(line);
    }
    // The name, together with its "=", is never encoded.
    QByteArray encoded = win1252::fromUnicode(QStringView(line).left(equals + 1));
    appendEncoded(encoded, win1252::fromUnicode(QStringView(line).mid(equals + 1)));
    return encoded;
}

// Spaces and every control character count as blank, at both ends.
QByteArray trimmed(const QByteArray& body) {
    qsizetype first = 0;
    qsizetype end = body.size();
    while (first < end && static_cast<unsigned char>(body[first]) <= ' ') {
        ++first;
    }
    while (end > first && static_cast<unsigned char>(body[end - 1]) <= ' ') {
        --end;
    }
    return body.mid(first, end - first);
}

}  // namespace

QByteArray encodeFormBody(const QStringList& lines) {
    // A single line gets no "&" after it.
    if (lines.size() == 1) {
        return trimmed(encodeLine(lines.front()));
    }
    QByteArray body;
    for (const QString& line : lines) {
        body.append(encodeLine(line));
        body.append('&');
    }
    return trimmed(body);
}
