#include "windowkeys.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

WindowKeys::WindowKeys(QWidget& window, Lookup lookup)
    : QObject(&window), window_(window), lookup_(std::move(lookup)) {
    window_.installEventFilter(this);
    watchControls(window_);
}

void WindowKeys::watchControls(const QObject& parent) {
    for (QObject* child : parent.children()) {
        watch(*child);
    }
}

void WindowKeys::watch(QObject& object) {
    // Another window inside this one, a dialog or a popup list, has keys of its own.
    if (!object.isWidgetType() || static_cast<QWidget&>(object).isWindow()) {
        return;
    }
    object.installEventFilter(this);
    // A control made elsewhere and put into the window brings its own controls along.
    watchControls(object);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            watch(*static_cast<QChildEvent*>(event)->child());
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    // A control moved on to another window keeps this filter but no longer gets these keys.
    if (static_cast<QWidget*>(watched)->window() != &window_) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Action action = lookup_(key.key(), key.modifiers());
    if (!action) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
    } else {
        action();
    }
    return true;
}
