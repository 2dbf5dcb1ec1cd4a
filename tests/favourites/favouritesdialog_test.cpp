/*
 * Drives the favourites management dialog against a real collection table seeded with two
 * favourites. Message answers and file choices come from ScriptedPrompts, and input is simulated
 * mouse, focus and button clicks. Tests check the listed rows, the preset texts in the name and
 * link fields, the messages when adding is incomplete, selection feeding Change, the confirmation
 * before Remove, and the file chooser on double-click. An answer is queued with prompts before the
 * click that asks for it.
 */
#include "favouritesdialog.h"

#include "errorhandler.h"
#include "favourites.h"
#include "hoverlink.h"
#include "scriptedprompts.h"
#include "testcollection.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// Placeholder texts shown in empty fields; adding treats a field still holding its preset as not
// filled in.
const QString kNamePreset = QStringLiteral("<< Name >>");
const QString kLinkPreset = QStringLiteral("<< URL oder Datei >>");

class FavouritesDialogTest : public testing::Test {
protected:
    // Suche gets number 1 and Player number 2. Rows sort by window, so Player in window 0 becomes
    // row 0.
    void SetUp() override {
        addFavourite(table(), {2, QStringLiteral("Suche"), QStringLiteral("http://x.example")});
        addFavourite(table(), {0, QStringLiteral("Player"), QStringLiteral("/usr/bin/player")});
        // Shown so that rows have a geometry that selectRow can click on.
        dialog.show();
    }

    Table& table() { return collection.tables.favoritendb; }

    QStringList row(int index) const {
        const QTreeWidgetItem* item = dialog.list().topLevelItem(index);
        QStringList texts;
        // The four columns are window caption, name, link and the hidden favourite number.
        for (int column = 0; column < 4; ++column) {
            texts.append(item->text(column));
        }
        return texts;
    }

    void fill(int window, const QString& name, const QString& link) {
        dialog.chooseWindow(window);
        dialog.nameField().setText(name);
        dialog.linkField().setText(link);
    }

    void selectRow(int index) {
        QTreeWidget& list = dialog.list();
        const QRect cell = list.visualItemRect(list.topLevelItem(index));
        // Clicks the centre of the row as a user would, so the selection goes through the list's
        // own mouse handling.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // The focus arriving by Tab, as in a window that is in front.
    static void enter(QLineEdit& field) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &focusIn);
    }

    // The state expected at start and after a successful add or change: both presets and window 0.
    void expectFieldsReset() const {
        EXPECT_EQ(dialog.nameField().text(), kNamePreset);
        EXPECT_EQ(dialog.linkField().text(), kLinkPreset);
        EXPECT_EQ(dialog.chosenWindow(), 0);
    }

    TestCollection collection;
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    // Declared last so the table, prompts and error handler it is built from already exist.
    FavouritesDialog dialog{table(), prompts, errors};
};

TEST_F(FavouritesDialogTest, ListsTheFavouritesInWindowThenNameOrderWithHiddenNumbers) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Favoriten verwalten"));
    ASSERT_EQ(dialog.list().topLevelItemCount(), 2);
    // Window 0 is captioned Übersicht and window 2 Bearbeiten. Player was added second, hence
    // number 2.
    EXPECT_EQ(row(0), (QStringList{QStringLiteral("Übersicht"), QStringLiteral("Player"),
                                   QStringLiteral("/usr/bin/player"), QStringLiteral("2")}));
    EXPECT_EQ(row(1), (QStringList{QStringLiteral("Bearbeiten"), QStringLiteral("Suche"),
                                   QStringLiteral("http://x.example"), QStringLiteral("1")}));
    EXPECT_TRUE(dialog.list().isColumnHidden(3));
    expectFieldsReset();
}

TEST_F(FavouritesDialogTest, AddWithAPresetFieldOnlyTellsWhatIsMissing) {
    struct Case {
        QString name;
        QString link;
        QString message;
    };
    // A missing name is reported first even when the link is also a preset. Only when a name is
    // given is the missing link reported.
    const Case cases[] = {
        {kNamePreset, QStringLiteral("/bin/x"),
         QStringLiteral("Bitte geben Sie zunächst einen Namen für den neuen Eintrag an.")},
        {kNamePreset, kLinkPreset,
         QStringLiteral("Bitte geben Sie zunächst einen Namen für den neuen Eintrag an.")},
        {QStringLiteral("X"), kLinkPreset,
         QStringLiteral("Bitte legen Sie die Aktion fest, welche mit dem Eintrag verknüpft "
                        "werden soll.")},
    };
    for (const Case& given : cases) {
        fill(1, given.name, given.link);
        // Queued before the click because the message is shown while click() runs.
        prompts.answer(Answer::Ok);
        dialog.addLink().click();
        ASSERT_FALSE(prompts.messages().empty());
        EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
        EXPECT_EQ(prompts.lastText(), given.message);
        // The typed text survives the message, so the user can finish the entry.
        EXPECT_EQ(dialog.nameField().text(), given.name);
    }
    // No case stored anything, leaving the two rows from SetUp.
    EXPECT_EQ(readFavourites(table()).size(), 2U);
}

