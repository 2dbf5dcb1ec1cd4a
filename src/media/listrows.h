#pragma once

#include "listorder.h"
#include "mediumfield.h"
#include "query.h"
#include "rowcells.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

class Database;
class VisibleNumbers;

// One row of the collection list: the medium's internal key and the cell texts of its shown
// fields.
struct CollectionRow {
    int nummer = 0;
    RowCells cells;

    bool operator==(const CollectionRow&) const = default;
};

// The whole collection as the list shows it, a row at a time, in `order`: only the shown
// fields are read, so that long texts and pictures of hidden fields stay in the file.
class ListRowReader {
public:
    ListRowReader(Database& database, const ListOrder& order, std::span<const MediumField> fields);
    // Only the row of the medium `nummer`.
    ListRowReader(Database& database, int nummer, std::span<const MediumField> fields);

    bool next() { return rows_.next(); }
    CollectionRow row() const;
    int visibleNumber() const;

private:
    ListRowReader(Database& database, const QString& jetSql, std::span<const MediumField> fields,
                  const QVariantList& parameters);

    Query rows_;
    std::vector<MediumField> fields_;
};

// The statement the whole list is read with: the columns nummer and visiblenr, then those of
// the shown fields, in the list's order.
QString listRowsStatement(const ListOrder& order, std::span<const MediumField> fields);

// Reads the whole list and registers each row's visible number when `numbers` is given (all
// of them, or none when the read fails).
std::vector<CollectionRow> readListRows(Database& database, const ListOrder& order,
                                        std::span<const MediumField> fields,
                                        VisibleNumbers* numbers);

// One medium's row as the list shows it; nothing when there is no such medium.
std::optional<CollectionRow> readListRow(Database& database, int nummer,
                                         std::span<const MediumField> fields);
