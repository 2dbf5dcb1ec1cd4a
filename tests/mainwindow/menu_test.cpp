/*
 * Checks the main window's menus against fixed tables: each menu's title and entry captions in
 * order, the menu bar's titles and their Alt letters, which commands are enabled right after
 * start, the task links' captions, the two checkable options and the shortcuts shown beside
 * entries. Every test starts the program through the fixture on its three-media collection and
 * finds menus, actions and links by object name with child<>.
 */
#include "collectionlist.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using MainMenuTest = MainWindowFixture;

// Pairs a widget's object name with the caption it must show; the task-link test uses it.
struct Entry {
    const char* objectName;
    const char* caption;
};

// Every menu with its entries in order; separators are left out.
struct MenuCase {
    // Looked up with child<QMenu>, and also used as the trace label when a check on this menu
    // fails.
    const char* objectName;
    // Compared with its & marker kept, so &Datei must match exactly; listMenu expects an empty
    // title.
    const char* title;
    std::vector<const char*> entries;
};

// Collects the action texts in order and skips separators, so the expected lists never mention
// them; a submenu counts as an entry under its title, which is why Extras lists Optionen and
// Optionen lists Vorgaben.
QStringList entryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// Decoded as UTF-8 because the literals hold umlauts such as Hinzufügen, which Latin-1 decoding
// would garble.
QStringList expectedTexts(const std::vector<const char*>& entries) {
    QStringList texts;
    for (const char* entry : entries) {
        texts.append(QString::fromUtf8(entry));
    }
    return texts;
}

TEST_F(MainMenuTest, MenusHoldTheirCommandsInOrder) {
    // Entry captions carry no & here, so an entry with a mnemonic marker would fail the check,
    // while titles are compared with theirs.
    const MenuCase menus[] = {
        {"fileMenu",
         "&Datei",
         {"Leere Datenbank erstellen", "Datenbank sichern", "Programm beenden"}},
        {"moviesMenu", "&Movies", {"Neu hinzufügen", "Bearbeiten", "Entfernen"}},
        {"lendingMenu", "&Verleih", {"Verleihen", "Retourniert", "Übersicht"}},
        {"exportMenu", "&Export", {"Excel-Datei", "HTML-Datei"}},
        {"favouritesMenu", "&Favoriten", {"Verwalten"}},
        {"wishListMenu", "&Wunschliste", {"Meine DVD Wunschliste"}},
        {"extrasMenu",
         "E&xtras",
         {"Ansicht einrichten", "Datenbank wechseln", "Neuen Cover-Ordner festlegen", "Optionen"}},
        {"optionsMenu",
         "Optionen",
         {"Diskomat", "Erweiterter Druckmodus", "Vorgaben", "MovieDB", "Datenbank aufräumen",
          "Datenbank aktualisieren"}},
        {"presetsMenu", "Vorgaben", {"Genres"}},
        {"movieDbMenu", "MovieDB", {"Erweiterte Darsteller-Infos", "Proxy-Setup"}},
        {"helpMenu", "&?", {"Homepage", "Forum", "Kontakt", "Updates", "Info zum Programm"}},
        {"listMenu", "", {"Videos", "Detailansicht", "Verleih"}},
        {"listVideosMenu", "Videos", {"Hinzufügen", "Bearbeiten", "Entfernen", "Drucken"}},
        {"listLendingMenu", "Verleih", {"Verleihen", "Retourniert"}},
    };
    MainWindow& window = start();
    for (const MenuCase& menuCase : menus) {
        // Names the failing menu in the output, since one test checks all fourteen menus in a
        // loop.
        SCOPED_TRACE(menuCase.objectName);
        const auto& menu = child<QMenu>(window, menuCase.objectName);
        EXPECT_EQ(menu.title(), QString::fromUtf8(menuCase.title));
        EXPECT_EQ(entryTexts(menu), expectedTexts(menuCase.entries));
    }
    QStringList barTitles;
    // Only the eight top-level menus sit on the bar; the Optionen, Vorgaben, list and other
    // submenus checked above are absent from this list.
    for (const QAction* action : window.menuBar()->actions()) {
        barTitles.append(action->text());
    }
    EXPECT_EQ(barTitles, (QStringList{"&Datei", "&Movies", "&Verleih", "&Export", "&Favoriten",
                                      "&Wunschliste", "E&xtras", "&?"}));
}

