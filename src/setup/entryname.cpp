/*
 * Turns an entry's fixed name field into a path with "/" separators and judges whether such a name
 * may be written inside the installation folder.
 */
#include "entryname.h"

#include "win1252.h"

namespace entryname {

QString fromField(QByteArrayView field) {
    const qsizetype zero = field.indexOf('\0');
    QString name = win1252::toUnicode(zero >= 0 ? field.first(zero) : field);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

bool isSafe(const QString& written) {
    // The packing tool checks names as given, with either separator.
    QString name = written;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A colon as second character marks a drive, such as "C:x"; ".." is refused even inside a name
    // like "a..b".
    const bool driveLetter = name.size() >= 2 && name.at(1) == QLatin1Char(':');
    return !name.isEmpty() && !name.startsWith(QLatin1Char('/')) && !driveLetter &&
           !name.contains(QLatin1String("..")) && !name.endsWith(QLatin1Char('/'));
}

}  // namespace entryname
