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

struct Entry {
    const char* objectName;
    const char* caption;
};

// Every menu with its entries in order; separators are left out.
struct MenuCase {
    const char* objectName;
    const char* title;
    std::vector<const char*> entries;
};

QStringList entryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    return texts;
}

QStringList expectedTexts(const std::vector<const char*>& entries) {
    QStringList texts;
    for (const char* entry : entries) {
        texts.append(QString::fromUtf8(entry));
    }
    return texts;
}

TEST_F(MainMenuTest, MenusHoldTheirCommandsInOrder) {
    const MenuCase menus[] = {
        {"Datei1",
         "&Datei",
         {"Leere Datenbank erstellen", "Datenbank sichern", "Programm beenden"}},
        {"Movies1", "&Movies", {"Neu hinzufügen", "Bearbeiten", "Entfernen"}},
        {"Verleih2", "&Verleih", {"Verleihen", "Retourniert", "Übersicht"}},
        {"Export1", "&Export", {"Excel-Datei", "HTML-Datei"}},
        {"Favoriten1", "&Favoriten", {"Verwalten"}},
        {"Wunschliste1", "&Wunschliste", {"Meine DVD Wunschliste"}},
        {"Extras1",
         "E&xtras",
         {"Ansicht einrichten", "Datenbank wechseln", "Neuen Cover-Ordner festlegen", "Optionen"}},
        {"Optionen1",
         "Optionen",
         {"Diskomat", "Erweiterter Druckmodus", "Vorgaben", "MovieDB", "Datenbank aufräumen",
          "Datenbank aktualisieren"}},
        {"Vorgaben1", "Vorgaben", {"Genres"}},
        {"MovieDB1", "MovieDB", {"Erweiterte Darsteller-Infos", "Proxy-Setup"}},
        {"Hilfe1", "&?", {"Homepage", "Forum", "Kontakt", "Updates", "Info zum Programm"}},
        {"PopupMenu1", "", {"Videos", "Detailansicht", "Verleih"}},
        {"Videos1", "Videos", {"Hinzufügen", "Bearbeiten", "Entfernen", "Drucken"}},
        {"Verleih1", "Verleih", {"Verleihen", "Retourniert"}},
    };
    MainWindow& window = start();
    for (const MenuCase& menuCase : menus) {
        SCOPED_TRACE(menuCase.objectName);
        const auto& menu = child<QMenu>(window, menuCase.objectName);
        EXPECT_EQ(menu.title(), QString::fromUtf8(menuCase.title));
        EXPECT_EQ(entryTexts(menu), expectedTexts(menuCase.entries));
    }
    QStringList barTitles;
    for (const QAction* action : window.menuBar()->actions()) {
        barTitles.append(action->text());
    }
    EXPECT_EQ(barTitles, (QStringList{"&Datei", "&Movies", "&Verleih", "&Export", "&Favoriten",
                                      "&Wunschliste", "E&xtras", "&?"}));
}

