/*
 * Checks that installing GermanShortcutNames as an application translator makes QKeySequence's
 * native text use German modifier and key names, with Alt left as it is. It also checks that
 * removing the translator brings back the English names.
 */
#include "shortcutnames.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeySequence>

namespace {

TEST(GermanShortcutNames, NameTheModifiersAsAGermanKeyboardDoes) {
    GermanShortcutNames names;
    QCoreApplication::installTranslator(&names);
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText),
              QStringLiteral("Strg+N"));
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Shift+Del")).toString(QKeySequence::NativeText),
              QStringLiteral("Strg+Umschalt+Entf"));
    EXPECT_EQ(QKeySequence(QStringLiteral("Alt+F4")).toString(QKeySequence::NativeText),
              QStringLiteral("Alt+F4"));
    // The last check shows that the German names come only from the installed translator.
    QCoreApplication::removeTranslator(&names);
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+N"));
}

}  // namespace
