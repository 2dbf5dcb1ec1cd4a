#pragma once

#include "columntype.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class DatabaseClient;

struct ColumnInfo {
    QString name;
    ColumnType type;
};

// One collection file, opened read-write and kept open. Statements are the program's Jet SQL;
// engine errors throw DbError with the engine's text.
//
// Tables and queries on the database hold statements of its connection: closing, reopening or
// compacting the database closes every one of them first, and they must be opened again.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Writes a new, empty database file; an existing file of that name is an error.
    static void createEmpty(const QString& path);

    // Opens an existing file. A file that is not an SQLite database, or is damaged in a way
    // visible at once, throws DbError and is left untouched.
    void open(const QString& path);
    void close();
    bool isOpen() const { return connection_ != nullptr; }
    // Whether the open file cannot take changes: the file, its folder (which must take the
    // journal) or its file system is read-only for this process.
    bool isReadOnly() const { return readOnly_; }
    // Commands that change the collection call it first: on a read-only collection it throws
    // DbError saying so, before the user has entered anything.
    void requireWritable() const;
    const QString& path() const { return path_; }
    void setPath(const QString& path);

    QStringList tableNames() const;
    std::vector<ColumnInfo> columns(const QString& table) const;

    // Runs the statements of a text, in order. A text of several statements runs as a whole or
    // not at all. User text never goes into the statement text: pass it as a bound parameter
    // ("?") instead; parameters are taken by a text of a single statement only.
    void execSQL(const QString& jetSql, const QVariantList& parameters = {});

    // Told while compacting runs: the bytes of the copy written so far and the file's size.
    // The database is closed while it is called, so whatever it does cannot disturb the copy.
    using CompactionProgress = std::function<void(qint64 written, qint64 total)>;

    // Writes a compacted copy beside the file, syncs it and moves it over the file; a copy left
    // by an interrupted run goes first. On any failure the original stays as it was. The
    // connection is reopened afterwards in every case.
    void compact(const CompactionProgress& progress = {});
    // The name of the compacted copy that compact() writes for the file at `path`, beside the
    // file a link leads to. A copy of that name is what an interrupted run left behind.
    static QString compactionCopyOf(const QString& path);

    // Groups many writes into one commit; rolled back unless commit() is called. Transactions
    // nest: an inner one that commits still goes back with the outer one.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        Database& database_;
        bool outermost_;
        bool open_ = true;
    };

    // The engine connection, known inside the store only.
    struct Connection;

private:
    friend class DatabaseClient;

    Connection& connection() const;
    void closeClients();
    void indexMediumKeys();
    void exec(const QString& sql, const QVariantList& parameters = {});
    void execStatement(const QString& jetSql, const QVariantList& parameters);
    void createEmptyTable(const QString& table);
    void addColumn(const QString& table, const QString& column, const ColumnType& type);
    void alterColumn(const QString& table, const QString& column, const ColumnType& type);
    void rebuildTable(const QString& table, const std::vector<ColumnInfo>& columns);

    std::unique_ptr<Connection> connection_;
    std::vector<DatabaseClient*> clients_;
    QString path_;
    bool readOnly_ = false;
};
