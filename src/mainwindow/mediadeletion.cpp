/*
 * Deletes the chosen media in groups as one all-or-nothing change. Only after that succeeds does
 * it update the caller's visible numbers and take the deleted media out of the lent list.
 */
#include "mediadeletion.h"

#include "collectiontables.h"
#include "lentlist.h"
#include "mediabatch.h"
#include "records.h"
#include "visiblenumbers.h"

#include <QSet>

QString deleteWarningText(int count) {
    return count == 1 ? QStringLiteral("Der markierte Film wird unwiderruflich gelöscht.")
                      : QStringLiteral("Die markierten Filme werden unwiderruflich gelöscht.");
}

bool deleteMedia(Database& database, CollectionTables& tables, const std::vector<int>& nummers,
                 VisibleNumbers& numbers, LentList& lentList, Progress& progress) {
    tables.haupt.close();
    tables.sprachen.close();
    tables.untertitel.close();
    // Numbers are released only once the whole deletion is in the file.
    VisibleNumbers remaining = numbers;
    // When changeMediaAtOnce returns false, the changed copy is dropped, so `numbers` keeps every
    // number it held before.
    if (!changeMediaAtOnce(
            database, progress, QStringLiteral("Die Filme werden gelöscht ..."), nummers,
            [&](std::span<const int> group) { deleteMediaRecords(database, group, remaining); })) {
        return false;
    }
    numbers = remaining;
    // The lent list takes the media numbers as text, so medium 42 is passed as "42".
    QSet<QString> deleted;
    for (const int nummer : nummers) {
        deleted.insert(QString::number(nummer));
    }
    lentList.removeAllOf(deleted);
    return true;
}
