/*
 * Converts between the values program code sets on or reads from a field and what is stored for
 * it. The from* functions turn a value into the QVariant stored for a column type, and throw
 * DbError on text that will not parse or on integers outside int range. The to* functions read a
 * stored variant back in the wanted form. Dates are stored as ISO text, integers as qlonglong,
 * decimals as double and pictures as byte arrays, while a null QVariant stands for an empty field.
 */
#include "fieldvalue.h"

#include "dberror.h"
#include "rounding.h"

#include <QLocale>
#include <limits>
#include <optional>

namespace fieldvalue {
namespace {

// The stored form of every date, and the first format parseDate tries.
const QString kIsoDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime parseDate(const QString& text) {
    const QString trimmed = text.trimmed();
    // Formats are tried in order and the first valid result wins; only the last one accepts day
    // and month without leading zeros.
    for (const QString& format :
         {kIsoDateTime, QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy HH:mm:ss"),
          QStringLiteral("dd.MM.yyyy HH:mm"), QStringLiteral("dd.MM.yyyy"),
          QStringLiteral("d.M.yyyy")}) {
        const QDateTime date = QDateTime::fromString(trimmed, format);
        if (date.isValid()) {
            return date;
        }
    }
    return {};
}

std::optional<double> parseDecimal(QString text) {
    // Turning a comma into a point lets the C locale read a German "3,5" as 3.5.
    text = text.trimmed().replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

[[noreturn]] void throwNoInteger(const QString& text) {
    throw DbError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
}

[[noreturn]] void throwMismatch(const ColumnType& type) {
    // The index is the enumerator's value cast to int, so each name's position must match its
    // FieldType.
    static const char* const names[] = {"Integer", "Text", "Memo", "Double", "Datum", "Bild"};
    throw DbError(QStringLiteral("Der Wert passt nicht zum Datentyp %1 des Feldes.")
                      .arg(QLatin1String(names[static_cast<int>(type.type)])));
}

int checkedInt(qint64 value, const QString& text) {
    // For example, 3000000000 exceeds 2147483647 and throws with the original text in the message.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throwNoInteger(text);
    }
    return static_cast<int>(value);
}

}  // namespace

QVariant fromText(const ColumnType& type, const QString& text) {
    // An empty text clears a number or date field.
    if (text.isEmpty() && type.type != FieldType::Text && type.type != FieldType::Memo) {
        return {};
    }
    switch (type.type) {
        case FieldType::Text:
            // Text is cut to the column size without an error; a shorter text is kept whole.
            return text.left(type.size);
        case FieldType::Memo:
            return text;
        case FieldType::Integer: {
            bool ok = false;
            const qlonglong value = text.trimmed().toLongLong(&ok);
            if (!ok) {
                throwNoInteger(text);
            }
            // The value is checked against int range, but stored as qlonglong.
            return static_cast<qlonglong>(checkedInt(value, text));
        }
        case FieldType::Double:
            if (const auto value = parseDecimal(text)) {
                return *value;
            }
            throw DbError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
        case FieldType::Date:
            if (const QDateTime date = parseDate(text); date.isValid()) {
                // Every accepted input form is stored in the ISO form; a date given without a time
                // is stored with 00:00:00.
                return date.toString(kIsoDateTime);
            }
            throw DbError(QStringLiteral("'%1' ist kein gültiges Datum").arg(text));
        case FieldType::Blob:
            return text.toUtf8();
    }
    return {};
}

QVariant fromInteger(const ColumnType& type, qint64 value) {
    switch (type.type) {
        case FieldType::Integer:
            // The number becomes text only for the error message.
            return static_cast<qlonglong>(checkedInt(value, QString::number(value)));
        case FieldType::Double:
            return static_cast<double>(value);
        case FieldType::Text:
        case FieldType::Memo:
            return fromText(type, QString::number(value));
        case FieldType::Date:
        case FieldType::Blob:
            break;
    }
    throwMismatch(type);
}

QVariant fromFloat(const ColumnType& type, double value) {
    switch (type.type) {
        case FieldType::Double:
            return value;
        case FieldType::Integer:
            // The value is rounded by roundHalfEven and then range-checked like any integer.
            return fromInteger(type, roundHalfEven(value));
        case FieldType::Text:
        case FieldType::Memo:
            // Fifteen significant digits in 'g' form, so 0.1 gives "0.1" and 1e20 gives "1e+20".
            return fromText(type, QString::number(value, 'g', 15));
        case FieldType::Date:
        case FieldType::Blob:
            break;
    }
    throwMismatch(type);
}

QVariant fromDate(const ColumnType& type, const QDateTime& value) {
    if (!value.isValid()) {
        return {};
    }
    switch (type.type) {
        case FieldType::Date:
            return value.toString(kIsoDateTime);
        case FieldType::Text:
        case FieldType::Memo:
            // Going through toText gives a text column the German display form, so a midnight time
            // shows as dd.MM.yyyy alone.
            return fromText(type,
                            toText(ColumnType{FieldType::Date, 0}, value.toString(kIsoDateTime)));
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Blob:
            break;
    }
    throwMismatch(type);
}

QVariant fromBlob(const ColumnType& type, const QByteArray& value) {
    switch (type.type) {
        case FieldType::Blob:
            // No picture is NULL, so that "is null" in a statement finds it.
            return value.isEmpty() ? QVariant() : QVariant(value);
        case FieldType::Text:
        case FieldType::Memo:
            // The bytes are read as UTF-8 and then follow the text rules, including truncation to
            // the column size.
            return fromText(type, QString::fromUtf8(value));
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Date:
            break;
    }
    throwMismatch(type);
}

QString toText(const ColumnType& type, const QVariant& stored) {
    if (stored.isNull()) {
        return {};
    }
    // Doubles get the same 15-digit form fromFloat writes, and byte arrays are read as UTF-8; all
    // other types go through toString.
    switch (stored.typeId()) {
        case QMetaType::Double:
            return QString::number(stored.toDouble(), 'g', 15);
        case QMetaType::QByteArray:
            return QString::fromUtf8(stored.toByteArray());
        default:
            break;
    }
    const QString text = stored.toString();
    // A parsable date is shown in German form, without the time when it is midnight; unparsable
    // date text comes back as stored.
    if (type.type == FieldType::Date) {
        if (const QDateTime date = parseDate(text); date.isValid()) {
            return date.time() == QTime(0, 0)
                       ? date.toString(QStringLiteral("dd.MM.yyyy"))
                       : date.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
    }
    return text;
}

int toInteger(const QVariant& stored) {
    if (stored.isNull()) {
        // An empty field reads as 0 rather than raising an error.
        return 0;
    }
    switch (stored.typeId()) {
        case QMetaType::LongLong:
            return checkedInt(stored.toLongLong(), stored.toString());
        case QMetaType::Double:
            // A stored double is rounded first, so a value just outside int range still throws.
            return checkedInt(roundHalfEven(stored.toDouble()), stored.toString());
        default: {
            // Stored text must be a whole number: surrounding spaces are trimmed, but "12.5"
            // throws DbError.
            const QString text = stored.toString();
            bool ok = false;
            const qlonglong value = text.trimmed().toLongLong(&ok);
            if (!ok) {
                throwNoInteger(text);
            }
            return checkedInt(value, text);
        }
    }
}

double toFloat(const QVariant& stored) {
    if (stored.isNull()) {
        return 0.0;
    }
    switch (stored.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            // Integers and doubles convert directly; only text is parsed.
            return stored.toDouble();
        default:
            // Text with a decimal comma is accepted, as in fromText.
            if (const auto value = parseDecimal(stored.toString())) {
                return *value;
            }
            throw DbError(
                QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(stored.toString()));
    }
}

QDateTime toDate(const QVariant& stored) {
    if (stored.isNull()) {
        return {};
    }
    // The stored text must match one of parseDate's formats, otherwise DbError is thrown.
    const QDateTime date = parseDate(stored.toString());
    if (!date.isValid()) {
        throw DbError(QStringLiteral("'%1' ist kein gültiges Datum").arg(stored.toString()));
    }
    return date;
}

QByteArray toBlob(const QVariant& stored) {
    if (stored.isNull()) {
        return {};
    }
    // A value that is not a byte array is returned as its text in UTF-8.
    return stored.typeId() == QMetaType::QByteArray ? stored.toByteArray()
                                                    : stored.toString().toUtf8();
}

}  // namespace fieldvalue
