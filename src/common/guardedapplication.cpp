/*
 * Delivers each event through the error handler when one is set; an event whose handler throws
 * counts as not handled.
 */
#include "guardedapplication.h"

#include "errorhandler.h"

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    if (errors_ == nullptr) {
        return QApplication::notify(receiver, event);
    }
    bool handled = false;
    if (!errors_->guard([&] { handled = QApplication::notify(receiver, event); })) {
        return false;
    }
    return handled;
}
