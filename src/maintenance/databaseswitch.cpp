/*
 * Switches the shared connection to another collection file. The file is first opened on a
 * throwaway connection, so a bad file throws before the current one is touched; then the main
 * tables are closed and the new file is opened and upgraded. Only after that succeeds is its path
 * stored in the settings.
 */
#include "databaseswitch.h"

#include "collectionfile.h"
#include "collectiontables.h"
#include "database.h"
#include "prompts.h"
#include "schema.h"
#include "settings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

bool switchDatabase(Database& database, CollectionTables& tables, Settings& settings,
                    Prompts& prompts) {
    const std::optional<QString> chosen = prompts.openFile(
        {u"Datenbank suchen"_s, u"Zevorazav (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*"_s, QString(),
         QString()});
    if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isFile()) {
        return false;
    }
    {
        // A damaged file or one of another program must not cost the open collection.
        Database probe;
        openCollection(probe, *chosen);
    }

    const QString previous = database.path();
    tables.haupt.close();
    tables.sprachen.close();
    tables.untertitel.close();
    database.close();
    try {
        openCollection(database, *chosen);
        updateto16(database, tables);
    } catch (...) {
        // Closing every table and reopening the previous path restores the old collection before
        // the error propagates.
        tables.closeAll();
        database.close();
        openCollection(database, previous);
        throw;
    }
    settings.setValue(u"Database"_s, *chosen);
    settings.sync();
    return true;
}
