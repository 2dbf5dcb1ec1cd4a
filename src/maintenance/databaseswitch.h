#pragma once

struct CollectionTables;
class Database;
class Prompts;
class Settings;

// "Datenbank wechseln": asks for a collection file, checks it on a connection of its own,
// switches the open collection to it, upgrades it and registers it as "Database". A file that
// is no collection throws DbError before anything changes; an upgrade that fails goes back to
// the previous file and throws. True when the collection was switched; the caller then
// reloads what it read from the previous file.
bool switchDatabase(Database& database, CollectionTables& tables, Settings& settings,
                    Prompts& prompts);
