#pragma once

#include "columntype.h"
#include "databaseclient.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <span>
#include <vector>

class SqliteStatement;

// A read-only query in the program's Jet SQL, read row by row in the statement's order without
// keeping the rows: for lists over the whole collection. The "?" placeholders take `parameters`
// in order. A statement that would change the file is refused.
//
// Closing, reopening or compacting the database ends the query; reading on throws DbError.
class Query : private DatabaseClient {
public:
    Query(Database& database, const QString& jetSql, const QVariantList& parameters = {});
    ~Query() override;

    // Moves to the next row, to the first at the first call; false after the last.
    bool next();

    int columnCount() const;
    // As the column was declared; an expression reads as memo.
    ColumnType columnType(int column) const;

    // The current row's value as stored: null, qlonglong, double, QString or QByteArray.
    QVariant value(int column) const;
    bool isNull(int column) const;
    // As a field reads it as text: "" for NULL, a date as "dd.MM.yyyy".
    QString text(int column) const;
    // The engine's conversion to a whole number: NULL and text without a number read as 0.
    qint64 integer(int column) const;

private:
    void connectionClosing() override;
    const SqliteStatement& currentRow() const;

    std::unique_ptr<SqliteStatement> statement_;
    std::vector<ColumnType> types_;
    bool onRow_ = false;
    bool finished_ = false;
};

// "SELECT <columns> FROM <table>" with the names quoted, for names taken from the schema.
QString selectColumns(const QString& table, const QStringList& columns);

// `select` (a statement without a WHERE clause) narrowed to the rows whose `nummer` is one of
// `nummers`, each bound as a parameter. The rows come in the store's order, not in that of
// `nummers`; callers that read media in groups keep the statements short this way. `nummers`
// must not be empty.
Query queryByNummers(Database& database, const QString& select, std::span<const int> nummers);
