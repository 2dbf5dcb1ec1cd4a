#pragma once

#include <Qt>
#include <optional>

// The keys the main window handles before any of its controls; only the exact modifier
// combination counts (Ctrl+Shift+N is no Ctrl+N).
enum class MainShortcut {
    NewMedium,     // Ctrl+N
    EditMedium,    // Ctrl+B
    RemoveMedia,   // Ctrl+E
    DetailView,    // Ctrl+I
    PrintList,     // Ctrl+D
    ToggleSearch,  // Ctrl+S
    LookForDiscs,  // Ctrl+Alt+A
};

std::optional<MainShortcut> mainShortcutFor(int key, Qt::KeyboardModifiers modifiers);
