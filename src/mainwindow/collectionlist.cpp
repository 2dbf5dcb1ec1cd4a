#include "collectionlist.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QColor kGridLine(0xd8, 0xd8, 0xd0);

// Draws the grid lines between cells that a report list shows.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(kGridLine);
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

}  // namespace

CollectionList::CollectionList(const LentList& lentList, QWidget* parent)
    : QTreeView(parent), model_(lentList) {
    setObjectName(QStringLiteral("advlistview1"));
    setAccessibleName(QStringLiteral("Filmliste"));
    setModel(&model_);
    setItemDelegate(new GridLineDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setSectionsMovable(false);
    // Sorting by a column header is not offered here.
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
}

void CollectionList::setColumnLayout(const ColumnLayout& layout) {
    model_.setLayout(layout);
    setColumnHidden(0, true);
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        setColumnHidden(column, false);
        setColumnWidth(column, layout.columns[i].width);
    }
}

ColumnLayout CollectionList::columnLayout() const {
    ColumnLayout layout = model_.layout();
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        layout.columns[i].width = columnWidth(static_cast<int>(i) + 1);
    }
    return layout;
}

void CollectionList::setRows(std::vector<CollectionRow> rows) {
    model_.setRows(std::move(rows));
}