TEST_F(FavouritesDialogTest, AddStoresTheFavouriteForTheChosenWindowAndResetsTheFields) {
    fill(1, QStringLiteral("IMDb"), QStringLiteral("HTTPS://imdb.example/find?q=%TITEL%"));
    dialog.addLink().click();
    const std::vector<Favourite> added = favouritesOf(table(), FavouritesWindow::Add);
    // The new row takes number 3 and keeps the link as typed, upper-case scheme included, with
    // symbol WEBLINK.
    EXPECT_EQ(added, (std::vector<Favourite>{{3, 1, QStringLiteral("IMDb"),
                                              QStringLiteral("HTTPS://imdb.example/find?q=%TITEL%"),
                                              QStringLiteral("WEBLINK")}}));
    EXPECT_EQ(dialog.list().topLevelItemCount(), 3);
    // Window 1 sorts between Player in window 0 and Suche in window 2, so the new row is row 1,
    // captioned Hinzufügen.
    EXPECT_EQ(row(1)[0], QStringLiteral("Hinzufügen"));
    expectFieldsReset();
}

TEST_F(FavouritesDialogTest, EnteringAFieldEmptiesItsPresetSoAnEmptyNameCanBeAdded) {
    enter(dialog.nameField());
    EXPECT_EQ(dialog.nameField().text(), QString());
    enter(dialog.linkField());
    EXPECT_EQ(dialog.linkField().text(), QString());
    dialog.linkField().setText(QStringLiteral("/bin/true"));
    // Entering again keeps real text; only a preset is emptied.
    enter(dialog.linkField());
    EXPECT_EQ(dialog.linkField().text(), QStringLiteral("/bin/true"));
    dialog.addLink().click();
    // The empty name is stored because it is no longer the preset, and it sorts before Player in
    // window 0.
    const std::vector<Favourite> read = favouritesOf(table(), FavouritesWindow::Main);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].name, QString());
    EXPECT_EQ(read[0].symbol, QStringLiteral("PRGLINK"));
}

TEST_F(FavouritesDialogTest, ClickingARowTakesItIntoTheFieldsAndChangeRewritesIt) {
    selectRow(1);
    // Row 1 is Suche in window 2, so the window choice follows the selected row.
    EXPECT_EQ(dialog.chosenWindow(), 2);
    EXPECT_EQ(dialog.nameField().text(), QStringLiteral("Suche"));
    EXPECT_EQ(dialog.linkField().text(), QStringLiteral("http://x.example"));
    fill(1, QStringLiteral("Programm"), QStringLiteral("/opt/programm"));
    dialog.changeLink().click();
    // Change keeps number 1 and moves the row to window 1.
    EXPECT_EQ(linkOf(table(), 1), QStringLiteral("/opt/programm"));
    EXPECT_EQ(
        favouritesOf(table(), FavouritesWindow::Add),
        (std::vector<Favourite>{{1, 1, QStringLiteral("Programm"), QStringLiteral("/opt/programm"),
                                 QStringLiteral("PRGLINK")}}));
    expectFieldsReset();
}

TEST_F(FavouritesDialogTest, ChangeWithAnEmptyFieldOrWithoutSelectionDoesNothing) {
    const std::vector<Favourite> before = readFavourites(table());
    fill(1, QStringLiteral("Neu"), QStringLiteral("/neu"));
    // The first click has no selection. The next two have a selected row but an empty name, then
    // an empty link. None of them may touch the table.
    dialog.changeLink().click();
    selectRow(0);
    fill(1, QString(), QStringLiteral("/neu"));
    dialog.changeLink().click();
    fill(1, QStringLiteral("Neu"), QString());
    dialog.changeLink().click();
    EXPECT_EQ(readFavourites(table()), before);
}

TEST_F(FavouritesDialogTest, RemoveAsksAndOnlyOkDeletes) {
    selectRow(0);
    // Abort on the confirmation must leave both rows.
    prompts.answer(Answer::Abort);
    dialog.removeLink().click();
    EXPECT_EQ(readFavourites(table()).size(), 2U);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].text, QStringLiteral("Der markierte Eintrag wird gelöscht."));
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    // Exactly one message, an information box with OK and Abort.
    EXPECT_EQ(prompts.messages()[0].buttons, Buttons::OkAbort);

    selectRow(0);
    prompts.answer(Answer::Ok);
    dialog.removeLink().click();
    // Row 0 was Player, number 2, so its link is gone and only Suche is still listed.
    EXPECT_EQ(linkOf(table(), 2), QString());
    ASSERT_EQ(dialog.list().topLevelItemCount(), 1);
    EXPECT_EQ(row(0)[1], QStringLiteral("Suche"));
}

TEST_F(FavouritesDialogTest, DoubleClickIntoThePathChoosesAFile) {
    // The scripted chooser returns this path for the next file request.
    prompts.chooseFile(QStringLiteral("/opt/Meine Programme/player"));
    QTest::mouseDClick(&dialog.linkField(), Qt::LeftButton);
    ASSERT_EQ(prompts.fileRequests().size(), 1U);
    EXPECT_EQ(prompts.fileRequests()[0].title, QStringLiteral("Datei suchen"));
    // The filter is passed as pipe-separated description and pattern pairs.
    EXPECT_EQ(prompts.fileRequests()[0].filter,
              QStringLiteral("Programme (*.exe)|*.exe|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(dialog.linkField().text(), QStringLiteral("/opt/Meine Programme/player"));

    // A cancelled choice must leave the field as it was.
    prompts.chooseFile(std::nullopt);
    QTest::mouseDClick(&dialog.linkField(), Qt::LeftButton);
    EXPECT_EQ(dialog.linkField().text(), QStringLiteral("/opt/Meine Programme/player"));
}

TEST_F(FavouritesDialogTest, SchliessenClosesTheDialog) {
    dialog.closeLink().click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
