/*
 * Maps a key press to one of the main window's shortcuts by its key and its exact set of held
 * modifiers, and yields nothing for any other press.
 */
#include "mainshortcuts.h"

std::optional<MainShortcut> mainShortcutFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad mark says where a key sits, not which modifiers are held.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // This is an equality test, not a bit test: Ctrl+Shift+N leaves Control and Shift in held, so
    // it matches neither branch and yields nothing.
    if (held == Qt::ControlModifier) {
        switch (key) {
            case Qt::Key_N:
                return MainShortcut::NewMedium;
            case Qt::Key_B:
                return MainShortcut::EditMedium;
            case Qt::Key_E:
                return MainShortcut::RemoveMedia;
            case Qt::Key_I:
                return MainShortcut::DetailView;
            case Qt::Key_D:
                return MainShortcut::PrintList;
            case Qt::Key_S:
                return MainShortcut::ToggleSearch;
            default:
                return std::nullopt;
        }
    }
    // Only Ctrl+Alt+A is taken here; Ctrl+Alt with any other key, or with Shift added, falls
    // through to nullopt.
    if (held == (Qt::ControlModifier | Qt::AltModifier) && key == Qt::Key_A) {
        return MainShortcut::LookForDiscs;
    }
    return std::nullopt;
}
