#pragma once

#include "collectionlayout.h"
#include "database.h"
#include "testcollection.h"

#include <QString>
#include <string>
#include <vector>

// Collection files of the program's older releases, to be built by TestCollection or
// openNewCollection, and the means to compare files.

// The oldest release: narrow text columns, numeric media type and mastering codes, loans in the
// table verleih (one for medium 7, one for medium 99 that does not exist), no wish list.
void buildOldestRelease(Database& database);
// The oldest release without any medium.
void buildOldestReleaseWithoutMedia(Database& database);
// A later release: visible numbers stored as text, comments as short text, a wish list with
// one entry, media types already stored as texts apart from a "3" in the second medium.
void buildMiddleRelease(Database& database);
// A current file whose cast column is still short text.
void buildCurrentWithShortCast(Database& database);

struct LegacyMedium {
    int nummer;
    const char* dvdtyp;
    const char* mastering;
    const char* upgradedDvdtyp;
    const char* upgradedMastering;
};
// The media of buildOldestRelease, in the order they were stored.
extern const std::vector<LegacyMedium> oldestReleaseMedia;

// "name type" per column, in the table's column order.
std::vector<std::string> fileColumns(const Database& database, const QString& table);
std::vector<std::string> layoutColumns(const TableDefinition& table);

std::vector<std::string> sorted(std::vector<std::string> values);

// The tables of a new file, sorted by name.
std::vector<std::string> newCollectionTableNames();

// The file's tables, sorted by name.
std::vector<std::string> sortedTableNames(const Database& database);

// The schema statements, every table with its columns and all its rows, to compare a file
// before and after a change.
std::vector<std::string> dumpCollection(Database& database);

// One column of every row a statement selects, read as text.
std::vector<std::string> columnValues(Database& database, const QString& statement,
                                      const QString& column);

std::string toStd(const QString& text);
