#pragma once

#include "collectiontables.h"
#include "database.h"
#include "prompts.h"

// The menu commands that create an empty collection file and upgrade the open one.
class DatabaseCommands {
public:
    DatabaseCommands(Database& database, CollectionTables& tables, Prompts& prompts)
        : database_(database), tables_(tables), prompts_(prompts) {}

    // "Leere Datenbank erstellen"
    void createEmptyDatabase();
    // "Datenbank aktualisieren"
    void upgradeDatabase();

private:
    Database& database_;
    CollectionTables& tables_;
    Prompts& prompts_;
};
