#include "collectionfile.h"

#include "database.h"
#include "table.h"

void openCollection(Database& database, const QString& path) {
    database.open(path);
    try {
        // Reading the collection's table is what finds a file without it or with its pages gone.
        Table haupt(database, {QStringLiteral("select *from haupt")});
        haupt.open();
        haupt.close();
    } catch (...) {
        database.close();
        throw;
    }
}
