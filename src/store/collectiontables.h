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

// Saves a table object's statement with its parameters and its open state, closes it and puts
// another statement (without parameters) in place; the destructor restores the saved statement
// and parameters and reopens the object if it was open.
class StatementHandover {
public:
    StatementHandover(Table& table, QStringList statement);
    ~StatementHandover();
    StatementHandover(const StatementHandover&) = delete;
    StatementHandover& operator=(const StatementHandover&) = delete;

private:
    Table& table_;
    QStringList saved_;
    QVariantList savedParameters_;
    bool wasOpen_;
};
