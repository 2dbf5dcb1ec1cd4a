#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include "database.h"

struct sqlite3;

// The engine connection of an open Database, closed when the database lets go of it.
struct Database::Connection {
    explicit Connection(sqlite3* connection) : handle(connection) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* const handle;
};