// Every title of the menu bar opens its menu with Alt and its own letter, in the bar's order; the
// title shows and reads as the German title, the letter only underlined.
TEST_F(MainMenuTest, AltAndTheTitlesLetterOpensEachMenu) {
    struct TitleCase {
        const char* title;
        Qt::Key key;
        const char* menu;
    };
    const TitleCase titles[] = {
        {"Datei", Qt::Key_D, "Datei1"},         {"Movies", Qt::Key_M, "Movies1"},
        {"Verleih", Qt::Key_V, "Verleih2"},     {"Export", Qt::Key_E, "Export1"},
        {"Favoriten", Qt::Key_F, "Favoriten1"}, {"Wunschliste", Qt::Key_W, "Wunschliste1"},
        {"Extras", Qt::Key_X, "Extras1"},       {"?", Qt::Key_Question, "Hilfe1"},
    };
    MainWindow& window = startShown();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenuBar& bar = *window.menuBar();
    QAccessibleInterface* barAccess = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_EQ(bar.actions().size(), static_cast<qsizetype>(std::size(titles)));
    for (int index = 0; index < bar.actions().size(); ++index) {
        const TitleCase& title = titles[index];
        SCOPED_TRACE(title.title);
        const QAction& action = *bar.actions().at(index);
        QString shown = action.text();
        EXPECT_EQ(shown.remove(QLatin1Char('&')), QString::fromUtf8(title.title));
        EXPECT_EQ(barAccess->child(index)->text(QAccessible::Name), QString::fromUtf8(title.title));
        EXPECT_EQ(QKeySequence::mnemonic(action.text()), QKeySequence(Qt::ALT | title.key));

        auto& menu = child<QMenu>(window, title.menu);
        window.collectionList().setFocus();
        QTest::keyClick(window.windowHandle(), title.key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
        menu.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

TEST_F(MainMenuTest, OnlyWorkingCommandsAreOffered) {
    MainWindow& window = start();
    for (const char* name : {"LeereDatenbankerstellen1",
                             "Programmbeenden1",
                             "DVDCheck1",
                             "ErweiterteDarstellerInfos1",
                             "Datenbankaktualisieren1",
                             "Entfernen1",
                             "Ansichtndern1",
                             "Neuhinzufgen1",
                             "Hinzufgen1",
                             "Detailansicht1",
                             "Genres1",
                             "Bearbeiten1",
                             "bersicht1",
                             "Datenbanksichern1",
                             "DatenbankOrdner2",
                             "GlobalerCoverOrdner1",
                             "Datenbankaufrumen1",
                             "ProxySetup1",
                             "Updates1",
                             "MeineDVDWunschliste1",
                             "ExcelDatei1",
                             "Verwalten1",
                             "HTMLDatei1",
                             "Drucken1",
                             "Homepage1",
                             "Forum1",
                             "Kontakt1",
                             "InfozumProgramm1",
                             "Expertendruckmodus1"}) {
        EXPECT_TRUE(child<QAction>(window, name).isEnabled()) << name;
    }
    for (const char* name : {"Verleihen1", "Retourniert1", "Bearbeiten2", "Entfernen2",
                             "Verleihen2", "Retourniert2"}) {
        EXPECT_FALSE(child<QAction>(window, name).isEnabled()) << name;
    }
    for (const char* name : {"XPHoverLabel1", "XPHoverLabel3", "XPHoverLabel4", "XPHoverLabel5"}) {
        EXPECT_TRUE(child<QWidget>(window, name).isEnabled()) << name;
    }
}

TEST_F(MainMenuTest, TaskLinksCarryTheirCaptions) {
    MainWindow& window = start();
    for (const Entry& link :
         {Entry{"XPHoverLabel3", "Neu hinzufügen"}, Entry{"XPHoverLabel4", "Bearbeiten"},
          Entry{"XPHoverLabel5", "Entfernen"}, Entry{"XPHoverLabel1", "Drucken"}}) {
        EXPECT_EQ(child<QAbstractButton>(window, link.objectName).text(),
                  QString::fromUtf8(link.caption));
    }
}

TEST_F(MainMenuTest, DiskomatIsACheckedOptionWithItsHint) {
    MainWindow& window = start();
    auto& diskomat = child<QAction>(window, "DVDCheck1");
    EXPECT_TRUE(diskomat.isCheckable());
    EXPECT_TRUE(diskomat.isChecked());
    const QString hint = QStringLiteral(
        "Aktivieren Sie \"DVD Check\" (grünes Häkchen) um bei Einlegen einer DVD automatisch zur "
        "Eingabemaske zu gelangen");
    EXPECT_EQ(diskomat.statusTip(), hint);
    EXPECT_EQ(diskomat.toolTip(), hint);
    diskomat.trigger();
    EXPECT_FALSE(diskomat.isChecked());
}

TEST_F(MainMenuTest, ExtendedCastInfosToggleOnEachClick) {
    MainWindow& window = start();
    auto& option = child<QAction>(window, "ErweiterteDarstellerInfos1");
    EXPECT_TRUE(option.isCheckable());
    EXPECT_FALSE(option.isChecked());
    option.trigger();
    EXPECT_TRUE(option.isChecked());
    option.trigger();
    EXPECT_FALSE(option.isChecked());
}

TEST_F(MainMenuTest, MenuEntriesShowTheMainWindowsKeys) {
    MainWindow& window = start();
    for (const auto& [name, key] :
         {std::pair{"Neuhinzufgen1", "Ctrl+N"}, std::pair{"Bearbeiten1", "Ctrl+B"},
          std::pair{"Entfernen1", "Ctrl+E"}, std::pair{"Detailansicht1", "Ctrl+I"},
          std::pair{"Drucken1", "Ctrl+D"}}) {
        EXPECT_EQ(child<QAction>(window, name).shortcut(), QKeySequence(QString::fromLatin1(key)))
            << name;
    }
}

}  // namespace
