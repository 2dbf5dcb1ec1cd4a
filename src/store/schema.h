#pragma once

#include "collectiontables.h"
#include "database.h"

// Creation of empty collection files and the upgrade of older ones. Needs no window, so the
// setup program uses it as well.

// Runs the statements that give the open, empty database the tables of a collection.
// The "genres" table is not created here: the first upgrade adds it with its presets.
void createCollectionSchema(Database& database);

// Brings the file the connection has open to the current schema. Running it on a current file
// changes nothing; when a step fails, the file is left as it was before the first. Works through
// the table objects "haupt", "temp_verleih" and "dao"; the statement of "haupt" is restored
// afterwards and haupt stays closed.
void updateto16(Database& database, CollectionTables& tables);

// The genre presets the upgrade puts into a new "genres" table, in order.
const QStringList& genrePresets();
