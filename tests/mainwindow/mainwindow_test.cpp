/*
 * Tests the main window as a whole: the first display, the placement row restored from and written
 * to the collection, layout and sort settings, keyboard commands, focus and accessibility, and
 * some collection commands. Each test starts the window through the fixture, either shown or only
 * built, and finds widgets by object name. Closing the window writes the placement and settings.
 * Expectations about stored values therefore come after closeWindow or after the program is reset.
 */
#include "mainwindow.h"
#include "adddialog.h"
#include "collectionlist.h"
#include "mainwindowfixture.h"
#include "printoptionsdialog.h"
#include "storedstate.h"
#include "taskbox.h"
#include "testoutput.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <string_view>

namespace {

using MainWindowTest = MainWindowFixture;

// Reads one column's display texts from the list model in row order.
QStringList columnTexts(MainWindow& window, int column) {
    QAbstractItemModel& model = *window.collectionList().model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.index(row, column).data().toString());
    }
    return texts;
}

// Reads the horizontal caption of every model column, hidden ones included.
QStringList headerCaptions(MainWindow& window) {
    QAbstractItemModel& model = *window.collectionList().model();
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column) {
        captions.append(model.headerData(column, Qt::Horizontal).toString());
    }
    return captions;
}

// Column 0 holds an internal number and is hidden. Rows come in title order, while column 7 shows
// the visible numbers 1 to 3, so the next free number is 4. The column chooser holds "Alle" and
// the seven shown captions.
TEST_F(MainWindowTest, FirstDisplayBuildsTheFullList) {
    MainWindow& window = startShown();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelluvo"));
    EXPECT_EQ(headerCaptions(window), (QStringList{"keines", "Titel", "Darsteller", "Regie",
                                                   "Musik", "Genre", "Spieldauer", "Nummer"}));
    EXPECT_TRUE(window.collectionList().isColumnHidden(0));
    EXPECT_EQ(columnTexts(window, 0), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(columnTexts(window, 1), (QStringList{"Alien", "Heat", "Matrix"}));
    EXPECT_EQ(columnTexts(window, 6), (QStringList{"117 min.", "170 min.", "131 min."}));
    EXPECT_EQ(columnTexts(window, 7), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(window.visibleNumbers().getnextfreenumber(), 4);

    const auto& count = child<QLabel>(window, "countPanel");
    EXPECT_EQ(count.text(), QStringLiteral("Datenbank: 3 Filme vorhanden"));
    const auto& chooser = child<QComboBox>(window, "columnChooser");
    ASSERT_EQ(chooser.count(), 8);
    EXPECT_EQ(chooser.currentText(), QStringLiteral("Alle"));
    EXPECT_EQ(chooser.itemText(7), QStringLiteral("Nummer"));
    EXPECT_TRUE(child<TaskBox>(window, "lendingBox").isCollapsed());
    EXPECT_EQ(QApplication::focusWidget(), &window.collectionList());
}

TEST_F(MainWindowTest, LoadsTheLentList) {
    MainWindow& window = start();
    ASSERT_EQ(window.lentList().entries().size(), 1U);
    EXPECT_EQ(window.lentList().entries()[0].nummer, QStringLiteral("2"));
    EXPECT_EQ(window.lentList().entries()[0].borrower, QStringLiteral("Anna"));
}

// The count and state panels together take the window width less 250 pixels, both at the start and
// after a resize to 1300.
TEST_F(MainWindowTest, ColumnWidthsAndPanelsFollowTheDesign) {
    MainWindow& window = startShown();
    EXPECT_EQ(window.collectionList().columnWidth(1), 250);
    EXPECT_EQ(window.collectionList().columnWidth(7), 60);
    EXPECT_EQ(child<QWidget>(window, "taskColumn").width(), 185);
    EXPECT_EQ(child<QWidget>(window, "detailsColumn").width(), 259);
    const auto& count = child<QLabel>(window, "countPanel");
    const auto& middle = child<QLabel>(window, "statePanel");
    EXPECT_GE(count.width(), 184);
    EXPECT_GE(count.width(), count.sizeHint().width());
    EXPECT_EQ(count.width() + middle.width(), window.width() - 250);
    window.resize(1300, 700);
    EXPECT_EQ(count.width() + middle.width(), 1300 - 250);
}

TEST_F(MainWindowTest, RestoresThePlacementOfTheCollection) {
    // A PrgRow is x, y, width, height and a maximised mark, as the expectations in this file show.
    replacePrgRows(collectionPath, {{30, 40, 1000, 700, 0}});
    MainWindow& window = start();
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    EXPECT_EQ(window.size(), QSize(1000, 700));
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
}

// A negative stored position is raised to 0 on both axes.
TEST_F(MainWindowTest, NegativePositionStartsAtTheEdge) {
    replacePrgRows(collectionPath, {{-8, -30, 1000, 700, 0}});
    EXPECT_EQ(start().pos(), QPoint(0, 0));
}

TEST_F(MainWindowTest, StoredFullScreenMaximises) {
    replacePrgRows(collectionPath, {{30, 40, 1000, 700, 1}});
    EXPECT_TRUE(start().windowState().testFlag(Qt::WindowMaximized));
}

// With no stored row, the window is centred at its design size of 992 by 643. The position is
// clamped at 0 and written back once the program is gone. On a 1600 by 1200 screen that is 800 -
// 496 = 304 and 600 - 321 = 279.
TEST_F(MainWindowTest, EmptyPlacementTableStartsCentredAndGetsItsRow) {
    replacePrgRows(collectionPath, {});
    MainWindow& window = start();
    const QSize desktop = QGuiApplication::primaryScreen()->geometry().size();
    const PrgRow expected{desktop.width() / 2 - 992 / 2, desktop.height() / 2 - 643 / 2, 992, 643,
                          0};
    EXPECT_EQ(window.pos(), QPoint(std::max(0, expected.x), std::max(0, expected.y)));
    EXPECT_EQ(window.size(), QSize(992, 643));
    // Resetting the program ends it, and ending it writes the placement row.
    program.reset();
    EXPECT_EQ(readPrgRows(collectionPath), std::vector<PrgRow>{expected});
}

// 643 is the minimum height. A stored 400 and a resize to 500 both end at 643, while 700 is kept.
TEST_F(MainWindowTest, HeightBelowTheMinimumSnapsBack) {
    replacePrgRows(collectionPath, {{10, 10, 1000, 400, 0}});
    MainWindow& window = startShown();
    EXPECT_EQ(window.height(), 643);
    window.resize(900, 500);
    EXPECT_EQ(window.height(), 643);
    window.resize(900, 700);
    EXPECT_EQ(window.height(), 700);
}

// A stored placement and the rectangle the window must take on the test screen.
struct FitCase {
    const char* name;
    PrgRow stored;
    QRect shown;
};

// Gives each parameterised case its name in gtest output.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowFitTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<FitCase> {};

// The tests' screen is 1600 x 1200 with nothing taken off.
TEST_P(MainWindowFitTest, StartsWhollyOnTheScreen) {
    // Guards the premise of every case below; on another screen the expected rectangles would not
    // hold.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1600, 1200));
    replacePrgRows(collectionPath, {GetParam().stored});
    MainWindow& window = start();
    EXPECT_EQ(QRect(window.pos(), window.size()), GetParam().shown);
}

// A window 1000 wide stored at x 1200 is moved to 600, so that it ends at 1600. One larger than
// the screen is cut to the screen and put at the origin. One only too wide keeps its y.
INSTANTIATE_TEST_SUITE_P(
    Placements, MainWindowFitTest,
    ::testing::Values(
        // Stored at a scale factor of 2 and started at 1.
        FitCase{"LargerThanTheScreen", {300, 200, 3120, 2000, 0}, {0, 0, 1600, 1200}},
        FitCase{"OverTheRightAndBottomEdges", {1200, 1000, 1000, 700, 0}, {600, 500, 1000, 700}},
        FitCase{"OnlyTooWide", {30, 40, 2000, 700, 0}, {0, 40, 1600, 700}}),
    [](const ::testing::TestParamInfo<FitCase>& tested) { return std::string(tested.param.name); });

// Panels are named by the text they show and described by their role. The chooser's name is its
// label, and its value is the current choice.
TEST_F(MainWindowTest, ScreenReadersHearWhatThePanelsShowAndWhatTheFieldsAre) {
    MainWindow& window = startShown();
    // Returns an empty string when no accessible interface exists, so the expectation fails
    // instead of dereferencing null.
    const auto name = [](QWidget& widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    };
    const auto description = [](QWidget& widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
    };
    auto& count = child<QLabel>(window, "countPanel");
    EXPECT_EQ(name(count), QStringLiteral("Datenbank: 3 Filme vorhanden"));
    EXPECT_EQ(description(count), QStringLiteral("Anzahl der Filme"));
    auto& notice = child<QLabel>(window, "noticePanel");
    EXPECT_EQ(name(notice), QStringLiteral("Zelluvo – Ihre Filmsammlung"));
    EXPECT_EQ(description(notice), QStringLiteral("Hinweis"));

    auto& chooser = child<QComboBox>(window, "columnChooser");
    EXPECT_EQ(name(chooser), QStringLiteral("suchen in"));
    QAccessibleInterface* chooserAccessible = QAccessible::queryAccessibleInterface(&chooser);
    ASSERT_NE(chooserAccessible, nullptr);
    EXPECT_EQ(chooserAccessible->text(QAccessible::Value), QStringLiteral("Alle"));
    EXPECT_EQ(name(child<QLineEdit>(window, "searchEdit")), QStringLiteral("Suchbegriff"));
}

// Closing writes exactly one placement row with the current geometry.
TEST_F(MainWindowTest, ClosingStoresPositionAndSize) {
    MainWindow& window = startShown();
    window.move(50, 60);
    window.resize(1024, 700);
    closeWindow();
    EXPECT_EQ(readPrgRows(collectionPath), (std::vector<PrgRow>{{50, 60, 1024, 700, 0}}));
}

// When maximised, the previously stored geometry is kept and only the mark becomes 1.
TEST_F(MainWindowTest, MaximisedCloseStoresOnlyTheMark) {
    replacePrgRows(collectionPath, {{30, 40, 1000, 700, 0}});
    MainWindow& window = startShown();
    window.showMaximized();
    ASSERT_TRUE(window.isMaximized());
    closeWindow();
    EXPECT_EQ(readPrgRows(collectionPath), (std::vector<PrgRow>{{30, 40, 1000, 700, 1}}));
}

// Column order and widths are stored as comma-ended lists of the shown columns, with the changed
// column 2 at 222. Triggering the two options turns the disc check off and the extended cast infos
// on. The default sort is titel ascending.
TEST_F(MainWindowTest, ClosingStoresLayoutOptionsAndSortOrder) {
    MainWindow& window = startShown();
    window.collectionList().setColumnWidth(2, 222);
    child<QAction>(window, "diskomatAction").trigger();
    child<QAction>(window, "extendedCastInfosAction").trigger();
    closeWindow();
    EXPECT_EQ(setting("Ansicht_Sort"),
              QStringLiteral("Titel,Darsteller,Regie,Musik,Genre,Spieldauer,Nummer,"));
    EXPECT_EQ(setting("Ansicht_Size"), QStringLiteral("250,222,140,150,100,80,60,"));
    EXPECT_EQ(setting("DVDCHECK"), QStringLiteral("0"));
    EXPECT_EQ(setting("EXT_ACT_INFOS"), QStringLiteral("1"));
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("titel"));
    EXPECT_EQ(setting("SORTORDER"), QStringLiteral("ASC"));
}

TEST_F(MainWindowTest, StoredOptionsAreRestored) {
    setSetting("DVDCHECK", QStringLiteral("0"));
    setSetting("EXT_ACT_INFOS", QStringLiteral("1"));
    MainWindow& window = start();
    EXPECT_FALSE(child<QAction>(window, "diskomatAction").isChecked());
    EXPECT_TRUE(child<QAction>(window, "extendedCastInfosAction").isChecked());
}

// A stored sort on a shown column orders the list descending and is stored unchanged on close.
TEST_F(MainWindowTest, StoredSortOrderOfAShownColumnOrdersTheList) {
    setSetting("SORTBY", QStringLiteral("visiblenr"));
    setSetting("SORTORDER", QStringLiteral("DESC"));
    MainWindow& window = startShown();
    EXPECT_EQ(columnTexts(window, 1), (QStringList{"Matrix", "Heat", "Alien"}));
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("visiblenr"));
    EXPECT_EQ(setting("SORTORDER"), QStringLiteral("DESC"));
}

