#pragma once

#include <QObject>
#include <QTimer>

class CollectionList;
class QLineEdit;
class TaskColumn;

// The search of the task column. 400 ms after the last key in the search box (`key_timer`)
// the rows already in the collection list are narrowed to those whose shown text contains the
// search text, in every column or in the one chosen. Deleting characters, choosing another
// column and the clear button first ask for the whole list back.
class CollectionSearch : public QObject {
    Q_OBJECT

public:
    CollectionSearch(TaskColumn& taskColumn, CollectionList& list, QObject* parent = nullptr);

    QTimer& keyTimer() { return keyTimer_; }
    void runSearch();

Q_SIGNALS:
    // A key was released in the search box.
    void typing();
    // The list is to show the whole collection again.
    void reloadRequested();
    // The search is about to narrow the list.
    void searchStarting();
    // The list was narrowed to `count` rows.
    void narrowed(int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Bound to the search box's key release.
    void searchKeyReleased(int key);
    void searchColumnChosen();
    void clearSearch();

    TaskColumn& taskColumn_;
    QLineEdit& searchBox_;
    CollectionList& list_;
    QTimer keyTimer_;
};
