/*
 * Checks the two keyboard-shortcut lookups against tables of key and modifier pairs. recordKeyFor
 * is expected to map Ctrl with S, E or M to a record action, and isLookForDiscsKey to accept only
 * Ctrl+Alt+A. In both tables the keypad modifier makes no difference, while an added Shift or an
 * extra or missing modifier rejects the key.
 */
#include "recordkeys.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordKeys, CountOnlyWithCtrlAlone) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        // nullopt means the combination must not count as any record key, not even one of the
        // letters that do count with Ctrl alone.
        std::optional<RecordKey> expected;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier, RecordKey::Save},
        {Qt::Key_E, Qt::ControlModifier, RecordKey::ReadDisc},
        {Qt::Key_M, Qt::ControlModifier, RecordKey::Lookup},
        {Qt::Key_S, Qt::ControlModifier | Qt::KeypadModifier, RecordKey::Save},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
        {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, std::nullopt},
        {Qt::Key_M, Qt::AltModifier, std::nullopt},
        {Qt::Key_S, Qt::NoModifier, std::nullopt},
        {Qt::Key_N, Qt::ControlModifier, std::nullopt},
    };
    // Each failing row prints its key code and raw modifier bits, because the table rows carry no
    // name of their own in the output.
    for (const auto& c : cases) {
        EXPECT_EQ(recordKeyFor(c.key, c.modifiers), c.expected)
            << "key " << c.key << " modifiers " << c.modifiers.toInt();
    }
}

TEST(RecordKeys, LookingForDiscsIsCtrlAltAOnly) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool expected;
    } cases[] = {
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, true},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, true},
        {Qt::Key_A, Qt::ControlModifier, false},
        {Qt::Key_A, Qt::AltModifier, false},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, false},
    };
    // The same reporting as above, so a failing combination can be found in the table.
    for (const auto& c : cases) {
        EXPECT_EQ(isLookForDiscsKey(c.key, c.modifiers), c.expected)
            << "key " << c.key << " modifiers " << c.modifiers.toInt();
    }
}

}  // namespace