// A sort on a column that is not shown is dropped: titles stay ascending, and titel ASC is stored
// on close.
TEST_F(MainWindowTest, SortOrderOfAHiddenColumnKeepsTheTitleOrder) {
    setSetting("SORTBY", QStringLiteral("Produzent"));
    setSetting("SORTORDER", QStringLiteral("DESC"));
    MainWindow& window = startShown();
    EXPECT_EQ(columnTexts(window, 1), (QStringList{"Alien", "Heat", "Matrix"}));
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("titel"));
    EXPECT_EQ(setting("SORTORDER"), QStringLiteral("ASC"));
}

// Empty, unknown and repeated entries are dropped from the stored column list, leaving Titel and
// Regie. The stored widths do not fit, so each column gets 150, and both lists are written back in
// that clean form.
TEST_F(MainWindowTest, GarbageLayoutGivesASaneListAndConsistentSettings) {
    setSetting("Ansicht_Sort", QStringLiteral(",Titel,,Bogus,titel,Regie"));
    setSetting("Ansicht_Size", QStringLiteral("9,x,5"));
    MainWindow& window = startShown();
    EXPECT_EQ(headerCaptions(window), (QStringList{"keine", "Titel", "Regie"}));
    EXPECT_EQ(columnTexts(window, 2), (QStringList{"Scott", "Mann", "Wachowski"}));
    closeWindow();
    EXPECT_EQ(setting("Ansicht_Sort"), QStringLiteral("Titel,Regie,"));
    EXPECT_EQ(setting("Ansicht_Size"), QStringLiteral("150,150,"));
}

