/*
 * Drives the main window's collection list, started through MainWindowFixture on a three-medium
 * collection shown as Alien, Heat and Matrix by title. The tests cover formatted and aligned
 * cells, row colours and header sorting, which is saved to the SORTBY and SORTORDER settings when
 * the window closes. They also cover the delayed search with its column chooser, type-ahead, and
 * the selection handler that held keys detach, as well as Enter and double-click actions and
 * deleting media with confirmation or cancellation. The fixture helpers find widgets by object
 * name, read the model column by column, and run the search directly instead of waiting out its
 * timer.
 */
#include "collectionlist.h"
#include "collectionsearch.h"
#include "detailview.h"
#include "infopanel.h"
#include "lentlist.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "testoutput.h"
#include "whenmodalopens.h"
#include "whenprogressruns.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class CollectionListTest : public MainWindowFixture {
protected:
    CollectionList& list() { return program->mainWindow()->collectionList(); }
    QLineEdit& searchBox() { return child<QLineEdit>(*program->mainWindow(), "searchEdit"); }
    QComboBox& chooser() { return child<QComboBox>(*program->mainWindow(), "columnChooser"); }
    QString countText() { return child<QLabel>(*program->mainWindow(), "countPanel").text(); }

    // Reads the display text of every model row in the given column, in the current order. Column
    // 1 holds the title and column 0 holds the medium's nummer, as the refresh test shows.
    QStringList column(int index) {
        QStringList texts;
        for (int row = 0; row < list().model()->rowCount(); ++row) {
            texts.append(list().model()->index(row, index).data().toString());
        }
        return texts;
    }
    QStringList titles() { return column(1); }

    // The search starts at section 1, so column 0 can never be clicked through this helper. The
    // click lands 5 pixels inside the matching section at half the header's height. FAIL() returns
    // only from this helper, so the calling test keeps running.
    void clickHeader(const QString& caption) {
        QHeaderView& header = *list().header();
        for (int section = 1; section < header.count(); ++section) {
            if (list().model()->headerData(section, Qt::Horizontal).toString() == caption) {
                QTest::mouseClick(
                    header.viewport(), Qt::LeftButton, {},
                    QPoint(header.sectionViewportPosition(section) + 5, header.height() / 2));
                return;
            }
        }
        FAIL() << "no column " << caption.toStdString();
    }

    // Types into the search box and lets the search delay run out.
    void search(const QString& text) {
        searchBox().setFocus();
        QTest::keyClicks(&searchBox(), text);
        QTimer& timer = program->mainWindow()->search().keyTimer();
        // The key timer must have started with its 400 ms delay; runSearch is then called at once
        // so the test does not have to wait.
        ASSERT_TRUE(timer.isActive());
        ASSERT_EQ(timer.interval(), 400);
        program->mainWindow()->search().runSearch();
    }

    // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so the
    // signal is emitted by hand to run the window's reaction to a choice.
    void choose(const QString& caption) {
        const int index = chooser().findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        chooser().setCurrentIndex(index);
        Q_EMIT chooser().activated(index);
    }
};

// Clearing medium 3's laufzeit empties the second row, so medium 3 is Heat in title order. Column
// 6 (Spieldauer) is centred, and column 7, the last one, is right aligned through the Nummer rule
// in columnAlignment.
TEST_F(CollectionListTest, ShowsFormattedAlignedCells) {
    setMediumField(collectionPath, 3, QStringLiteral("laufzeit"), QString());
    startShown();
    EXPECT_EQ(column(6), (QStringList{"117 min.", "", "131 min."}));
    const QAbstractItemModel& model = *list().model();
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
              (Qt::AlignLeft | Qt::AlignVCenter).toInt());
    EXPECT_EQ(model.index(0, 6).data(Qt::TextAlignmentRole).toInt(),
              (Qt::AlignHCenter | Qt::AlignVCenter).toInt());
    EXPECT_EQ(model.index(0, 7).data(Qt::TextAlignmentRole).toInt(),
              (Qt::AlignRight | Qt::AlignVCenter).toInt());
}

