/*
 * Checks that installQtGermanTexts loads German texts for Qt's own widgets into the fixture's
 * translator: standard dialog buttons, labels of Qt's non-native file dialog, and the line edit's
 * context menu. The last test runs without the fixture and confirms that Qt shows English by
 * default, so the earlier tests' translator no longer applies.
 */
#include "qtgermantexts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace {

class QtGermanTextsTest : public ::testing::Test {
protected:
    // ASSERT stops a test whose translation did not load before its German texts are checked.
    void SetUp() override { ASSERT_TRUE(installQtGermanTexts(translator)); }

    // Removes itself from the application when it goes.
    QTranslator translator;
};

TEST_F(QtGermanTextsTest, StandardButtonsSpeakGerman) {
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Save |
                             QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

TEST_F(QtGermanTextsTest, FileDialogSpeaksGerman) {
    QFileDialog dialog;
    // Only Qt's own dialog has the labels with these object names.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    const auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(lookIn, nullptr);
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(lookIn->text(), QStringLiteral("Suchen in:"));
    // The "&" marks the mnemonic letter.
    EXPECT_EQ(fileName->text(), QStringLiteral("Datei&name:"));
}

TEST_F(QtGermanTextsTest, TextFieldContextMenuSpeaksGerman) {
    QLineEdit field;
    // The caller owns the menu that createStandardContextMenu returns; unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Keeps the text before a tab, dropping any shortcut shown after it.
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("&Rückgängig"))) << texts.join(u',').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Einf&ügen"))) << texts.join(u',').toStdString();
}

TEST(QtGermanTextsWithout, QtTextsStayEnglish) {
    // What the tests above change: without the translation Qt speaks English.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace
