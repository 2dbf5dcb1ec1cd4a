/*
 * Checks mainShortcutFor over a table of key and modifier pairs, each run as its own parameterised
 * test. A command key maps only with exactly its own modifiers, the keypad modifier being ignored.
 * Every other combination gives nullopt.
 */
#include "mainshortcuts.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<MainShortcut> expected;
};

class MainShortcutFor : public testing::TestWithParam<KeyCase> {};

TEST_P(MainShortcutFor, NeedsTheExactModifiers) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(mainShortcutFor(c.key, c.modifiers), c.expected);
}

// Ctrl+A alone, Ctrl+Shift+N and Ctrl+Alt+S give no command, so missing or extra modifiers are not
// tolerated. The keypad flag on Ctrl+N is the one exception.
const KeyCase keyCases[] = {
    {Qt::Key_N, Qt::ControlModifier, MainShortcut::NewMedium},
    {Qt::Key_B, Qt::ControlModifier, MainShortcut::EditMedium},
    {Qt::Key_E, Qt::ControlModifier, MainShortcut::RemoveMedia},
    {Qt::Key_I, Qt::ControlModifier, MainShortcut::DetailView},
    {Qt::Key_D, Qt::ControlModifier, MainShortcut::PrintList},
    {Qt::Key_S, Qt::ControlModifier, MainShortcut::ToggleSearch},
    {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, MainShortcut::LookForDiscs},
    {Qt::Key_N, Qt::ControlModifier | Qt::KeypadModifier, MainShortcut::NewMedium},
    {Qt::Key_N, Qt::NoModifier, std::nullopt},
    {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
    {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, std::nullopt},
    {Qt::Key_E, Qt::AltModifier, std::nullopt},
    {Qt::Key_A, Qt::ControlModifier, std::nullopt},
    {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, std::nullopt},
    {Qt::Key_X, Qt::ControlModifier, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, MainShortcutFor, testing::ValuesIn(keyCases));

}  // namespace