// Alien, medium 2 and first by title, is lent and takes the lent colour. The other rows get their
// own alternating colours.
TEST_F(CollectionListTest, LentRowsHaveTheirColourOthersAlternate) {
    MainWindow& window = startShown();
    ASSERT_EQ(titles(), (QStringList{"Alien", "Heat", "Matrix"}));
    ASSERT_TRUE(window.lentList().contains(QStringLiteral("2")));
    const auto background = [this](int row) {
        return list().model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(background(0), QColor(196, 200, 225));
    EXPECT_EQ(background(1), QColor(255, 255, 255));
    EXPECT_EQ(background(2), QColor(255, 251, 240));
}

// The search text is set but never run, and the header click clears it. With no stored order the
// first click sorts descending and the second ascending, and on close the caption and "ASC" are
// written to the settings.
TEST_F(CollectionListTest, FirstHeaderClickWithoutStoredOrderSortsDescending) {
    startShown();
    searchBox().setText(QStringLiteral("x"));
    clickHeader(QStringLiteral("Regie"));
    EXPECT_EQ(column(3), (QStringList{"Wachowski", "Scott", "Mann"}));
    EXPECT_TRUE(searchBox().text().isEmpty());
    EXPECT_EQ(list().header()->sortIndicatorSection(), 3);
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(QStringLiteral("Regie"));
    EXPECT_EQ(column(3), (QStringList{"Mann", "Scott", "Wachowski"}));
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("Regie"));
    EXPECT_EQ(setting("SORTORDER"), QStringLiteral("ASC"));
}

// A stored visiblenr DESC order puts Matrix first, with the sort indicator on section 7. After
// that, the first Regie click sorts ascending, unlike the descending first click when no order is
// stored.
TEST_F(CollectionListTest, StoredOrderThenTwoClicksThenTitle) {
    setSetting("SORTBY", QStringLiteral("visiblenr"));
    setSetting("SORTORDER", QStringLiteral("DESC"));
    startShown();
    EXPECT_EQ(titles(), (QStringList{"Matrix", "Heat", "Alien"}));
    EXPECT_EQ(list().header()->sortIndicatorSection(), 7);
    clickHeader(QStringLiteral("Regie"));
    EXPECT_EQ(column(3), (QStringList{"Mann", "Scott", "Wachowski"}));
    clickHeader(QStringLiteral("Regie"));
    EXPECT_EQ(column(3), (QStringList{"Wachowski", "Scott", "Mann"}));
    clickHeader(QStringLiteral("Titel"));
    EXPECT_EQ(titles(), (QStringList{"Alien", "Heat", "Matrix"}));
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("Titel"));
    EXPECT_EQ(setting("SORTORDER"), QStringLiteral("ASC"));
}

// Medium 1, Matrix, gets "  Zora". Sorting uses the trimmed cast, so the descending first click
// gives Zora, Carl, Bert, which is Matrix, Heat, Alien, instead of placing the blank-led value at
// the other end.
TEST_F(CollectionListTest, CastIsSortedWithoutItsLeadingBlanks) {
    setMediumField(collectionPath, 1, QStringLiteral("darsteller"), QStringLiteral("  Zora"));
    setMediumField(collectionPath, 2, QStringLiteral("darsteller"), QStringLiteral("Bert"));
    setMediumField(collectionPath, 3, QStringLiteral("darsteller"), QStringLiteral("Carl"));
    startShown();
    clickHeader(QStringLiteral("Darsteller"));
    EXPECT_EQ(titles(), (QStringList{"Matrix", "Heat", "Alien"}));
    clickHeader(QStringLiteral("Darsteller"));
    EXPECT_EQ(titles(), (QStringList{"Alien", "Heat", "Matrix"}));
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("Darsteller"));
}

