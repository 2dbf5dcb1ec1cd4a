#include "mediadeletion.h"

#include "mediabatch.h"
#include "records.h"
#include "visiblenumbers.h"

bool deleteMedia(Database& database, const std::vector<int>& nummers, VisibleNumbers& numbers,
                 Progress& progress) {
    // Numbers are released only once the whole deletion is in the file.
    VisibleNumbers remaining = numbers;
    if (!changeMediaAtOnce(
            database, progress, QStringLiteral("Die Filme werden gelöscht ..."), nummers,
            [&](std::span<const int> group) { deleteMediaRecords(database, group, remaining); })) {
        return false;
    }
    numbers = remaining;
    return true;
}
