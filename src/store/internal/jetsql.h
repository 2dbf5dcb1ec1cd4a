#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include "columntype.h"

#include <QString>
#include <variant>

// The statements the program writes are Jet SQL. Most run on SQLite as they stand; the schema
// statements SQLite does not know are recognised here and carried out by the database.
namespace jetsql {

struct CreateEmptyTable {
    QString table;
};
struct AddColumn {
    QString table;
    QString column;
    ColumnType type;
};
struct AlterColumn {
    QString table;
    QString column;
    ColumnType type;
};
// Any other statement, already rewritten where Jet and SQLite differ.
struct Plain {
    QString sql;
};

using Statement = std::variant<CreateEmptyTable, AddColumn, AlterColumn, Plain>;

// Throws DbError for a schema statement with an unknown type name.
Statement parse(const QString& jetSql);

// Rewrites the parts of a query that differ: trim() in an ordering has no column collation in
// SQLite, so it gets the collation of the text columns.
QString rewriteQuery(const QString& jetSql);

}  // namespace jetsql
