/*
 * Shows the collection as a flat, read-only, row-selecting tree view over its own model;
 * setColumnLayout hides model column 0, so layout column i is model column i + 1. A key press
 * clears a flag that lets selection changes emit selectItem; key and mouse releases set it again
 * and emit at once. This way, moving by key reports the selection only on release. Typed
 * characters build a type-ahead buffer, cleared 600 ms after the last key, that selects the first
 * row whose title starts with it.
 */
#include "collectionlist.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

const QColor kGridLine(0xd8, 0xd8, 0xd0);
constexpr int kKeyResetMilliseconds = 600;

// Draws the grid lines between cells that a report list shows.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(kGridLine);
        // Only the right and bottom edges are drawn, so neighbouring cells share each line instead
        // of doubling it.
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

bool isExactlyCtrlAlt(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    // Shift or Meta held along with Ctrl+Alt makes this false, as does Ctrl or Alt alone.
    return held == (Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

CollectionList::CollectionList(const LentList& lentList, QWidget* parent)
    : QTreeView(parent), model_(lentList) {
    setObjectName(QStringLiteral("collectionList"));
    setAccessibleName(QStringLiteral("Filmliste"));
    setModel(&model_);
    setItemDelegate(new GridLineDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Clicks on section 0, the hidden column, never reach columnClicked.
        if (section > 0) {
            Q_EMIT columnClicked(section);
        }
    });

    keyReset_.setObjectName(QStringLiteral("keyreset"));
    keyReset_.setSingleShot(true);
    keyReset_.setInterval(kKeyResetMilliseconds);
    connect(&keyReset_, &QTimer::timeout, this, &CollectionList::resetTypeAhead);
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
        // Widths are read back from the view, so the user's resizing is kept in the returned
        // layout.
        layout.columns[i].width = columnWidth(static_cast<int>(i) + 1);
    }
    return layout;
}

void CollectionList::setRows(std::vector<CollectionRow> rows) {
    model_.setRows(std::move(rows));
}

std::vector<int> CollectionList::selectedRowNumbers() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(row);
        }
    }
    // Ranges may overlap or come in any order; sorting and unique give ascending distinct rows,
    // e.g. ranges 4–6 and 2–5 give 2, 3, 4, 5, 6.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int CollectionList::firstSelectedRow() const {
    // Stays -1 when nothing is selected.
    int first = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (first < 0 || range.top() < first) {
            first = range.top();
        }
    }
    return first;
}

void CollectionList::showSortColumn(int column, Qt::SortOrder order) {
    // Column 0 or below hides the indicator while still recording the column and order.
    header()->setSortIndicatorShown(column > 0);
    header()->setSortIndicator(column, order);
}

void CollectionList::runSelectionHandler(int row) {
    handlerAttached_ = true;
    Q_EMIT selectItem(row);
}

void CollectionList::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    if (handlerAttached_) {
        Q_EMIT selectItem(firstSelectedRow());
    }
}

void CollectionList::keyPressEvent(QKeyEvent* event) {
    handlerAttached_ = false;
    // Remembered for handleListKey and kept until Control is released.
    ctrlAlt_ = isExactlyCtrlAlt(event->modifiers());
    // The list has nothing to scroll sideways to by key.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        return;
    }
    // Delete from the keypad also counts as unmodified, because KeypadModifier is masked out.
    if (event->key() == Qt::Key_Delete &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        Q_EMIT removeRequested();
        return;
    }
    if (handleListKey(*event)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

bool CollectionList::handleListKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const QString text = event.text();
    if (!enter && text.size() != 1) {
        return false;
    }
    // With exactly Ctrl+Alt held, Enter and single characters are consumed without any action.
    if (ctrlAlt_) {
        return true;
    }
    if (enter) {
        Q_EMIT doubleClickAction();
        return true;
    }
    // Other Ctrl, Alt or Meta combinations go on to the base view.
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    const QChar character = text.front();
    if (character == QLatin1Char(' ')) {
        keyReset_.stop();
        typeAhead_.addBlank();
        // Restarting the timer on each key lets the buffer keep growing as long as keys come
        // within 600 ms of each other.
        keyReset_.start();
        return true;
    }
    if (isTypeAheadCharacter(character)) {
        typeAheadCharacter(character);
        return true;
    }
    return false;
}

void CollectionList::typeAheadCharacter(QChar character) {
    keyReset_.stop();
    // With nothing to search, the buffer is left unchanged and the timer stays stopped.
    if (model_.rowCount() == 0 || model_.layout().columns.empty()) {
        return;
    }
    typeAhead_.add(character);
    // Without a shown title column the character is still added, but nothing is searched and the
    // timer is not restarted, so the buffer lasts until a later key restarts it.
    const std::optional<int> shownTitle = model_.layout().columnOf(MediumField::Title);
    if (!shownTitle) {
        return;
    }
    const int titleColumn = *shownTitle;
    if (const std::optional<int> row =
            firstRowStartingWith(model_.rows(), titleColumn, typeAhead_.buffer())) {
        // titleColumn is a layout index, and + 1 maps it to the model column; ClearAndSelect with
        // Rows replaces the selection by the whole found row.
        const QModelIndex found = model_.index(*row, titleColumn + 1);
        selectionModel()->setCurrentIndex(
            found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(found);
    }
    keyReset_.start();
}

void CollectionList::resetTypeAhead() {
    keyReset_.stop();
    typeAhead_.clear();
}

void CollectionList::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press, not its release.
    if (!event->isAutoRepeat()) {
        if (event->key() == Qt::Key_Control) {
            ctrlAlt_ = false;
        }
        // The release of any key, a modifier included, sets the flag again and reports the
        // selection once.
        runSelectionHandler();
    }
    QTreeView::keyReleaseEvent(event);
}

void CollectionList::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    // Left clicks that leave at most one row selected report it; selections of two or more rows do
    // not.
    if (event->button() == Qt::LeftButton && selectedRowNumbers().size() < 2) {
        runSelectionHandler();
    }
}

void CollectionList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT doubleClickAction();
    }
}

void CollectionList::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    // A menu or another window taking the keys for a while is no leaving of the list.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    // Set again so that the next selection change, however it happens, is reported.
    handlerAttached_ = true;
    Q_EMIT focusLeft();
}
