#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// An identifier in double quotes, for table and column names taken from the schema.
QString quoteIdentifier(const QString& identifier);

// The statements of a text, split where SQLite's tokenizer sees a statement end, so that
// semicolons in strings, comments and trigger bodies stay where they are. Each keeps its
// semicolon; pieces of nothing but blanks, comments and semicolons are left out.
QStringList splitStatements(sqlite3* connection, const QString& sql);

// One prepared SQLite statement; a text holding more than one statement is refused. Values are
// exchanged as QVariant: null, qlonglong, double, QString and QByteArray, as stored.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int position, const QVariant& value);  // positions count from 1
    void bindAll(const QVariantList& values);
    // True while there is a row; throws on an engine error.
    bool step();
    void reset();
    // Runs a statement that returns no rows.
    void run();

    int columnCount() const;
    QString columnName(int column) const;
    QString declaredType(int column) const;
    QVariant value(int column) const;
    qint64 int64(int column) const;
    bool isNull(int column) const;
    // True for a statement that does not write to the file.
    bool isReadOnly() const;

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};
