/*
 * Google Test printers for QString and QVariant, so failed comparisons show quoted text, NULL for
 * an invalid variant, or a byte count for byte arrays.
 */
#pragma once

#include <QString>
#include <QVariant>
#include <ostream>

// Readable Qt values in test failure messages.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    if (!value.isValid()) {
        *out << "NULL";
    } else if (value.typeId() == QMetaType::QByteArray) {
        *out << value.toByteArray().size() << " bytes";
    } else {
        PrintTo(value.toString(), out);
    }
}