// Settings that cannot be used leave the title order in place, and closing replaces them with
// "titel" and "ASC".
TEST_F(CollectionListTest, GarbageSortSettingsKeepTheTitleOrder) {
    setSetting("SORTBY", QStringLiteral("titel; drop table haupt"));
    setSetting("SORTORDER", QStringLiteral("%'\""));
    startShown();
    EXPECT_EQ(titles(), (QStringList{"Alien", "Heat", "Matrix"}));
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("titel"));
    EXPECT_EQ(setting("SORTORDER"), QStringLiteral("ASC"));
}

// A search over all columns ignores case: "mann" matches the title DER MANN and Heat through its
// director. Choosing Regie clears the box and brings all three rows back. The count panel always
// reports the filtered number of rows.
TEST_F(CollectionListTest, SearchInAllColumnsAndInTheChosenOne) {
    setMediumField(collectionPath, 1, QStringLiteral("titel"), QStringLiteral("DER MANN"));
    startShown();
    search(QStringLiteral("mann"));
    EXPECT_EQ(titles(), (QStringList{"DER MANN", "Heat"}));
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 2 Filme vorhanden"));

    choose(QStringLiteral("Regie"));
    EXPECT_TRUE(searchBox().text().isEmpty());
    EXPECT_EQ(titles().size(), 3);
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 3 Filme vorhanden"));
    search(QStringLiteral("MANN"));
    EXPECT_EQ(titles(), (QStringList{"Heat"}));
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 1 Filme vorhanden"));
}

// Backspace shows every row again at once and restarts the timer. When the timer's search runs,
// the remaining "hea" filters the list down to Heat again.
TEST_F(CollectionListTest, DeletingCharactersBringsTheRowsBackAndFiltersAgain) {
    MainWindow& window = startShown();
    search(QStringLiteral("heat"));
    ASSERT_EQ(titles(), (QStringList{"Heat"}));
    QTest::keyClick(&searchBox(), Qt::Key_Backspace);
    EXPECT_EQ(titles(), (QStringList{"Alien", "Heat", "Matrix"}));
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 3 Filme vorhanden"));
    ASSERT_TRUE(window.search().keyTimer().isActive());
    window.search().runSearch();
    EXPECT_EQ(titles(), (QStringList{"Heat"}));
    // Reloading registers no numbers: the numbers in use stay as the full build left them.
    EXPECT_EQ(window.visibleNumbers().count(), 3);
}

// The characters % and brackets must be matched as plain text. After each probe the box is cleared
// and "Alle" is chosen, so every pattern starts from the full list with all columns searched.
TEST_F(CollectionListTest, SpecialCharactersAreSearchedLiterally) {
    setMediumField(collectionPath, 3, QStringLiteral("titel"), QStringLiteral("100% [Heat]"));
    startShown();
    search(QStringLiteral("%"));
    EXPECT_EQ(titles(), (QStringList{"100% [Heat]"}));
    child<QAbstractButton>(*program->mainWindow(), "clearSearchButton").click();
    EXPECT_TRUE(searchBox().text().isEmpty());
    EXPECT_EQ(titles().size(), 3);
    for (const char* text : {".*", "[]", "'", "\"", "\\", "`", "_"}) {
        search(QString::fromUtf8(text));
        EXPECT_TRUE(titles().isEmpty()) << text;
        EXPECT_EQ(countText(), QStringLiteral("Datenbank: 0 Filme vorhanden"));
        searchBox().clear();
        choose(QStringLiteral("Alle"));
    }
}

