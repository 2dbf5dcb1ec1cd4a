#pragma once

#include <QString>

class Database;

// Opens the file as the collection, or throws DbError with the engine's text when the file is
// no collection (damaged, not a database, or without the table "haupt"). The file stays
// untouched when it cannot be used.
void openCollection(Database& database, const QString& path);
