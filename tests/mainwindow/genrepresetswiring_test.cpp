/*
 * Checks that the menu entry for the genre presets is enabled and sits in the presets menu, and
 * that it opens the presets dialog modally at a fixed offset from the main window, with 39 rows,
 * and that the dialog is hidden again after its close link is clicked.
 */
#include "genrepresetsdialog.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "whenmodalopens.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace {

using GenrePresetsWiringTest = MainWindowFixture;

TEST_F(GenrePresetsWiringTest, TheMenuEntryOpensThePresetsModallyBesideTheMainWindow) {
    MainWindow& window = startShown();
    // A known window position makes the expected dialog position exact.
    window.move(60, 40);
    QAction& entry = child<QAction>(window, "genrePresetsAction");
    ASSERT_TRUE(entry.isEnabled());
    ASSERT_TRUE(child<QMenu>(window, "presetsMenu").actions().contains(&entry));

    bool opened = false;
    QPoint position;
    int listed = 0;
    // Registered before `trigger()`, because the modal dialog blocks inside it. Everything the
    // test checks afterwards is copied out while the dialog is open.
    whenModalOpens<GenrePresetsDialog>([&](GenrePresetsDialog& dialog) {
        opened = true;
        position = dialog.pos();
        listed = dialog.list().rowCount();
        child<QAbstractButton>(dialog, "closeLink").click();
    });
    entry.trigger();

    EXPECT_TRUE(opened);
    // The dialog is placed 320 to the right of and 50 below the main window's position.
    EXPECT_EQ(position, window.pos() + QPoint(320, 50));
    EXPECT_EQ(listed, 39);
    EXPECT_FALSE(window.genrePresetsDialog().isVisible());
}

}  // namespace
