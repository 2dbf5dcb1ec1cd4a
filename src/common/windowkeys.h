#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Keys a window handles before any of its controls, as the original windows did with their
// key preview. It watches the window and every control inside it, including controls added
// later, but no other window (not even a dialog or popup that belongs to it). A shortcut
// override for one of the window's keys is accepted, so that no control's own meaning of the
// key (Ctrl+E moves to the end of a line) takes it and it arrives as a key press; the key press
// then runs the window's action and never reaches the control.
class WindowKeys : public QObject {
public:
    using Action = std::function<void()>;
    // The window's action for a key with exactly these modifiers; empty for keys not its own.
    using Lookup = std::function<Action(int key, Qt::KeyboardModifiers modifiers)>;

    // Lives as a child of the window, so as long as the window.
    WindowKeys(QWidget& window, Lookup lookup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchControls(const QObject& parent);
    void watch(QObject& object);

    QWidget& window_;
    Lookup lookup_;
};

// Lets `window` handle the keys to which `meaningOf(key, modifiers)` gives a meaning (an
// optional): the meaning goes to `handle`.
template <typename MeaningOf, typename Handle>
void handleWindowKeys(QWidget& window, MeaningOf meaningOf, Handle handle) {
    new WindowKeys(window, [meaningOf, handle](int key, Qt::KeyboardModifiers modifiers) {
        const auto meaning = meaningOf(key, modifiers);
        return meaning ? WindowKeys::Action([handle, meant = *meaning] { handle(meant); })
                       : WindowKeys::Action();
    });
}
