/*
 * Helpers for the maintenance tests: adding media with descriptions of a set length, counting
 * media through a Table on haupt, and asking SQLite directly for a file's integrity check result.
 */
#include "maintenancecollection.h"

#include "database.h"
#include "table.h"
#include "testcollection.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

void addDescribedMedia(Database& database, int count, int textSize) {
    // Numbers continue after the current count, so 5 existing media and a count of 3 give nummer
    // 6, 7 and 8.
    const int first = mediaCount(database) + 1;
    std::vector<MediumValues> media;
    for (int nummer = first; nummer < first + count; ++nummer) {
        media.push_back({{u"nummer"_s, nummer},
                         {u"titel"_s, u"Film %1"_s.arg(nummer)},
                         {u"visiblenr"_s, nummer},
                         {u"beschreibung"_s, QString(textSize, QChar(u'a' + nummer % 26))}});
    }
    addMedia(database, media);
}

int mediaCount(Database& database) {
    Table haupt(database, {u"select *from haupt"_s});
    haupt.open();
    return haupt.recordCount();
}

QString integrityOf(const QString& path) {
    sqlite3* connection = nullptr;
    QString result;
    // The file is opened read-only so the check cannot change it; the result stays empty if
    // opening, preparing or stepping fails.
    if (sqlite3_open_v2(path.toUtf8().constData(), &connection, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    // Runs even when opening failed, because sqlite3_open_v2 may still hand back a handle, and
    // closing a null handle does nothing.
    sqlite3_close(connection);
    return result;
}