// Medium 3 becomes "mad max", which sorts between Alien and Matrix because case is ignored. "MA"
// matches it case-insensitively as the first title with that prefix. Adding "t" extends the word
// to "mat", which is Matrix in row 2. keyClicks presses and releases each key, so two keys give
// two handler runs.
TEST_F(CollectionListTest, TypeAheadJumpsToTheFirstTitleAndRunsTheHandlerOnRelease) {
    setMediumField(collectionPath, 3, QStringLiteral("titel"), QStringLiteral("mad max"));
    startShown();
    ASSERT_EQ(titles(), (QStringList{"Alien", "mad max", "Matrix"}));
    list().setFocus();
    QSignalSpy handler(&list(), &CollectionList::selectItem);
    QTest::keyClicks(&list(), QStringLiteral("MA"));
    EXPECT_EQ(list().selectedRowNumbers(), std::vector<int>{1});
    // Once per released key, never while a key is down.
    ASSERT_EQ(handler.count(), 2);
    EXPECT_EQ(handler.last().at(0).toInt(), 1);
    EXPECT_EQ(list().keyResetTimer().interval(), 600);
    ASSERT_TRUE(list().keyResetTimer().isActive());
    QTest::keyClicks(&list(), QStringLiteral("t"));
    EXPECT_EQ(list().selectedRowNumbers(), std::vector<int>{2});
    // After the pause a new word starts.
    list().resetTypeAhead();
    EXPECT_TRUE(list().typeAhead().buffer().isEmpty());
    QTest::keyClicks(&list(), QStringLiteral("a"));
    EXPECT_EQ(list().selectedRowNumbers(), std::vector<int>{0});
}

// Two presses with no release move the selection two rows, from row 0 to row 2, with the handler
// detached. The single release then reports only the final row.
TEST_F(CollectionListTest, HeldKeysDetachTheSelectionHandlerUntilReleased) {
    startShown();
    list().setFocus();
    selectRows({0});
    QSignalSpy handler(&list(), &CollectionList::selectItem);
    QTest::keyPress(&list(), Qt::Key_Down);
    QTest::keyPress(&list(), Qt::Key_Down);
    EXPECT_EQ(list().selectedRowNumbers(), std::vector<int>{2});
    EXPECT_EQ(handler.count(), 0);
    EXPECT_FALSE(list().isSelectionHandlerAttached());
    QTest::keyRelease(&list(), Qt::Key_Down);
    ASSERT_EQ(handler.count(), 1);
    EXPECT_EQ(handler.last().at(0).toInt(), 2);
    EXPECT_TRUE(list().isSelectionHandlerAttached());

    // Attached, the handler follows every change of the selection.
    selectRows({1});
    EXPECT_EQ(handler.last().at(0).toInt(), 1);
}

