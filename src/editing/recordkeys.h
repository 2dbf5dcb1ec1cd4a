#pragma once

#include <Qt>
#include <optional>

// The keys the record dialogs handle before any of their controls. Only the exact modifiers
// count: Ctrl+Shift+S does not save.
enum class RecordKey {
    Save,      // Ctrl+S
    ReadDisc,  // Ctrl+E
    Lookup,    // Ctrl+M
};

std::optional<RecordKey> recordKeyFor(int key, Qt::KeyboardModifiers modifiers);

// Escape without modifiers: closes a record dialog as its window's close button does.
bool isCloseKey(int key, Qt::KeyboardModifiers modifiers);

// Ctrl+Alt+A, exactly: the add dialog looks for inserted discs with it, as the main window does.
bool isLookForDiscsKey(int key, Qt::KeyboardModifiers modifiers);
