#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>
#include <vector>

class Database;
class Table;
class VisibleNumbers;

// One row of the collection list: the medium's internal key and the display texts of its shown
// columns.
struct CollectionRow {
    int nummer = 0;
    QStringList cells;

    bool operator==(const CollectionRow&) const = default;
};

// Puts the whole collection into the statement of `haupt`, keeping its ordering line, or the
// default ordering when it has none. `haupt` is closed.
void setFullListStatement(Table& haupt);

// Reads the whole collection in the order of `haupt`'s statement, with the columns captioned
// `captions` formatted as the list shows them, and registers each row's visible number when
// `numbers` is given (all of them, or none when the read fails). Only the shown columns are
// read; `haupt` keeps the whole-collection statement and stays closed.
std::vector<CollectionRow> readCollectionRows(Database& database, Table& haupt,
                                              const QStringList& captions, VisibleNumbers* numbers);

// The error box when the list cannot be read: what failed, then the cause.
QString listUnreadableText(const std::exception& cause);
// The status bar's count after a failed read, which has no number to give.
QString unreadListStatusText();

// Reads one medium's row as the list shows it; nothing when there is no such medium.
std::optional<CollectionRow> readCollectionRow(Database& database, int nummer,
                                               const QStringList& captions);
