#include "collectionmodel.h"

#include "lentlist.h"

#include <QColor>

namespace {

const QColor kLentRow(196, 200, 225);
const QColor kEvenRow(255, 251, 240);
const QColor kOddRow(255, 255, 255);

}  // namespace

CollectionModel::CollectionModel(const LentList& lentList, QObject* parent)
    : QAbstractTableModel(parent), lentList_(lentList) {}

void CollectionModel::setLayout(const ColumnLayout& layout) {
    beginResetModel();
    layout_ = layout;
    rows_.clear();
    endResetModel();
}

void CollectionModel::setRows(std::vector<CollectionRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int CollectionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CollectionModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(layout_.columns.size()) + 1;
}

QVariant CollectionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CollectionRow& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? QString::number(row.nummer)
                                       : row.cells.value(index.column() - 1);
        case Qt::BackgroundRole:
            if (lentList_.contains(QString::number(row.nummer))) {
                return kLentRow;
            }
            return index.row() % 2 == 0 ? kEvenRow : kOddRow;
        default:
            return {};
    }
}

QVariant CollectionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return section == 0 ? layout_.keyCaption
                        : layout_.columns[static_cast<size_t>(section - 1)].caption;
}
