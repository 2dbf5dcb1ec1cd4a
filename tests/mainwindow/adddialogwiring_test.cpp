/*
 * Tests how the main window reaches and feeds its add dialog. Every shortcut, link, menu and
 * context action must open it, and closing it must clear the search and show the new medium. After
 * a collection switch, the open dialog must take its key and number from the new file. The
 * shortcuts of the main window and of the dialog must not trigger each other's commands.
 * MainWindowFixture supplies a shown window over a scratch collection, scripted prompts, and
 * helpers that find children by object name and read settings and rows.
 */
#include "adddialog.h"
#include "collectionlist.h"
#include "collectionmodel.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "testcollection.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <utility>

namespace {

class AddDialogWiringTest : public MainWindowFixture {
protected:
    // The dialog must be hidden before each way is tried and is hidden again afterwards, so every
    // call checks only its own effect; `how` names the way in failure output.
    void expectOpensAddDialog(const char* how, const std::function<void(MainWindow&)>& open) {
        MainWindow& window = startShown();
        AddDialog& dialog = window.addDialog();
        ASSERT_FALSE(dialog.isVisible());
        open(window);
        EXPECT_TRUE(dialog.isVisible()) << how;
        dialog.hide();
    }
};

}  // namespace

TEST_F(AddDialogWiringTest, EveryWayToAddOpensTheAddDialog) {
    expectOpensAddDialog("Strg+N", [](MainWindow& window) {
        QTest::keyClick(&window.collectionList(), Qt::Key_N, Qt::ControlModifier);
    });
    expectOpensAddDialog("link", [](MainWindow& window) {
        child<QAbstractButton>(window, "newMediumLink").click();
    });
    expectOpensAddDialog(
        "menu", [](MainWindow& window) { child<QAction>(window, "newMediumAction").trigger(); });
    expectOpensAddDialog("context menu", [](MainWindow& window) {
        child<QAction>(window, "listAddMediumAction").trigger();
    });
    // Enter opens the add dialog only when no item is current, so both the selection and the
    // current index are cleared first.
    expectOpensAddDialog("Enter without selection", [](MainWindow& window) {
        window.collectionList().clearSelection();
        window.collectionList().setCurrentIndex({});
        QTest::keyClick(&window.collectionList(), Qt::Key_Return);
    });
}

TEST_F(AddDialogWiringTest, ClosingShowsTheNewMediumInTheFullList) {
    MainWindow& window = startShown();
    const int before = window.collectionList().collectionModel().rowCount();
    auto& search = child<QLineEdit>(window, "searchEdit");
    // A search that matches nothing empties the list; closing the dialog is expected to clear it
    // so the new medium shows.
    search.setText(QStringLiteral("nichts passt"));

    AddDialog& dialog = window.addDialog();
    dialog.openForNewMedia();
    child<QLineEdit>(dialog, "titel").setText(QStringLiteral("Zulu"));
    // Ctrl+S saves, and an emptied titel field is taken as the sign that the save happened.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(child<QLineEdit>(dialog, "titel").text().isEmpty()) << "the save did not happen";
    dialog.close();

    EXPECT_TRUE(search.text().isEmpty());
    const CollectionModel& model = window.collectionList().collectionModel();
    ASSERT_EQ(model.rowCount(), before + 1);
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row) {
        titles << model.data(model.index(row, 1), Qt::DisplayRole).toString();
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("Zulu")));
}

