/*
 * Maps key presses to the record dialogs' own keys. A key counts only when the held modifiers,
 * with the keypad mark masked off, match exactly; any other combination yields no key.
 */
#include "recordkeys.h"

std::optional<RecordKey> recordKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad mark says where a key sits, not which modifiers are held.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier) {
        return std::nullopt;
    }
    switch (key) {
        case Qt::Key_S:
            return RecordKey::Save;
        case Qt::Key_E:
            return RecordKey::ReadDisc;
        case Qt::Key_M:
            return RecordKey::Lookup;
        default:
            return std::nullopt;
    }
}

// Ctrl+Alt+Shift+A fails the equality, so only Ctrl and Alt together, and nothing more, count.
bool isLookForDiscsKey(int key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_A &&
           (modifiers & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::AltModifier);
}

bool isCloseKey(int key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_Escape && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}
