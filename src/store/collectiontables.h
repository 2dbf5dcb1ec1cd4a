#pragma once

#include "table.h"

// The table objects through which every window reaches the collection, with the statements
// they start with.
struct CollectionTables {
    explicit CollectionTables(Database& database);

    // Closes every open table object.
    void closeAll();

    Table haupt;
    Table sprachen;
    Table untertitel;
    Table prg;
    Table favoritendb;
    Table genres;
    Table wunschliste;
    Table temp_verleih;
    Table dao;
};

// Saves a table object's statement and open state, closes it and puts another statement in
// place; the destructor restores the saved statement and reopens the object if it was open.
class StatementHandover {
public:
    StatementHandover(Table& table, QStringList statement);
    ~StatementHandover();
    StatementHandover(const StatementHandover&) = delete;
    StatementHandover& operator=(const StatementHandover&) = delete;

private:
    Table& table_;
    QStringList saved_;
    bool wasOpen_;
};
