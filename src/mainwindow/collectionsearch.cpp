#include "collectionsearch.h"

#include "busycursor.h"
#include "collectionlist.h"
#include "listsearch.h"
#include "taskcolumn.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int kSearchDelayMilliseconds = 400;
// Filtering fewer rows than this is too quick to show the wait cursor for.
constexpr int kBusyRows = 2000;

}  // namespace

CollectionSearch::CollectionSearch(TaskColumn& taskColumn, CollectionList& list, QObject* parent)
    : QObject(parent), taskColumn_(taskColumn), searchBox_(taskColumn.searchBox()), list_(list) {
    keyTimer_.setObjectName(QStringLiteral("key_timer"));
    keyTimer_.setSingleShot(true);
    keyTimer_.setInterval(kSearchDelayMilliseconds);
    connect(&keyTimer_, &QTimer::timeout, this, &CollectionSearch::runSearch);
    searchBox_.installEventFilter(this);
    connect(&taskColumn_.columnChooser(), &QComboBox::activated, this,
            &CollectionSearch::searchColumnChosen);
    connect(&taskColumn_.clearButton(), &QToolButton::clicked, this,
            &CollectionSearch::clearSearch);
}

// Also sees the search box's last events while the task column is being destroyed, so it
// touches nothing but the event until it knows it is a key release of the search box.
bool CollectionSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched == &searchBox_) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A held key repeats its press, not its release.
        if (!key.isAutoRepeat()) {
            searchKeyReleased(key.key());
        }
    }
    return QObject::eventFilter(watched, event);
}

void CollectionSearch::searchKeyReleased(int key) {
    Q_EMIT typing();
    keyTimer_.start();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        Q_EMIT reloadRequested();
    }
}

void CollectionSearch::runSearch() {
    keyTimer_.stop();
    Q_EMIT searchStarting();
    const QString text = searchBox_.text();
    CollectionModel& model = list_.collectionModel();
    if (text.isEmpty() || model.rowCount() == 0) {
        return;
    }
    const BusyCursor busy(model.rowCount() > kBusyRows);
    model.keepMatching(searchColumns(model.layout().fields(), taskColumn_.chosenField()), text);
    Q_EMIT narrowed(model.rowCount());
}

void CollectionSearch::searchColumnChosen() {
    searchBox_.clear();
    Q_EMIT reloadRequested();
}

void CollectionSearch::clearSearch() {
    if (!searchBox_.text().isEmpty()) {
        searchBox_.clear();
        Q_EMIT reloadRequested();
    }
}
