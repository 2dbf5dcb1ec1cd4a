#pragma once

#include "collectionmodel.h"
#include "columnlayout.h"
#include "typeahead.h"

#include <QTimer>
#include <QTreeView>

class LentList;

// The collection list in the centre of the main window: one row per medium, one column per
// chosen field, several rows selectable, never edited in place. Typing letters jumps to the
// first title that starts with them. The selection handler (the refresh of the details column)
// follows the selection only while attached: a key held on the list detaches it, so that
// passing rows does not refresh for each of them, and releasing the key runs it once.
class CollectionList : public QTreeView {
    Q_OBJECT

public:
    explicit CollectionList(const LentList& lentList, QWidget* parent = nullptr);

    // Replaces the columns; the rows are emptied.
    void setColumnLayout(const ColumnLayout& layout);
    // The shown columns with their current widths.
    ColumnLayout columnLayout() const;
    void setRows(std::vector<CollectionRow> rows);
    CollectionModel& collectionModel() { return model_; }

    // The selected rows in list order.
    std::vector<int> selectedRowNumbers() const;
    // The first selected row in list order, or -1 when none is selected.
    int firstSelectedRow() const;
    // Marks the header of the column (1 to n) the list is sorted by; -1 marks none.
    void showSortColumn(int column, Qt::SortOrder order);

    bool isSelectionHandlerAttached() const { return handlerAttached_; }
    void setSelectionHandlerAttached(bool attached) { handlerAttached_ = attached; }
    // Attaches the selection handler and runs it once for the first selected row.
    void runSelectionHandler() { runSelectionHandler(firstSelectedRow()); }
    // Attaches the selection handler and runs it once for `row`.
    void runSelectionHandler(int row);
    // True while exactly Ctrl and Alt are held on the list.
    bool isCtrlAltHeld() const { return ctrlAlt_; }

    const TypeAhead& typeAhead() const { return typeAhead_; }
    // `keyreset`: ends a type-ahead word 600 ms after its last character.
    QTimer& keyResetTimer() { return keyReset_; }
    void resetTypeAhead();

Q_SIGNALS:
    // The selection handler's call: the first selected row, or -1 when none is selected.
    void selectItem(int row);
    // A click on the header of column 1 to n.
    void columnClicked(int column);
    // A double click, or Enter: the detail view of the selected medium, or a new medium.
    void doubleClickAction();
    // The keyboard focus went to another control of the window.
    void focusLeft();
    // Del: the selected media are to be removed, as with "Entfernen".
    void removeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Typing is the type-ahead's, not the view's own search.
    void keyboardSearch(const QString&) override {}
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    // The list's own key rules; true when the key was used.
    bool handleListKey(const QKeyEvent& event);
    void typeAheadCharacter(QChar character);

    CollectionModel model_;
    TypeAhead typeAhead_;
    QTimer keyReset_;
    bool handlerAttached_ = true;
    bool ctrlAlt_ = false;
};
