#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Table;
class VisibleNumbers;

// One row of the collection list: the medium's internal key and the texts of its shown columns.
struct CollectionRow {
    int nummer = 0;
    QStringList cells;

    bool operator==(const CollectionRow&) const = default;
};

// Puts the whole collection into the statement of `haupt`, keeping its ordering line, or the
// default ordering when it has none.
void setFullListStatement(Table& haupt);

// Reads every row of the full list with the columns named by `captions`, and registers each
// row's visible number. `haupt` is closed afterwards, its statement left in place.
std::vector<CollectionRow> readCollectionRows(Table& haupt, const QStringList& captions,
                                              VisibleNumbers& numbers);