// Ctrl+S moves from the list to the search box, and from the search box or the chooser back to the
// list. With Shift added it does nothing.
TEST_F(MainWindowTest, CtrlSMovesTheFocusBetweenListAndSearchBox) {
    MainWindow& window = startShown();
    auto& list = window.collectionList();
    auto& search = child<QLineEdit>(window, "searchEdit");
    auto& chooser = child<QComboBox>(window, "columnChooser");
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(search.hasFocus());
    QTest::keyClick(&search, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(list.hasFocus());
    chooser.setFocus();
    QTest::keyClick(&chooser, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(list.hasFocus());
    QTest::keyClick(&list, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(list.hasFocus());
}

// A disabled command ignores its key, and an enabled one runs once. Shift or Alt added runs
// nothing.
TEST_F(MainWindowTest, KeysRunOnlyOfferedCommandsAndOnlyWithTheirExactModifiers) {
    MainWindow& window = startShown();
    auto& edit = child<QAction>(window, "editMediumAction");
    edit.setEnabled(false);
    QSignalSpy triggered(&edit, &QAction::triggered);
    auto& search = child<QLineEdit>(window, "searchEdit");
    search.setFocus();
    search.setText(QStringLiteral("Alien"));
    search.setCursorPosition(0);

    QTest::keyClick(&search, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 0);

    edit.setEnabled(true);
    QTest::keyClick(&search, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    // The main window had the key before the search box could move its cursor.
    EXPECT_EQ(search.cursorPosition(), 0);
    QTest::keyClick(&search, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&search, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(triggered.count(), 1);
}

// "Drucken" opens the modal print options; they are closed again once they are in front.
void closePrintOptionsWhenOpen(std::string_view command) {
    // Only the print command opens a modal dialog; the closing handler is set up before the key
    // that opens it.
    if (command == "printListAction") {
        whenModalOpens<PrintOptionsDialog>([](PrintOptionsDialog& dialog) { dialog.reject(); });
    }
}

// For each key, the disabled pass must trigger nothing and the enabled pass exactly once, with the
// key sent to the list.
TEST_F(MainWindowTest, CommandKeysReachTheirCommands) {
    MainWindow& window = startShown();
    for (const auto& [key, name] :
         {std::pair{Qt::Key_B, "editMediumAction"}, std::pair{Qt::Key_I, "detailViewAction"},
          std::pair{Qt::Key_D, "printListAction"}}) {
        auto& command = child<QAction>(window, name);
        command.setEnabled(false);
        QSignalSpy triggered(&command, &QAction::triggered);
        QTest::keyClick(&window.collectionList(), key, Qt::ControlModifier);
        EXPECT_EQ(triggered.count(), 0) << name;
        command.setEnabled(true);
        closePrintOptionsWhenOpen(name);
        QTest::keyClick(&window.collectionList(), key, Qt::ControlModifier);
        EXPECT_EQ(triggered.count(), 1) << name;
    }
}

// With the search box or the chooser focused, each command key sent to the window runs its command
// once. The key must leave the search text and its cursor untouched.
TEST_F(MainWindowTest, CommandKeysTypedInATextFieldRunTheCommandAndNeverReachTheField) {
    MainWindow& window = startShown();
    window.collectionList().clearSelection();
    auto& search = child<QLineEdit>(window, "searchEdit");
    auto& chooser = child<QComboBox>(window, "columnChooser");
    search.setText(QStringLiteral("Alien"));
    for (QWidget* field : std::initializer_list<QWidget*>{&search, &chooser}) {
        for (const auto& [key, name] :
             {std::pair{Qt::Key_N, "newMediumAction"}, std::pair{Qt::Key_B, "editMediumAction"},
              std::pair{Qt::Key_E, "removeMediaAction"}, std::pair{Qt::Key_I, "detailViewAction"},
              std::pair{Qt::Key_D, "printListAction"}}) {
            auto& command = child<QAction>(window, name);
            command.setEnabled(true);
            QSignalSpy triggered(&command, &QAction::triggered);
            field->setFocus();
            // Set each round, so a key that reached the box would show as a moved cursor.
            search.setCursorPosition(2);
            closePrintOptionsWhenOpen(name);

            // As the user types it: the key arrives at the window, which hands it on.
            QTest::keyClick(window.windowHandle(), key, Qt::ControlModifier);

            EXPECT_EQ(triggered.count(), 1) << name << " in " << field->objectName().toStdString();
            EXPECT_EQ(search.text(), QStringLiteral("Alien"));
            EXPECT_EQ(search.cursorPosition(), 2) << name;
            // Ctrl+N opened the add dialog in front of the main window.
            window.addDialog().hide();
            // The main window must be active again before the next key is sent to it.
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
    }
    // Ctrl+Alt+A is kept for looking for discs; typing it never puts an "a" into the field.
    search.setFocus();
    // Ctrl+Alt+A is consumed. Alt+A alone does type, putting "a" at cursor position 2.
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(search.text(), QStringLiteral("Alien"));
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(search.text(), QStringLiteral("Alaien"));
}

// The link's enabled state follows the action, and clicking the link triggers the action.
TEST_F(MainWindowTest, TaskLinksFollowTheirCommands) {
    MainWindow& window = startShown();
    auto& link = child<QAbstractButton>(window, "editMediumLink");
    auto& command = child<QAction>(window, "editMediumAction");
    command.setEnabled(false);
    EXPECT_FALSE(link.isEnabled());
    command.setEnabled(true);
    EXPECT_TRUE(link.isEnabled());
    QSignalSpy triggered(&command, &QAction::triggered);
    link.click();
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(MainWindowTest, ClearButtonEmptiesTheSearchBox) {
    MainWindow& window = startShown();
    auto& search = child<QLineEdit>(window, "searchEdit");
    search.setText(QStringLiteral("Heat"));
    child<QAbstractButton>(window, "clearSearchButton").click();
    EXPECT_TRUE(search.text().isEmpty());
}

// Walks the focus chain from the list until it comes round again, at most 200 steps so a broken
// chain cannot loop forever. It collects the visible, enabled, tab-reachable controls on the way.
TEST_F(MainWindowTest, EveryControlIsReachableByTabAndNamed) {
    MainWindow& window = startShown();
    QStringList reached;
    QWidget* current = &window.collectionList();
    for (int step = 0; step < 200; ++step) {
        current = current->nextInFocusChain();
        if (current == &window.collectionList()) {
            break;
        }
        if (current->isVisibleTo(&window) && current->isEnabled() &&
            (current->focusPolicy() & Qt::TabFocus) != 0) {
            reached.append(current->objectName());
        }
    }
    for (const char* name : {"searchEdit", "clearSearchButton", "columnChooser"}) {
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    }
    // Every visible tab-focusable widget needs a button text or an accessible name, and its
    // accessible interface must give a non-empty name. For a combo box that name must differ from
    // its value.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) == 0 || !widget->isVisibleTo(&window)) {
            continue;
        }
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool hasText = button != nullptr && !button->text().isEmpty();
        EXPECT_TRUE(hasText || !widget->accessibleName().isEmpty())
            << widget->metaObject()->className() << ' ' << widget->objectName().toStdString();
        // Screen readers hear what a control is; a field's value is not its name.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
        if (qobject_cast<QComboBox*>(widget) != nullptr) {
            EXPECT_NE(name, accessible->text(QAccessible::Value))
                << widget->objectName().toStdString();
        }
    }
}

// The clear button's tooltip and accessible name carry the same hint.
TEST_F(MainWindowTest, ClearButtonCarriesItsHint) {
    MainWindow& window = start();
    const auto& clear = child<QAbstractButton>(window, "clearSearchButton");
    EXPECT_EQ(clear.toolTip(), QStringLiteral("Eingabe löschen"));
    EXPECT_EQ(clear.accessibleName(), QStringLiteral("Eingabe löschen"));
}

// After closing, the new file holds one placement row at 15, 48 in the design size.
TEST_F(MainWindowTest, CreatesAnEmptyCollection) {
    MainWindow& window = startShown();
    const QString created = folder.filePath(QStringLiteral("neu.mdb"));
    prompts.chooseFile(created);
    prompts.answer(Answer::Ok);
    child<QAction>(window, "createEmptyDatabaseAction").trigger();
    EXPECT_TRUE(QFileInfo::exists(created));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die Datenbank neu.mdb wurde erfolgreich erstellt."));
    closeWindow();
    EXPECT_EQ(readPrgRows(created), (std::vector<PrgRow>{{15, 48, 992, 643, 0}}));
}

// After upgrading, the list and the lent list are loaded again, with the same three media and one
// loan.
TEST_F(MainWindowTest, UpgradesTheCollectionAndListsItAgain) {
    MainWindow& window = startShown();
    prompts.answer(Answer::Ok);
    child<QAction>(window, "upgradeDatabaseAction").trigger();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die Aktualisierung wurde durchgeführt. Das "
                             "Datenbankformat entspricht der aktuellsten Version."));
    EXPECT_EQ(window.collectionList().model()->rowCount(), 3);
    EXPECT_EQ(window.lentList().entries().size(), 1U);
}

// Quit hides the window and stores like a close: the moved x and the default sort.
TEST_F(MainWindowTest, QuitClosesTheWindowAndSaves) {
    MainWindow& window = startShown();
    window.move(70, 80);
    child<QAction>(window, "quitAction").trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(readPrgRows(collectionPath)[0].x, 70);
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("titel"));
}

}  // namespace