// While Ctrl+Alt is held, Ctrl+Alt+H neither moves the selection nor feeds the type-ahead buffer.
// Releasing the key ends the held state, and so does pressing Shift on top of it.
TEST_F(CollectionListTest, CtrlAltIsHeldUntilCtrlIsReleased) {
    startShown();
    list().setFocus();
    selectRows({0});
    QTest::keyPress(&list(), Qt::Key_Alt, Qt::ControlModifier);
    EXPECT_TRUE(list().isCtrlAltHeld());
    QTest::keyPress(&list(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(list().selectedRowNumbers(), std::vector<int>{0});
    EXPECT_TRUE(list().typeAhead().buffer().isEmpty());
    QTest::keyRelease(&list(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(list().isCtrlAltHeld());
    QTest::keyPress(&list(), Qt::Key_Alt, Qt::ControlModifier);
    QTest::keyPress(&list(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(list().isCtrlAltHeld());
}

// A held Down detaches the handler. Both a mouse click and leaving the list with Ctrl+S attach it
// again, and leaving also emits focusLeft once.
TEST_F(CollectionListTest, ClicksAndLeavingTheListAttachTheHandler) {
    startShown();
    list().setFocus();
    QTest::keyPress(&list(), Qt::Key_Down);
    ASSERT_FALSE(list().isSelectionHandlerAttached());
    QSignalSpy handler(&list(), &CollectionList::selectItem);
    const QRect second = list().visualRect(list().model()->index(1, 1));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(list().isSelectionHandlerAttached());
    ASSERT_GE(handler.count(), 1);
    EXPECT_EQ(handler.last().at(0).toInt(), 1);

    QTest::keyPress(&list(), Qt::Key_Down);
    ASSERT_FALSE(list().isSelectionHandlerAttached());
    QSignalSpy left(&list(), &CollectionList::focusLeft);
    QTest::keyClick(&list(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(searchBox().hasFocus());
    EXPECT_TRUE(list().isSelectionHandlerAttached());
    EXPECT_EQ(left.count(), 1);
}

// Return with nothing selected triggers the new-medium action, which is enabled here first. With a
// row selected, Return and a double-click each trigger the detail action, and both detail views
// are counted and rejected.
TEST_F(CollectionListTest, EnterOpensTheDetailViewOrANewMedium) {
    MainWindow& window = startShown();
    auto& detail = child<QAction>(window, "detailViewAction");
    auto& newMedium = child<QAction>(window, "newMediumAction");
    newMedium.setEnabled(true);
    QSignalSpy detailRuns(&detail, &QAction::triggered);
    QSignalSpy newRuns(&newMedium, &QAction::triggered);
    list().setFocus();
    list().clearSelection();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(newRuns.count(), 1);
    selectRows({1});
    // The detail view opens in front of the list; it is closed as soon as it is there.
    int detailViews = 0;
    // Arms the handler that rejects the modal detail view. It is armed before each Return and
    // before each double-click.
    const auto closeDetailView = [&detailViews] {
        whenModalOpens<DetailView>([&detailViews](DetailView& view) {
            ++detailViews;
            view.reject();
        });
    };
    closeDetailView();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(detailRuns.count(), 1);
    closeDetailView();
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {},
                       list().visualRect(list().model()->index(1, 1)).center());
    EXPECT_EQ(detailRuns.count(), 2);
    EXPECT_EQ(detailViews, 2);
}

// Visible numbers are Alien 1, Heat 2 and Matrix 3. Deleting DER MANN (medium 1) and Heat (medium
// 3) leaves only visible number 1, so the next free number is 2. Both deleted media lose their
// rows in haupt, sprachen and untertitel, while medium 2 keeps its one main row and its two track
// rows in each of the other tables.
TEST_F(CollectionListTest, DeletesTheSelectedMediaOfAFilteredListWithTheirTracks) {
    setMediumField(collectionPath, 1, QStringLiteral("titel"), QStringLiteral("DER MANN"));
    for (const int nummer : {1, 2, 3}) {
        addTracks(collectionPath, nummer, 2);
    }
    MainWindow& window = startShown();
    search(QStringLiteral("mann"));
    ASSERT_EQ(titles(), (QStringList{"DER MANN", "Heat"}));
    list().selectAll();
    prompts.answer(Answer::Ok);
    QTest::keyClick(&list(), Qt::Key_E, Qt::ControlModifier);

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(prompts.messages()[0].buttons, Buttons::OkAbort);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die markierten Filme werden unwiderruflich gelöscht."));
    EXPECT_TRUE(titles().isEmpty());
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 0 Filme vorhanden"));
    EXPECT_EQ(window.visibleNumbers().getnextfreenumber(), 2);
    for (const char* table : {"haupt", "sprachen", "untertitel"}) {
        EXPECT_EQ(rowsOfMedium(collectionPath, QString::fromLatin1(table), 1), 0) << table;
        EXPECT_EQ(rowsOfMedium(collectionPath, QString::fromLatin1(table), 3), 0) << table;
    }
    EXPECT_EQ(rowsOfMedium(collectionPath, QStringLiteral("haupt"), 2), 1);
    EXPECT_EQ(rowsOfMedium(collectionPath, QStringLiteral("sprachen"), 2), 2);
    EXPECT_EQ(rowsOfMedium(collectionPath, QStringLiteral("untertitel"), 2), 2);

    child<QAbstractButton>(window, "clearSearchButton").click();
    EXPECT_EQ(titles(), (QStringList{"Alien"}));
}

// Deleting through the removeMediaLink button with one row selected uses the singular warning.
// Removing lent Alien also empties the lent list.
TEST_F(CollectionListTest, DeletingOneLentMediumAsksInTheSingularAndEndsTheLoan) {
    MainWindow& window = startShown();
    selectRows({0});
    prompts.answer(Answer::Ok);
    child<QAbstractButton>(window, "removeMediaLink").click();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Der markierte Film wird unwiderruflich gelöscht."));
    EXPECT_EQ(titles(), (QStringList{"Heat", "Matrix"}));
    EXPECT_TRUE(window.lentList().entries().empty());
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 2 Filme vorhanden"));
}

// The info panel's texts, with whether they show.
QStringList panelTexts(MainWindow& window) {
    QStringList texts;
    for (const QLabel* label : child<InfoPanel>(window, "InfoPanel").findChildren<QLabel*>()) {
        // Each entry is the label's object name, then '=' if the label is visible or '~' if it is
        // hidden, then its text, so a change in visibility also shows up as a difference.
        texts << label->objectName() + (label->isVisible() ? u'=' : u'~') + label->text();
    }
    return texts;
}

// Row 2 is selected and the handler is run, so the info panel shows Matrix. Row 0 is then added
// straight through the selection model, which leaves the panel unchanged. The file bytes, titles,
// count, loans, next number and panel texts are snapshotted, and the progress callback records its
// label and button and then cancels. Every snapshot, and the selection {0, 2}, must come back
// unchanged, with no override cursor left behind.
TEST_F(CollectionListTest, CancellingTheDeletionLeavesTheCollectionAndTheWindowAsTheyWere) {
    for (const int nummer : {1, 2, 3}) {
        addTracks(collectionPath, nummer, 2);
    }
    MainWindow& window = startShown();
    selectRows({2});
    list().runSelectionHandler();
    list().selectionModel()->select(list().model()->index(0, 1),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QByteArray file = fileBytes(collectionPath);
    const QStringList shownTitles = titles();
    const QString count = countText();
    const std::vector<LentList::Entry> lent = window.lentList().entries();
    const int nextNumber = window.visibleNumbers().getnextfreenumber();
    const QStringList panel = panelTexts(window);
    // Matrix, the third row, has the visible number 3.
    ASSERT_TRUE(panel.contains(QStringLiteral("titleHeading=Infos zur DVD #3")));

    QString text;
    QString button;
    bool stepShown = false;
    whenProgressRuns(window, [&](QProgressDialog& box) {
        text = box.labelText();
        stepShown = box.value() == box.maximum();
        auto* cancel = box.findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        button = cancel->text();
        cancel->click();
    });
    prompts.answer(Answer::Ok);
    child<QAction>(window, "removeMediaAction").trigger();

    EXPECT_EQ(text, QStringLiteral("Die Filme werden gelöscht ..."));
    EXPECT_EQ(button, QStringLiteral("Abbrechen"));
    // The three media are one step, done when the box is first asked.
    EXPECT_TRUE(stepShown);
    EXPECT_EQ(fileBytes(collectionPath), file);
    EXPECT_EQ(titles(), shownTitles);
    EXPECT_EQ(list().selectedRowNumbers(), (std::vector<int>{0, 2}));
    EXPECT_EQ(countText(), count);
    EXPECT_EQ(window.lentList().entries(), lent);
    EXPECT_EQ(window.visibleNumbers().getnextfreenumber(), nextNumber);
    EXPECT_EQ(panelTexts(window), panel);
    // The warning only: cancelling is no error.
    EXPECT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no selection, the remove action shows no prompt at all. Abort on the warning keeps all
// three rows and medium 1's main row.
TEST_F(CollectionListTest, AbortOrNoSelectionDeletesNothing) {
    MainWindow& window = startShown();
    list().clearSelection();
    child<QAction>(window, "removeMediaAction").trigger();
    EXPECT_TRUE(prompts.messages().empty());
    selectRows({0, 2});
    prompts.answer(Answer::Abort);
    child<QAction>(window, "removeMediaAction").trigger();
    EXPECT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(titles().size(), 3);
    EXPECT_EQ(rowsOfMedium(collectionPath, QStringLiteral("haupt"), 1), 1);
}

// Keys are sent to the window handle, so they are routed as a real key press would be. Plain
// Delete and Delete with the keypad modifier both remove, but Shift+Delete does nothing. The OK
// run deletes rows 0 and 2, which are Alien (medium 2) and Matrix (medium 1), leaving Heat. With
// focus in the search box, Delete edits the text and no third prompt appears.
TEST_F(CollectionListTest, DelInTheListRemovesTheSelectedMediaAsEntfernenDoes) {
    MainWindow& window = startShown();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy removal(&child<QAction>(window, "removeMediaAction"), &QAction::triggered);
    list().setFocus();
    selectRows({0, 2});
    prompts.answer(Answer::Abort);
    // As the user types it: the key arrives at the window and goes to the list.
    QTest::keyClick(window.windowHandle(), Qt::Key_Delete);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(prompts.messages()[0].buttons, Buttons::OkAbort);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die markierten Filme werden unwiderruflich gelöscht."));
    EXPECT_EQ(titles().size(), 3);
    EXPECT_EQ(removal.count(), 1);

    // Del with a modifier is no removal.
    QTest::keyClick(window.windowHandle(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(prompts.messages().size(), 1U);

    prompts.answer(Answer::Ok);
    QTest::keyClick(window.windowHandle(), Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_EQ(titles(), (QStringList{"Heat"}));
    EXPECT_EQ(rowsOfMedium(collectionPath, QStringLiteral("haupt"), 1), 0);
    EXPECT_EQ(rowsOfMedium(collectionPath, QStringLiteral("haupt"), 2), 0);
    EXPECT_EQ(countText(), QStringLiteral("Datenbank: 1 Filme vorhanden"));

    // In the search box Del deletes a character, nothing else.
    searchBox().setText(QStringLiteral("Heat"));
    searchBox().setFocus();
    searchBox().setCursorPosition(0);
    selectRows({0});
    QTest::keyClick(window.windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(searchBox().text(), QStringLiteral("eat"));
    EXPECT_EQ(prompts.messages().size(), 2U);
    EXPECT_EQ(titles(), (QStringList{"Heat"}));
}

// refreshRow rereads only medium 3, Heat, in row 1: the new title, laufzeit and visiblenr appear
// while column 0 keeps its nummer 3. The handler runs once for that row. An unknown number such as
// 99 changes nothing and does not run the handler. Closing stores the default "titel" as SORTBY.
TEST_F(CollectionListTest, RebuildRefreshesOneRowAndRunsTheHandler) {
    MainWindow& window = startShown();
    setMediumField(collectionPath, 3, QStringLiteral("titel"), QStringLiteral("Heat (1995)"));
    setMediumField(collectionPath, 3, QStringLiteral("laufzeit"), QStringLiteral("171"));
    setMediumField(collectionPath, 3, QStringLiteral("visiblenr"), 12);
    QSignalSpy handler(&list(), &CollectionList::selectItem);
    window.refreshRow(3);
    EXPECT_EQ(titles(), (QStringList{"Alien", "Heat (1995)", "Matrix"}));
    EXPECT_EQ(column(6).value(1), QStringLiteral("171 min."));
    EXPECT_EQ(column(7).value(1), QStringLiteral("12"));
    EXPECT_EQ(column(0).value(1), QStringLiteral("3"));
    ASSERT_EQ(handler.count(), 1);
    EXPECT_EQ(handler.last().at(0).toInt(), 1);
    window.refreshRow(99);
    EXPECT_EQ(handler.count(), 1);
    closeWindow();
    EXPECT_EQ(setting("SORTBY"), QStringLiteral("titel"));
}

}  // namespace
