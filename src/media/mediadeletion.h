#pragma once

#include <vector>

class Database;
class Progress;
class VisibleNumbers;

// Deletes the media with their subtitle and audio rows and releases their visible numbers, all
// or nothing, with progress: a failure leaves the collection and the numbers as they were and
// throws; "Abbrechen" leaves them as they were and returns false.
bool deleteMedia(Database& database, const std::vector<int>& nummers, VisibleNumbers& numbers,
                 Progress& progress);
