#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

// Keys a window handles before any of its controls, as the original windows did with their
// key preview. The window installs an application event filter and passes each event here.
// `lookup(key, modifiers)` returns the window's own meaning of a key (an optional), `handle`
// carries it out. A shortcut override for such a key is accepted, so that no control's own
// meaning of the key (Ctrl+E moves to the end of a line) takes it and it arrives as a key
// press. Returns whether the event was taken.
template <typename Lookup, typename Handle>
bool handleWindowKey(const QWidget& window, QObject* watched, QEvent* event, Lookup lookup,
                     Handle handle) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto meaning = lookup(key.key(), key.modifiers());
    if (!meaning) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    handle(*meaning);
    return true;
}
