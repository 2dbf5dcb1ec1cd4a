#pragma once

#include <QString>
#include <optional>

// The column types of a collection file, as the program's own statements name them:
// "integer", "varchar(n)", "memo", "double", "date", "image".
enum class FieldType { Integer, Text, Memo, Double, Date, Blob };

struct ColumnType {
    FieldType type = FieldType::Text;
    int size = 0;  // the width of a Text column in characters; 0 for every other type

    bool operator==(const ColumnType&) const = default;
};

// Reads a type name of the program's statements ("varchar(80)", "IMAGE", "memo", ...).
std::optional<ColumnType> parseJetType(const QString& jetType);

// The declaration an SQLite column gets for a type. It carries the affinity the type needs
// ("memo" alone would get NUMERIC affinity and turn the text "123" into a number) and, for
// text, the case-insensitive NOCASE collation that the program's connection replaces with
// a German-aware one.
QString sqliteDeclaration(const ColumnType& type);

// The type a column declared by sqliteDeclaration() has; unknown declarations read as memo.
ColumnType columnTypeFromDeclaration(const QString& declaration);