TEST_F(AddDialogWiringTest, AfterASwitchTheOpenDialogAddsWithKeyAndNumberOfTheNewCollection) {
    // The other collection has more media than the first, the last with tracks of its own.
    const QString other = folder.filePath(QStringLiteral("andere.mdb"));
    // The other file has media 1 to 5, and medium 5 gets two rows each in sprachen and untertitel.
    createCollection(other, numberedMedia(5));
    addTracks(other, 5, 2);

    MainWindow& window = startShown();
    AddDialog& dialog = window.addDialog();
    dialog.openForNewMedia();
    // In the starting collection the next internal key and visible number are both 4.
    ASSERT_EQ(dialog.internalKey(), 4);
    ASSERT_EQ(child<QLineEdit>(dialog, "numberEdit").text(), QStringLiteral("4"));
    prompts.chooseFile(other);
    child<QAction>(window, "switchDatabaseAction").trigger();
    ASSERT_EQ(setting("Database"), other);

    // After the switch, the number follows the other file: 5 media there make the next number 6.
    EXPECT_EQ(child<QLineEdit>(dialog, "numberEdit").text(), QStringLiteral("6"));
    child<QLineEdit>(dialog, "titel").setText(QStringLiteral("Zulu"));
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(child<QLineEdit>(dialog, "titel").text().isEmpty()) << "the save did not happen";

    EXPECT_EQ(rowsOfMedium(other, QStringLiteral("haupt"), 6), 1);
    EXPECT_EQ(rowsOfMedium(other, QStringLiteral("haupt"), 4), 1);
    // Medium 5 still has exactly two track rows in each table, so saving the new medium left them
    // alone.
    EXPECT_EQ(rowsOfMedium(other, QStringLiteral("sprachen"), 5), 2);
    EXPECT_EQ(rowsOfMedium(other, QStringLiteral("untertitel"), 5), 2);
    // After the save the dialog has moved on to the next free key.
    EXPECT_EQ(dialog.internalKey(), 7);
    dialog.close();
    EXPECT_EQ(window.collectionList().collectionModel().rowCount(), 6);
}

TEST_F(AddDialogWiringTest, EachWindowKeepsItsOwnKeys) {
    MainWindow& window = startShown();
    auto& search = child<QLineEdit>(window, "searchEdit");
    AddDialog& dialog = window.addDialog();
    dialog.openForNewMedia();
    // Waits until the dialog is active so the key clicks reach its window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto& titel = child<QLineEdit>(dialog, "titel");
    titel.setText(QStringLiteral("Zulu"));
    const int before = window.collectionList().collectionModel().rowCount();

    // The main window's keys typed in the add dialog run none of its commands.
    const std::pair<Qt::Key, const char*> mainKeys[] = {{Qt::Key_N, "newMediumAction"},
                                                        {Qt::Key_B, "editMediumAction"},
                                                        {Qt::Key_E, "removeMediaAction"},
                                                        {Qt::Key_I, "detailViewAction"},
                                                        {Qt::Key_D, "printListAction"}};
    titel.setFocus();
    // Ctrl+E is the dialog's own "Einlesen", which asks for the disc's folder.
    prompts.chooseFolderAnswer(std::nullopt);
    for (const auto& [key, name] : mainKeys) {
        auto& command = child<QAction>(window, name);
        // Each action is enabled first, so a missing trigger cannot come from a disabled action.
        command.setEnabled(true);
        QSignalSpy triggered(&command, &QAction::triggered);
        QTest::keyClick(dialog.windowHandle(), key, Qt::ControlModifier);
        EXPECT_EQ(triggered.count(), 0) << name;
    }
    EXPECT_TRUE(dialog.isActiveWindow());
    // The single folder request shows that Ctrl+E ran the dialog's own command once.
    EXPECT_EQ(prompts.folderTitles(), QStringList{QStringLiteral("DVD-Quelle suchen")});

    // Ctrl+S in the main window moves its own focus and saves nothing of the dialog's.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.collectionList().setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S in the main window only moves focus to the search field, and the dialog's titel keeps
    // Zulu.
    EXPECT_TRUE(search.hasFocus());
    EXPECT_EQ(titel.text(), QStringLiteral("Zulu"));
    prompts.answer(Answer::Ok);
    dialog.close();
    // An unchanged row count shows that neither Ctrl+S saved the dialog's medium.
    EXPECT_EQ(window.collectionList().collectionModel().rowCount(), before);
}