// Every title of the menu bar opens its menu with Alt and its own letter, in the bar's order; the
// title shows and reads as the German title, the letter only underlined.
TEST_F(MainMenuTest, AltAndTheTitlesLetterOpensEachMenu) {
    // title is the caption without its &, key is the letter pressed with Alt, and menu is the
    // object name of the menu that must then open.
    struct TitleCase {
        const char* title;
        Qt::Key key;
        const char* menu;
    };
    const TitleCase titles[] = {
        {"Datei", Qt::Key_D, "fileMenu"},           {"Movies", Qt::Key_M, "moviesMenu"},
        {"Verleih", Qt::Key_V, "lendingMenu"},      {"Export", Qt::Key_E, "exportMenu"},
        {"Favoriten", Qt::Key_F, "favouritesMenu"}, {"Wunschliste", Qt::Key_W, "wishListMenu"},
        {"Extras", Qt::Key_X, "extrasMenu"},        {"?", Qt::Key_Question, "helpMenu"},
    };
    MainWindow& window = startShown();
    // The Alt letters act through the active window, so the test stops here if the window never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenuBar& bar = *window.menuBar();
    QAccessibleInterface* barAccess = QAccessible::queryAccessibleInterface(&bar);
    // The table is read by bar position below, so the counts must match first, or titles[index]
    // would run past its end.
    ASSERT_EQ(bar.actions().size(), static_cast<qsizetype>(std::size(titles)));
    for (int index = 0; index < bar.actions().size(); ++index) {
        const TitleCase& title = titles[index];
        SCOPED_TRACE(title.title);
        const QAction& action = *bar.actions().at(index);
        QString shown = action.text();
        // remove() changes the local copy, not the action: &Datei becomes Datei.
        EXPECT_EQ(shown.remove(QLatin1Char('&')), QString::fromUtf8(title.title));
        // The accessible name of the bar item at the same index must also lack the & marker.
        EXPECT_EQ(barAccess->child(index)->text(QAccessible::Name), QString::fromUtf8(title.title));
        // mnemonic() reads the letter after the &, so E&xtras must yield Alt+X.
        EXPECT_EQ(QKeySequence::mnemonic(action.text()), QKeySequence(Qt::ALT | title.key));

        auto& menu = child<QMenu>(window, title.menu);
        // Focus goes back to the list each round, so every key press starts from the same widget
        // and not from the menu just closed.
        window.collectionList().setFocus();
        // Sent to the window handle, the way a real key press arrives, so the menu bar's own
        // handling sees it.
        QTest::keyClick(window.windowHandle(), title.key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
        menu.close();
        // Waits until no popup is left before the next letter, so the next Alt press reaches the
        // bar and not a menu that is still open.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

TEST_F(MainMenuTest, OnlyWorkingCommandsAreOffered) {
    MainWindow& window = start();
    for (const char* name : {"createEmptyDatabaseAction",
                             "quitAction",
                             "diskomatAction",
                             "extendedCastInfosAction",
                             "upgradeDatabaseAction",
                             "removeMediaAction",
                             "viewSetupAction",
                             "newMediumAction",
                             "listAddMediumAction",
                             "detailViewAction",
                             "genrePresetsAction",
                             "editMediumAction",
                             "lendingOverviewAction",
                             "backupDatabaseAction",
                             "switchDatabaseAction",
                             "newCoverFolderAction",
                             "compactDatabaseAction",
                             "proxySetupAction",
                             "updatesAction",
                             "wishListAction",
                             "excelExportAction",
                             "manageFavouritesAction",
                             "htmlExportAction",
                             "printListAction",
                             "homepageAction",
                             "forumAction",
                             "contactAction",
                             "aboutAction",
                             "expertPrintingAction"}) {
        // The name goes into the failure message, because these 29 checks run in one loop and
        // would not otherwise say which action failed.
        EXPECT_TRUE(child<QAction>(window, name).isEnabled()) << name;
    }
    // These six list and lending commands are expected to start disabled.
    for (const char* name : {"lendAction", "takeBackAction", "listEditMediumAction",
                             "listRemoveMediaAction", "listLendAction", "listTakeBackAction"}) {
        EXPECT_FALSE(child<QAction>(window, name).isEnabled()) << name;
    }
    // The links are looked up as plain widgets, since only their enabled state matters here; the
    // editing and removing links stay enabled even though the list's own edit and remove entries
    // are not.
    for (const char* name : {"printLink", "newMediumLink", "editMediumLink", "removeMediaLink"}) {
        EXPECT_TRUE(child<QWidget>(window, name).isEnabled()) << name;
    }
}

TEST_F(MainMenuTest, TaskLinksCarryTheirCaptions) {
    MainWindow& window = start();
    for (const Entry& link :
         {Entry{"newMediumLink", "Neu hinzufügen"}, Entry{"editMediumLink", "Bearbeiten"},
          Entry{"removeMediaLink", "Entfernen"}, Entry{"printLink", "Drucken"}}) {
        // Looked up as buttons, so text() is the caption the user sees; UTF-8 decoding keeps the ü
        // of Neu hinzufügen.
        EXPECT_EQ(child<QAbstractButton>(window, link.objectName).text(),
                  QString::fromUtf8(link.caption));
    }
}

TEST_F(MainMenuTest, DiskomatIsACheckedOptionWithItsHint) {
    MainWindow& window = start();
    auto& diskomat = child<QAction>(window, "diskomatAction");
    EXPECT_TRUE(diskomat.isCheckable());
    // The option starts checked, and the trigger below unchecks it, so triggering flips the state
    // rather than only setting it.
    EXPECT_TRUE(diskomat.isChecked());
    const QString hint = QStringLiteral(
        "Aktivieren Sie \"DVD Check\" (grünes Häkchen) um bei Einlegen einer DVD automatisch zur "
        "Eingabemaske zu gelangen");
    // The same hint is expected in the status bar and in the tooltip.
    EXPECT_EQ(diskomat.statusTip(), hint);
    EXPECT_EQ(diskomat.toolTip(), hint);
    diskomat.trigger();
    EXPECT_FALSE(diskomat.isChecked());
}

TEST_F(MainMenuTest, ExtendedCastInfosToggleOnEachClick) {
    MainWindow& window = start();
    auto& option = child<QAction>(window, "extendedCastInfosAction");
    EXPECT_TRUE(option.isCheckable());
    EXPECT_FALSE(option.isChecked());
    option.trigger();
    EXPECT_TRUE(option.isChecked());
    option.trigger();
    // Two triggers in a row bring the option back to unchecked, so each click flips it.
    EXPECT_FALSE(option.isChecked());
}

TEST_F(MainMenuTest, MenuEntriesShowTheMainWindowsKeys) {
    MainWindow& window = start();
    for (const auto& [name, key] :
         {std::pair{"newMediumAction", "Ctrl+N"}, std::pair{"editMediumAction", "Ctrl+B"},
          std::pair{"removeMediaAction", "Ctrl+E"}, std::pair{"detailViewAction", "Ctrl+I"},
          std::pair{"printListAction", "Ctrl+D"}}) {
        // QKeySequence values are compared, not their strings, so the check does not depend on how
        // the shortcut text is written.
        EXPECT_EQ(child<QAction>(window, name).shortcut(), QKeySequence(QString::fromLatin1(key)))
            << name;
    }
}

}  // namespace
