/*
 * Implements caption lists whose entries move by dragging between lists of one window or within a
 * list. A drag carries only the source list's object name. Each drag event on a receiving list
 * looks that name up in the same window and asks the drop rule. The drop then moves the source's
 * selected entry itself through moveSelectedEntry and reports the action as a copy. Each entry
 * stores its column width as user-role data.
 */
#include "captionlistwidget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <algorithm>

namespace {

// Names the list a dragged entry comes from.
const QString kEntrySource = QStringLiteral("application/x-zelluvo-listenfeld");

}  // namespace

CaptionListWidget::CaptionListWidget(const QString& objectName, const QString& accessibleName,
                                     QWidget* parent)
    : QListWidget(parent) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CaptionListWidget::addEntry(const QString& caption, int width) {
    auto* item = new QListWidgetItem(caption, this);
    // The width is stored even for lists without widths; widthOf reads it back, giving 0 for an
    // item that lacks this data.
    item->setData(Qt::UserRole, width);
}

QString CaptionListWidget::selectedCaption() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

int CaptionListWidget::widthOf(const QListWidgetItem& item) {
    return item.data(Qt::UserRole).toInt();
}

void CaptionListWidget::moveSelectedEntry(CaptionListWidget& source, CaptionListWidget& target,
                                          int row) {
    const QList<QListWidgetItem*> selected = source.selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    QListWidgetItem* original = selected.front();
    QListWidgetItem* copy = original->clone();
    // The row is clamped to 0..count, so a row past the end appends. Example: in A,B,C, dragging A
    // onto C (row 2) gives A,B,A',C; deleting A then leaves B,A',C.
    target.insertItem(std::clamp(row, 0, target.count()), copy);
    // The original goes after the copy is in place, so that a move within one list lands
    // before the entry it was dropped on.
    delete original;
    target.setCurrentItem(copy);
    // Each list involved signals once, so a move within one list signals only once.
    Q_EMIT source.entriesMoved();
    if (&target != &source) {
        Q_EMIT target.entriesMoved();
    }
}

QStringList CaptionListWidget::mimeTypes() const {
    return {kEntrySource};
}

QMimeData* CaptionListWidget::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty()) {
        return nullptr;
    }
    // Only the source list's object name travels, not the items, and the drop takes the source's
    // selected entry; findChild returns the first list with that name, so lists in one window need
    // distinct names.
    auto* dragged = new QMimeData;
    dragged->setData(kEntrySource, objectName().toUtf8());
    return dragged;
}

CaptionListWidget* CaptionListWidget::acceptedSource(const QMimeData* dragged) const {
    // A list without a drop rule accepts no drops, and drags in any other format are refused.
    if (dragged == nullptr || !dragged->hasFormat(kEntrySource) || !dropRule_) {
        return nullptr;
    }
    auto* source =
        window()->findChild<CaptionListWidget*>(QString::fromUtf8(dragged->data(kEntrySource)));
    return source != nullptr && dropRule_(*source) ? source : nullptr;
}

void CaptionListWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptedSource(event->mimeData()) == nullptr) {
        event->ignore();
        return;
    }
    QListWidget::dragEnterEvent(event);
}

void CaptionListWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptedSource(event->mimeData()) == nullptr) {
        event->ignore();
        return;
    }
    // The base call places the drop indicator; the action is then forced to copy and accepted,
    // whatever the base call decided.
    QListWidget::dragMoveEvent(event);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

int CaptionListWidget::dropRow(const QPoint& position) const {
    const QModelIndex under = indexAt(position);
    if (!under.isValid()) {
        return count();
    }
    // The lower half of the last entry counts as below it, so that a list too full to show
    // space below its last entry can still be appended to.
    const bool belowLast =
        under.row() == count() - 1 && position.y() > visualRect(under).center().y();
    // Example: with three entries, the lower half of row 2 gives 3, its upper half gives 2, and
    // empty space below the entries gives 3.
    return belowLast ? count() : under.row();
}

void CaptionListWidget::dropEvent(QDropEvent* event) {
    CaptionListWidget* source = acceptedSource(event->mimeData());
    if (source == nullptr) {
        event->ignore();
        return;
    }
    moveSelectedEntry(*source, *this, dropRow(event->position().toPoint()));
    // The entry is moved here already; the source must not remove it once more.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // QListWidget::dropEvent is not called, so the auto-scroll and drag state are ended here and
    // the viewport is repainted to clear the indicator.
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
}

QToolButton* createEntryMoveButton(QWidget* parent, const QString& objectName, Qt::ArrowType arrow,
                                   const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
