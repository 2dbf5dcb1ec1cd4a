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

}  // namespace

CollectionSearch::CollectionSearch(TaskColumn& taskColumn, CollectionList& list, QObject* parent)
    : QObject(parent), taskColumn_(taskColumn), list_(list) {
    keyTimer_.setObjectName(QStringLiteral("key_timer"));
    keyTimer_.setSingleShot(true);
    keyTimer_.setInterval(kSearchDelayMilliseconds);
    connect(&keyTimer_, &QTimer::timeout, this, &CollectionSearch::key_timerTimer);
    taskColumn_.searchBox().installEventFilter(this);
    connect(&taskColumn_.columnChooser(), &QComboBox::activated, this,
            &CollectionSearch::ComboBox1Change);
    connect(&taskColumn_.clearButton(), &QToolButton::clicked, this,
            &CollectionSearch::XPSpeedButton1Click);
}

bool CollectionSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &taskColumn_.searchBox() && event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A held key repeats its press, not its release.
        if (!key.isAutoRepeat()) {
            Edit1KeyDown(key.key());
        }
    }
    return QObject::eventFilter(watched, event);
}

void CollectionSearch::Edit1KeyDown(int key) {
    Q_EMIT typing();
    keyTimer_.start();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        Q_EMIT reloadRequested();
    }
}

void CollectionSearch::key_timerTimer() {
    keyTimer_.stop();
    Q_EMIT searchStarting();
    const QString text = taskColumn_.searchBox().text();
    CollectionModel& model = list_.collectionModel();
    if (text.isEmpty() || model.rowCount() == 0) {
        return;
    }
    const BusyCursor busy(model.rowCount() > kBusyRows);
    const QComboBox& chooser = taskColumn_.columnChooser();
    model.keepMatching(
        searchColumns(model.layout().captions(), chooser.currentIndex(), chooser.currentText()),
        text);
    Q_EMIT narrowed(model.rowCount());
}

void CollectionSearch::ComboBox1Change() {
    taskColumn_.searchBox().clear();
    Q_EMIT reloadRequested();
}

void CollectionSearch::XPSpeedButton1Click() {
    if (!taskColumn_.searchBox().text().isEmpty()) {
        taskColumn_.searchBox().clear();
        Q_EMIT reloadRequested();
    }
}
