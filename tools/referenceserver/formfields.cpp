/*
 * Decodes a URL-encoded form body into a map from names to values. decodeFormFields splits the
 * body at "&", skips empty pieces and splits each piece at its first "=". decodePart undoes "+"
 * and "%XX" on the raw bytes and only then reads those bytes as Windows-1252, so an escaped byte
 * such as "%E4" becomes a character.
 */
#include "formfields.h"

#include "win1252.h"

#include <QByteArray>

namespace referenceserver {
namespace {

// -1 marks a byte that is no hexadecimal digit in either case.
int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

QString decodePart(QByteArrayView part) {
    QByteArray bytes;
    bytes.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '+') {
            bytes.append(' ');
            continue;
        }
        // The condition i + 2 < size needs both digits inside the part, so a "%4" at the end stays
        // literal; "%41" gives the byte 0x41, "A".
        if (c == '%' && i + 2 < part.size() && hexValue(part[i + 1]) >= 0 &&
            hexValue(part[i + 2]) >= 0) {
            bytes.append(static_cast<char>(hexValue(part[i + 1]) * 16 + hexValue(part[i + 2])));
            i += 2;
            continue;
        }
        // A "%" without two hexadecimal digits stays as it came.
        bytes.append(c);
    }
    return win1252::toUnicode(bytes);
}

}  // namespace

QHash<QString, QString> decodeFormFields(QByteArrayView body) {
    QHash<QString, QString> fields;
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype end = body.indexOf('&', start);
        if (end < 0) {
            end = body.size();
        }
        const QByteArrayView piece = body.sliced(start, end - start);
        if (!piece.isEmpty()) {
            // Only the first "=" splits, so "a=b=c" gives the name "a" and the value "b=c".
            const qsizetype equals = piece.indexOf('=');
            const QString name = decodePart(equals < 0 ? piece : piece.first(equals));
            const QString value = equals < 0 ? QString() : decodePart(piece.sliced(equals + 1));
            if (!fields.contains(name)) {
                fields.insert(name, value);
            }
        }
        // Stepping past the "&" also skips the empty pieces left by "&&" or by a trailing "&".
        start = end + 1;
    }
    return fields;
}

}  // namespace referenceserver
