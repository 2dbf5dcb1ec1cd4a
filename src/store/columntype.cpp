/*
 * Maps column types between the program's type names, the ColumnType value, and the declarations
 * in SQLite files. parseJetType reads the names, sqliteDeclaration writes the matching SQLite
 * declaration, and columnTypeFromDeclaration reads such a declaration back. A declaration written
 * by sqliteDeclaration reads back as the same type, with the same width for text.
 */
#include "columntype.h"

#include <QRegularExpression>

std::optional<ColumnType> parseJetType(const QString& jetType) {
    const QString name = jetType.trimmed().toLower();
    // The name is already trimmed and lower case, so "VarChar( 80 )" matches and gives Text 80;
    // char and text with a width count as varchar too.
    static const QRegularExpression sized(
        QStringLiteral(R"(^(?:varchar|text|char)\s*\(\s*(\d+)\s*\)$)"));
    if (const auto match = sized.match(name); match.hasMatch()) {
        const int size = match.captured(1).toInt();
        // Widths of 0 or 300 are refused, and so is a digit run too long for int, since toInt then
        // yields 0.
        if (size < 1 || size > 255) {
            return std::nullopt;
        }
        return ColumnType{FieldType::Text, size};
    }
    if (name == u"integer" || name == u"int" || name == u"long") {
        return ColumnType{FieldType::Integer, 0};
    }
    // Without a width, varchar and text get the widest allowed width, 255.
    if (name == u"varchar" || name == u"text") {
        return ColumnType{FieldType::Text, 255};
    }
    if (name == u"memo" || name == u"longtext") {
        return ColumnType{FieldType::Memo, 0};
    }
    if (name == u"double" || name == u"float") {
        return ColumnType{FieldType::Double, 0};
    }
    if (name == u"date" || name == u"datetime") {
        return ColumnType{FieldType::Date, 0};
    }
    if (name == u"image" || name == u"longbinary") {
        return ColumnType{FieldType::Blob, 0};
    }
    return std::nullopt;
}

QString sqliteDeclaration(const ColumnType& type) {
    switch (type.type) {
        case FieldType::Integer:
            return QStringLiteral("INTEGER");
        case FieldType::Text:
            // Text of width 80 becomes "VARCHAR(80) COLLATE NOCASE", and columnTypeFromDeclaration
            // reads the width back from it.
            return QStringLiteral("VARCHAR(%1) COLLATE NOCASE").arg(type.size);
        case FieldType::Memo:
            return QStringLiteral("LONGTEXT COLLATE NOCASE");
        case FieldType::Double:
            return QStringLiteral("DOUBLE");
        case FieldType::Date:
            return QStringLiteral("DATETIME");
        case FieldType::Blob:
            return QStringLiteral("LONGBLOB");
    }
    // Reached only by a value outside the enum, which gets an empty declaration.
    return {};
}

ColumnType columnTypeFromDeclaration(const QString& declaration) {
    const QString upper = declaration.trimmed().toUpper();
    // The pattern has no end anchor, so a trailing "COLLATE NOCASE" still matches, and
    // "VARCHAR(80) COLLATE NOCASE" gives Text 80.
    static const QRegularExpression varchar(QStringLiteral(R"(^VARCHAR\s*\(\s*(\d+)\s*\))"));
    if (const auto match = varchar.match(upper); match.hasMatch()) {
        return ColumnType{FieldType::Text, match.captured(1).toInt()};
    }
    if (upper.startsWith(u"INTEGER")) {
        return ColumnType{FieldType::Integer, 0};
    }
    if (upper.startsWith(u"DOUBLE")) {
        return ColumnType{FieldType::Double, 0};
    }
    if (upper.startsWith(u"DATETIME")) {
        return ColumnType{FieldType::Date, 0};
    }
    if (upper.startsWith(u"LONGBLOB")) {
        return ColumnType{FieldType::Blob, 0};
    }
    // Memo's "LONGTEXT COLLATE NOCASE" arrives here, as does any declaration not matched above,
    // such as plain "TEXT".
    return ColumnType{FieldType::Memo, 0};
}
