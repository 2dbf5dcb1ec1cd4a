#include "mediadeletion.h"

#include "collectiontables.h"
#include "database.h"
#include "lentlist.h"
#include "records.h"
#include "visiblenumbers.h"

QString deleteWarningText(int count) {
    return count == 1 ? QStringLiteral("Der markierte Film wird unwiderruflich gelöscht.")
                      : QStringLiteral("Die markierten Filme werden unwiderruflich gelöscht.");
}

void deleteMedia(Database& database, CollectionTables& tables, const std::vector<int>& nummers,
                 VisibleNumbers& numbers, LentList& lentList) {
    tables.haupt.close();
    tables.sprachen.close();
    tables.untertitel.close();
    // Numbers are released only once the whole deletion is in the file.
    VisibleNumbers remaining = numbers;
    Database::Transaction transaction(database);
    for (const int nummer : nummers) {
        deleteMedium(tables, nummer, remaining);
    }
    transaction.commit();
    numbers = remaining;
    for (const int nummer : nummers) {
        const QString key = QString::number(nummer);
        while (lentList.contains(key)) {
            lentList.removeLast(key);
        }
    }
}
