/*
 * Holds the collection list's rows as a table model for the view. A layout fixes the columns and
 * their alignments; rows are then loaded, replaced, patched, filtered or removed, and data() turns
 * each row into its key text, cell text, alignment and background. Changing the layout empties the
 * rows, because each row's cells are stored by shown-column position. The lent list is only read,
 * looked up by nummer as text, to pick the lent background. It is held by reference and must
 * outlive the model.
 */
#include "collectionmodel.h"

#include "lentlist.h"
#include "listsearch.h"
#include "rowcolours.h"

#include <QColor>
#include <algorithm>
#include <functional>

CollectionModel::CollectionModel(const LentList& lentList, QObject* parent)
    : QAbstractTableModel(parent), lentList_(lentList) {}

void CollectionModel::setLayout(const ColumnLayout& layout) {
    beginResetModel();
    layout_ = layout;
    const std::vector<MediumField> fields = layout.fields();
    // Alignments are worked out once here, in shown-column order, so data() only has to index
    // alignments_ by column - 1.
    alignments_.clear();
    for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
        alignments_.push_back(columnAlignment(fields, column));
    }
    rows_.clear();
    endResetModel();
}

void CollectionModel::setRows(std::vector<CollectionRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int CollectionModel::rowOfNummer(int nummer) const {
    // Linear search, so the first row with that nummer wins.
    const auto found = std::find_if(rows_.begin(), rows_.end(), [nummer](const CollectionRow& row) {
        return row.nummer == nummer;
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void CollectionModel::replaceRow(int row, CollectionRow replacement) {
    rows_.at(static_cast<size_t>(row)) = std::move(replacement);
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void CollectionModel::setCells(int row, const std::vector<FieldCell>& cells) {
    RowCells& rowCells = rows_.at(static_cast<size_t>(row)).cells;
    for (const FieldCell& cell : cells) {
        const std::optional<int> column = layout_.columnOf(cell.field);
        // Fields the layout does not show have no column and are skipped, as are positions past
        // the end of the row's cells.
        if (column && *column < rowCells.size()) {
            rowCells.set(*column, cell.text);
        }
    }
    // The whole row, so that a changed background is painted too.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void CollectionModel::removeRowsAt(std::vector<int> rows) {
    // Sorting from the top down puts duplicates next to each other, so unique can drop them.
    // Example: {3, 5, 4, 9, 9} becomes {9, 5, 4, 3}; row 9 is removed alone, then rows 3 to 5 in
    // one removal.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up, one contiguous stretch at a time, so that the rows above keep their
    // positions.
    for (size_t i = 0; i < rows.size();) {
        const int last = rows[i];
        int first = last;
        for (++i; i < rows.size() && rows[i] == first - 1; ++i) {
            first = rows[i];
        }
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
    }
}

void CollectionModel::keepMatching(const std::vector<int>& columns, const QString& text) {
    beginResetModel();
    // keepMatchingRows filters the rows in place, so a single reset stands in for a removal signal
    // per row.
    keepMatchingRows(rows_, columns, text);
    endResetModel();
}

int CollectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CollectionModel::columnCount(const QModelIndex& parent) const {
    // One more than the shown columns, for the hidden key column 0: three shown fields give a
    // count of 4.
    return parent.isValid() ? 0 : static_cast<int>(layout_.columns.size()) + 1;
}

QVariant CollectionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CollectionRow& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            // Column 0 shows the nummer as text, and column c shows cell c - 1.
            return index.column() == 0 ? QString::number(row.nummer)
                                       : row.cells.value(index.column() - 1);
        case Qt::TextAlignmentRole:
            return index.column() == 0
                       ? QVariant()
                       : QVariant(alignments_.at(static_cast<size_t>(index.column() - 1)).toInt());
        case Qt::BackgroundRole:
            // A lent row takes precedence over the stripes. The lent list is keyed by nummer as
            // text, so 42 is looked up as "42".
            if (lentList_.contains(QString::number(row.nummer))) {
                return QColor(kLentRowColour);
            }
            // Stripes follow the row's position, not its nummer, so they keep alternating after
            // sorting or filtering.
            return QColor(index.row() % 2 == 0 ? kEvenRowColour : kOddRowColour);
        default:
            return {};
    }
}

QVariant CollectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    // Section 0 takes the layout's key caption; every other section takes the caption of the field
    // in shown column section - 1.
    return section == 0
               ? layout_.keyCaption
               : rowOf(layout_.columns[static_cast<size_t>(section - 1)].field).captionText();
}
