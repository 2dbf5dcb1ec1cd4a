/*
 * Holds the table objects of one open collection and swaps a table object's statement for the
 * length of a scope. CollectionTables builds every object on the same Database, and closeAll
 * closes each of them. StatementHandover saves statement, parameters and open state when it is
 * made, and puts them back when it is destroyed.
 */
#include "collectiontables.h"

// wunschliste and temp_verleih start without a statement; their users give them one before opening
// them.
CollectionTables::CollectionTables(Database& database)
    : haupt(database, {QStringLiteral("select *from haupt "), QStringLiteral("order by titel")}),
      sprachen(database, {QStringLiteral("select *from sprachen")}),
      untertitel(database, {QStringLiteral("select *from untertitel")}),
      prg(database, {QStringLiteral("select *from prg")}),
      favoritendb(database, {QStringLiteral("select *from favoriten"),
                             QStringLiteral("order by formularnummer, name")}),
      genres(database, {QStringLiteral("select *from genres order by genre_name")}),
      wunschliste(database),
      temp_verleih(database),
      dao(database, {QStringLiteral("alter table haupt"), QStringLiteral("alter column"),
                     QStringLiteral("titel"), QStringLiteral("varchar(80)")}) {}

void CollectionTables::closeAll() {
    // The list covers all nine member objects; a member added to the struct must be added here to
    // be closed.
    for (Table* table : {&haupt, &sprachen, &untertitel, &prg, &favoritendb, &genres, &wunschliste,
                         &temp_verleih, &dao}) {
        table->close();
    }
}

StatementHandover::StatementHandover(Table& table, QStringList statement)
    : table_(table),
      saved_(table.sql()),
      savedParameters_(table.parameters()),
      wasOpen_(table.isOpen()) {
    // The object is closed before its statement is swapped, so a cursor of the old statement does
    // not survive; the caller opens it with the new one.
    table_.close();
    table_.setSql(std::move(statement));
    table_.setParameters({});
}

StatementHandover::~StatementHandover() {
    // Whatever the caller opened with the borrowed statement is closed before the saved statement
    // returns.
    table_.close();
    table_.setSql(saved_);
    table_.setParameters(savedParameters_);
    if (wasOpen_) {
        // A destructor must not throw, so a failed reopen is caught here and the object is simply
        // left closed.
        try {
            table_.open();
        } catch (...) {
            // A reopen that fails leaves the object closed; its next use reports the error.
        }
    }
}
