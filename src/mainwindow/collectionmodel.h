#pragma once

#include "columnlayout.h"
#include "listrows.h"

#include <QAbstractTableModel>
#include <vector>

class LentList;

// The rows of the collection list. Column 0 is the hidden key column holding the medium's
// nummer; columns 1 to n hold the shown fields. Lent media have their own background, the
// other rows alternate between cream and white.
class CollectionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CollectionModel(const LentList& lentList, QObject* parent = nullptr);

    // Replaces the columns; the rows are emptied.
    void setLayout(const ColumnLayout& layout);
    const ColumnLayout& layout() const { return layout_; }

    void setRows(std::vector<CollectionRow> rows);
    const std::vector<CollectionRow>& rows() const { return rows_; }
    // The medium's nummer of a row.
    int nummerAt(int row) const { return rows_.at(static_cast<size_t>(row)).nummer; }
    // The row showing the medium, or -1 when the list does not show it.
    int rowOfNummer(int nummer) const;
    void replaceRow(int row, CollectionRow replacement);
    struct FieldCell {
        MediumField field;
        QString text;
    };
    // Sets the cells of those fields among `cells` that the list shows, and repaints the row.
    void setCells(int row, const std::vector<FieldCell>& cells);
    void removeRowsAt(std::vector<int> rows);
    // Keeps the rows whose cell in one of `columns` (0 = the first shown column) contains `text`.
    void keepMatching(const std::vector<int>& columns, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const LentList& lentList_;
    ColumnLayout layout_;
    std::vector<Qt::Alignment> alignments_;
    std::vector<CollectionRow> rows_;
};
