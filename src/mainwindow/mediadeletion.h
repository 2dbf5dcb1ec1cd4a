#pragma once

#include <QString>
#include <vector>

struct CollectionTables;
class Database;
class LentList;
class VisibleNumbers;

// The warning before deleting `count` selected media.
QString deleteWarningText(int count);

// Deletes the media with their subtitle and audio rows and releases their visible numbers, all
// or nothing: a failure leaves the collection as it was and throws. Deleted media are taken
// back from lending. The table objects keep their statements and are left closed.
void deleteMedia(Database& database, CollectionTables& tables, const std::vector<int>& nummers,
                 VisibleNumbers& numbers, LentList& lentList);
