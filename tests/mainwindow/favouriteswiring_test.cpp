/*
 * Tests that the favourites strips, the help menu and the favourites dialog are wired to the
 * windows and to the fixture's browser, which records each address it is asked to open in
 * `browser.opened`. SetUp writes one web link per window number into the collection before any
 * test starts the program, and each link holds the `%TITEL%` placeholder. The first test shows
 * that window number 0 belongs to the main window and number 1 to the add dialog. Clicking an
 * entry replaces the placeholder with the selected row's title, or with nothing when no title is
 * known.
 */
#include "aboutbox.h"
#include "adddialog.h"
#include "collectionlist.h"
#include "database.h"
#include "favouritesdialog.h"
#include "favouritesstrip.h"
#include "hoverlink.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "onlineservices.h"
#include "whenmodalopens.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class FavouritesWiringTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The rows go straight into the collection file before `start()` is called, so the strips
        // are built from them when the windows are created.
        Database database;
        database.open(collectionPath);
        const auto add = [&](const char* window, int nummer, const QString& name,
                             const QString& link) {
            // Only the window number, the entry number, the name and the link are bound; every row
            // gets the same `WEBLINK` symbol.
            database.execSQL(
                u"insert into favoriten (FormularNummer, Nummer, Name, Pfad, Symbol) "
                u"values (?, ?, ?, ?, 'WEBLINK')"_s,
                {QString::fromLatin1(window), nummer, name, link});
        };
        add("0", 1, u"Filmsuche"_s, u"http://search.example/find?q=%TITEL%"_s);
        add("1", 2, u"Neu-Suche"_s, u"http://search.example/neu?q=%TITEL%"_s);
        add("2", 3, u"Bearbeiten-Suche"_s, u"http://search.example/edit?q=%TITEL%"_s);
        // Closed here, so the program's own connection is the only one open on the file while the
        // test runs.
        database.close();
    }

    // Captions come back in the order in which the strip holds its entries, so comparing lists
    // also checks their order.
    static QStringList captions(const FavouritesStrip& strip) {
        QStringList texts;
        for (const HoverLink* entry : strip.entries()) {
            texts.append(entry->text());
        }
        return texts;
    }

    // Column 1 of the row is selected with `ClearAndSelect | Rows`, so the whole row becomes the
    // only selection.
    static void selectRow(MainWindow& window, int row) {
        CollectionList& list = window.collectionList();
        list.selectionModel()->select(
            list.model()->index(row, 1),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
};

TEST_F(FavouritesWiringTest, StartUpShowsTheMainWindowsFavouritesAndTheAddDialogItsOwn) {
    MainWindow& window = start();
    EXPECT_EQ(captions(window.favourites()), QStringList{u"Filmsuche"_s});
    child<QAction>(window, "newMediumAction").trigger();
    EXPECT_EQ(captions(window.addDialog().favourites()), QStringList{u"Neu-Suche"_s});
    window.addDialog().close();
}

// The first click comes before any row is selected, and the placeholder becomes empty (`q=`).
// `rowOfNummer(2)` finds the row of medium 2 wherever the sort order puts it, and its title then
// fills the second address.
TEST_F(FavouritesWiringTest, TheTitleOfTheSelectedRowReplacesThePlaceholder) {
    MainWindow& window = startShown();
    HoverLink& entry = *window.favourites().entries().at(0);
    entry.click();
    const int alien = window.collectionList().collectionModel().rowOfNummer(2);
    selectRow(window, alien);
    entry.click();
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(u"http://search.example/find?q="_s),
                                           QUrl(u"http://search.example/find?q=Alien"_s)}));
}

// The list shows only the `Regie` column at width 150, so a row is selected but no title can be
// read from it, and the placeholder is dropped.
TEST_F(FavouritesWiringTest, WithoutTheTitleColumnThePlaceholderIsRemoved) {
    setSetting("Ansicht_Sort", u"Regie,"_s);
    setSetting("Ansicht_Size", u"150,"_s);
    MainWindow& window = startShown();
    selectRow(window, 0);
    // This makes sure a row really is selected, so the empty query comes from the missing column
    // and not from an empty selection.
    ASSERT_GE(window.collectionList().firstSelectedRow(), 0);
    window.favourites().entries().at(0)->click();
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(u"http://search.example/find?q="_s)});
}

// The handler is registered before the trigger because the dialog runs modally inside `trigger()`.
// It notes where the dialog sat, adds a program link and closes the dialog. The strip is then
// expected to be built again with the new entry placed before the existing one.
TEST_F(FavouritesWiringTest, ManagingFavouritesRebuildsTheStripAfterwards) {
    MainWindow& window = startShown();
    QPoint centre;
    whenModalOpens<FavouritesDialog>([&](FavouritesDialog& dialog) {
        centre = dialog.geometry().center();
        dialog.nameField().setText(u"Abspielen"_s);
        dialog.linkField().setText(u"/usr/bin/player"_s);
        dialog.addLink().click();
        dialog.closeLink().click();
    });
    child<QAction>(window, "manageFavouritesAction").trigger();
    // Within the rounding of two centres and a frame.
    EXPECT_LE((centre - window.geometry().center()).manhattanLength(), 4);
    EXPECT_EQ(captions(window.favourites()), (QStringList{u"Abspielen"_s, u"Filmsuche"_s}));
}

// The three web actions should open the maker's page, its forum page and a mail address, in that
// order. The about box is handled modally the same way as the favourites dialog.
TEST_F(FavouritesWiringTest, TheHelpMenuOpensTheMakersPagesAndTheAboutBox) {
    MainWindow& window = start();
    for (const char* name : {"homepageAction", "forumAction", "contactAction"}) {
        child<QAction>(window, name).trigger();
    }
    // The maker's address is read from the program's online services, so the test follows whatever
    // address they hold.
    const QString maker = program->onlineServices()->addresses().maker;
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl(maker), QUrl(maker + u"/deutsch/forum.htm"_s),
                                           QUrl(u"mailto:kontakt@zelluvo.example"_s)}));
    QString caption;
    whenModalOpens<AboutBox>([&](AboutBox& box) {
        caption = box.windowTitle();
        box.closeButton().click();
    });
    child<QAction>(window, "aboutAction").trigger();
    EXPECT_EQ(caption, u"Information"_s);
}

}  // namespace
