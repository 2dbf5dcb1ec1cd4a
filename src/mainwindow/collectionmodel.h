#pragma once

#include "collectionrows.h"
#include "columnlayout.h"

#include <QAbstractTableModel>
#include <vector>

class LentList;

// The rows of the collection list. Column 0 is the hidden key column holding the medium's
// nummer; columns 1 to n hold the shown fields.
class CollectionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CollectionModel(const LentList& lentList, QObject* parent = nullptr);

    void setLayout(const ColumnLayout& layout);
    const ColumnLayout& layout() const { return layout_; }
    void setRows(std::vector<CollectionRow> rows);
    // The medium's nummer of a row.
    int nummerAt(int row) const { return rows_.at(static_cast<size_t>(row)).nummer; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const LentList& lentList_;
    ColumnLayout layout_;
    std::vector<CollectionRow> rows_;
};
