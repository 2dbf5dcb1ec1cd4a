#pragma once

#include <QString>
#include <vector>

struct CollectionTables;
class Database;
class LentList;
class Progress;
class VisibleNumbers;

// The warning before deleting `count` selected media.
QString deleteWarningText(int count);

// Deletes the media with their subtitle and audio rows and releases their visible numbers, all
// or nothing, with progress: a failure leaves the collection as it was and throws; "Abbrechen"
// leaves it as it was and returns false. Deleted media are taken back from lending. The table
// objects keep their statements and are left closed.
bool deleteMedia(Database& database, CollectionTables& tables, const std::vector<int>& nummers,
                 VisibleNumbers& numbers, LentList& lentList, Progress& progress);
