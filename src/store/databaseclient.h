#pragma once

#include "database.h"

// A recordset or query that holds statements of a database's connection. The database closes
// each of its clients before its connection goes, so that no statement outlives the connection
// it was prepared on.
class DatabaseClient {
public:
    DatabaseClient(const DatabaseClient&) = delete;
    DatabaseClient& operator=(const DatabaseClient&) = delete;

protected:
    explicit DatabaseClient(Database& database);
    virtual ~DatabaseClient();

    // Throws DbError once the database object is gone.
    Database& database() const;
    // The open connection; throws DbError while the database is closed.
    Database::Connection& connection() const;

private:
    friend class Database;
    // Lets go of every statement; the database calls it before its connection closes.
    virtual void connectionClosing() = 0;

    Database* database_;
};
