/*
 * Tests lending media and taking them back through the "Verleih" menu, the list's context menu,
 * the lending dialog and the lending overview. The helpers read the state that a loan touches: the
 * collection file, the list's rows and row colours, the lent list and the info panel's lending
 * box. `Snapshot` bundles all of these so that the cancel tests can require that nothing changed.
 * In the fixture's collection, medium 2 is lent and sits in row 0, with media 3 and 1 in rows 1
 * and 2. `LendingOverviewTest` lends medium 1 as well.
 */
#include "collectionlist.h"
#include "collectionmodel.h"
#include "database.h"
#include "infopanel.h"
#include "lendingcommands.h"
#include "lendingdialog.h"
#include "lendingoverview.h"
#include "lentlist.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "rowcolours.h"
#include "table.h"
#include "taskbox.h"
#include "testoutput.h"

#include "fixedclock.h"

#include "storedstate.h"
#include "whenmodalopens.h"
#include "whenprogressruns.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <set>

namespace {

// The name a screen reader would announce. The Tab-order checks pair it with the object name.
QString accessibleName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

// A medium that is not lent: "Nein" and empty borrower, date and remark.
const StoredLoan kNotLent{QStringLiteral("Nein"), {}, {}, {}};

// The list shows the title, the number and the four lending columns.
const QString kLendingColumns =
    QStringLiteral("Titel,Nummer,Verliehen,Verliehen an,Verleihdatum,Verleihkommentar,");
// Widths for the six columns above, in the same order.
const QString kLendingWidths = QStringLiteral("150,50,60,80,80,120,");

// Fixture for the lending tests. Each accessor goes through the running program's main window, so
// it is only valid after one of the start functions.
class LendingTest : public MainWindowFixture {
protected:
    CollectionList& list() { return program->mainWindow()->collectionList(); }
    CollectionModel& model() { return list().collectionModel(); }
    InfoPanel& panel() { return child<InfoPanel>(*program->mainWindow(), "InfoPanel"); }
    LendingCommands& lending() { return program->mainWindow()->lending(); }
    const LentList& lentList() { return program->mainWindow()->lentList(); }

    // The settings must be written before the program starts, because the list reads them when it
    // is built. Lending cells then sit in columns 2 to 5.
    MainWindow& startWithLendingColumns() {
        setSetting("Ansicht_Sort", kLendingColumns);
        setSetting("Ansicht_Size", kLendingWidths);
        return startShown();
    }

    // Lends the selected media through the dialog of the "Verleih" menu.
    void lendSelected(const QString& date, const QString& borrower, const QString& remark) {
        // Fills the three fields and clicks "Verleihen" from inside the modal dialog. The handler
        // is set before `runFromMenu`, because the dialog blocks inside the trigger.
        whenModalOpens<LendingDialog>([=](LendingDialog& dialog) {
            dialog.dateField().setText(date);
            dialog.borrowerField().setText(borrower);
            dialog.remarkField().setText(remark);
            child<QAbstractButton>(dialog, "lendLink").click();
            // The dialog closes itself; this only ends a dialog that failed to.
            dialog.reject();
        });
        runFromMenu("lendAction");
    }

    // Opens the "Verleih" menu, which offers its commands, and picks one.
    void runFromMenu(const char* command) {
        MainWindow& window = *program->mainWindow();
        // Emitting `aboutToShow` lets the menu set which commands are enabled, as it does when the
        // user opens it, without showing the menu. The assert stops the test when the command is
        // not offered.
        Q_EMIT child<QMenu>(window, "lendingMenu").aboutToShow();
        QAction& action = child<QAction>(window, command);
        ASSERT_TRUE(action.isEnabled()) << command;
        action.trigger();
    }

    // Reads the medium's loan back from the file over a separate connection, so the values
    // compared are the ones actually written.
    StoredLoan stored(int nummer) {
        Database database;
        database.open(collectionPath);
        return readStoredLoan(database, nummer);
    }

    // The four lending cells of a row.
    QStringList lendingCells(int row) { return model().rows().at(row).cells.toList().mid(2, 4); }
    // The colour the model gives a row, read from its column 1 cell, so it can be compared with
    // the lent colour and the even and odd row colours.
    QColor background(int row) {
        return model().index(row, 1).data(Qt::BackgroundRole).value<QColor>();
    }
    // Lent list entries hold the number as text, so callers pass `QString::number(nummer)`.
    std::vector<LentList::Entry> entriesOf(const QString& nummer) {
        std::vector<LentList::Entry> found;
        for (const LentList::Entry& entry : lentList().entries()) {
            if (entry.nummer == nummer) {
                found.push_back(entry);
            }
        }
        return found;
    }
    // The marker counts as shown only when the lending box is visible and its header is enabled.
    bool markerShown() {
        return panel().lendingBox().isVisible() && panel().lendingBox().header()->isEnabled();
    }

    // What lending and taking back change: the file, the list's rows, the lent list and the
    // lending box.
    struct Snapshot {
        QByteArray file;
        std::vector<QStringList> cells;
        std::vector<LentList::Entry> lent;
        bool marker = false;
        QStringList lendingBox;

        // The defaulted comparison compares every field, so a change in any part of the state
        // fails `snapshot() == before`.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() {
        // The members are initialised in declaration order: the file's bytes, the rows (filled in
        // below), the lent list, the marker and the box labels (filled in below).
        Snapshot taken{fileBytes(collectionPath), {}, lentList().entries(), markerShown(), {}};
        for (const CollectionRow& row : model().rows()) {
            taken.cells.push_back(row.cells.toList());
        }
        for (const QLabel* label : panel().lendingBox().findChildren<QLabel*>()) {
            // Each label is recorded as "objectName=text", so a change in any label of the box is
            // noticed.
            taken.lendingBox << label->objectName() + u'=' + label->text();
        }
        return taken;
    }

    // Chooses "Abbrechen" in the progress box of the next run and keeps the box's text.
    void cancelTheNextRun(QObject& context, QString& text) {
        // `text` is a reference and must outlive the run. The box's first push button is clicked,
        // which cancels the run.
        whenProgressRuns(context, [&text](QProgressDialog& box) {
            text = box.labelText();
            box.findChild<QPushButton*>()->click();
        });
    }
};

// Medium 2 is set to not lent first, so no medium starts lent. All three rows are lent at once.
// Each row is then checked in the file, in its cells, in its colour and in its last lent list
// entry, and the lending box shows the new loan. Taking back row 1 (medium 3) must undo all of
// that for that row only. `rebuilds` shows that the model was never reset, so the rows were
// updated in place.
TEST_F(LendingTest, LendsThreeMediaAndTakesOneBackWithoutRebuildingTheList) {
    setMediumField(collectionPath, 2, QStringLiteral("verliehen"), QStringLiteral("Nein"));
    startWithLendingColumns();
    QSignalSpy rebuilds(&model(), &QAbstractItemModel::modelReset);
    selectRows({0, 1, 2});
    lendSelected(QStringLiteral("01.02.2024"), QStringLiteral("Bernd"),
                 QStringLiteral("bis Ostern"));

    EXPECT_FALSE(lending().lendingDialog().isVisible());
    const StoredLoan loan{QStringLiteral("Ja"), QStringLiteral("Bernd"),
                          QStringLiteral("01.02.2024"), QStringLiteral("bis Ostern")};
    const QStringList lentCells{QStringLiteral("Ja"), QStringLiteral("Bernd"),
                                QStringLiteral("01.02.2024"), QStringLiteral("bis Ostern")};
    for (int row = 0; row < 3; ++row) {
        const int nummer = model().nummerAt(row);
        SCOPED_TRACE(nummer);
        EXPECT_EQ(stored(nummer), loan);
        EXPECT_EQ(lendingCells(row), lentCells);
        EXPECT_EQ(background(row), QColor(kLentRowColour));
        const std::vector<LentList::Entry> entries = entriesOf(QString::number(nummer));
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back(), (LentList::Entry{QString::number(nummer), loan.borrower,
                                                   loan.date, loan.remark}));
    }
    EXPECT_TRUE(markerShown());
    EXPECT_EQ(child<QLabel>(panel().lendingBox(), "label_verliehen_an").text(),
              QStringLiteral("An: Bernd"));
    EXPECT_EQ(child<QLabel>(panel().lendingBox(), "label_datum").text(),
              QStringLiteral("01.02.2024"));
    EXPECT_EQ(child<QLabel>(panel().lendingBox(), "label_kommentar").text(),
              QStringLiteral("bis Ostern"));

    selectRows({1});
    runFromMenu("takeBackAction");
    EXPECT_EQ(stored(3), kNotLent);
    EXPECT_EQ(lendingCells(1), (QStringList{QStringLiteral("Nein"), {}, {}, {}}));
    // Row 1 goes back to the odd row colour, because the colour follows the row's index once the
    // medium is no longer lent.
    EXPECT_EQ(background(1), QColor(kOddRowColour));
    EXPECT_TRUE(entriesOf(QStringLiteral("3")).empty());
    // Three entries were added and one removed, which leaves two.
    EXPECT_EQ(lentList().entries().size(), 2U);
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(stored(1), loan);
    EXPECT_EQ(background(2), QColor(kLentRowColour));
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_TRUE(prompts.messages().empty());
}

// Enter in each of the three fields should lend as the "Verleihen" link does. Each pass writes the
// field's name as the borrower, so the stored borrower shows which key press lent, and each pass
// takes the medium back so the next one starts from not lent. A focused close link and a focused
// box header keep Enter for themselves, so the two last passes must leave medium 3 unlent.
TEST_F(LendingTest, EnterInAFieldLendsAsVerleihenDoes) {
    startWithLendingColumns();
    // Selects row 1 (medium 3), opens the dialog through the menu and waits until the dialog is
    // active, because focus is only given inside the active window.
    const auto inLendingDialog = [&](const std::function<void(LendingDialog&)>& action) {
        selectRows({1});
        whenModalOpens<LendingDialog>([&](LendingDialog& dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            action(dialog);
            // Ends a dialog that the key left open.
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        runFromMenu("lendAction");
    };
    for (const auto& [field, key] :
         {std::pair{"dateEdit", Qt::Key_Return}, std::pair{"borrowerEdit", Qt::Key_Enter},
          std::pair{"remarkEdit", Qt::Key_Return}}) {
        SCOPED_TRACE(field);
        inLendingDialog([&](LendingDialog& dialog) {
            dialog.borrowerField().setText(QString::fromLatin1(field));
            auto& typedIn = child<QLineEdit>(dialog, field);
            typedIn.setFocus();
            QTest::keyClick(&typedIn, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(stored(3).borrower, QString::fromLatin1(field));
        EXPECT_EQ(stored(3).verliehen, QStringLiteral("Ja"));
        runFromMenu("takeBackAction");
    }
    // A focused link keeps Enter for itself: "Schließen" closes without lending.
    inLendingDialog([&](LendingDialog& dialog) {
        dialog.borrowerField().setText(QStringLiteral("Niemand"));
        auto& close = child<QAbstractButton>(dialog, "closeLink");
        close.setFocus();
        QTest::keyClick(&close, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    // So does the box's title, which folds the box.
    inLendingDialog([&](LendingDialog& dialog) {
        dialog.borrowerField().setText(QStringLiteral("Niemand"));
        auto& box = *dialog.findChild<TaskBox*>();
        box.header()->setFocus();
        QTest::keyClick(box.header(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(box.isCollapsed());
    });
    EXPECT_EQ(stored(3), kNotLent);
}

// Row 0's lent medium is first shown in the panel, so the snapshot includes a lending box that is
// visible. Both lending and taking back are then cancelled in their progress boxes. Afterwards the
// file's bytes, the rows, the lent list and the box must match the snapshot exactly, and medium 2
// keeps its borrower and its loan.
TEST_F(LendingTest, CancellingLendingOrTakingBackLeavesEverythingAsItWas) {
    startWithLendingColumns();
    // Alien is lent and shown in the details column.
    selectRows({0});
    // Runs the selection handler at once, so the panel shows row 0 before the snapshot is taken.
    list().runSelectionHandler();
    ASSERT_TRUE(markerShown());
    selectRows({0, 1, 2});
    const Snapshot before = snapshot();

    QString lendingText;
    bool dialogStays = false;
    whenModalOpens<LendingDialog>([&](LendingDialog& dialog) {
        dialog.borrowerField().setText(QStringLiteral("Bernd"));
        // The progress handler is set inside the dialog and tied to it, because the run starts
        // during the click on "Verleihen" that follows.
        cancelTheNextRun(dialog, lendingText);
        child<QAbstractButton>(dialog, "lendLink").click();
        // The dialog stays for another try.
        dialogStays = dialog.isVisible();
        dialog.reject();
    });
    lending().openLendingDialog();
    EXPECT_EQ(lendingText, QStringLiteral("Die Filme werden verliehen ..."));
    EXPECT_TRUE(dialogStays);
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(stored(2).borrower, QStringLiteral("Anna"));

    QString takingBackText;
    cancelTheNextRun(*program->mainWindow(), takingBackText);
    runFromMenu("takeBackAction");
    EXPECT_EQ(takingBackText, QStringLiteral("Die Filme werden zurückgenommen ..."));
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(stored(2).verliehen, QStringLiteral("Ja"));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(LendingTest, TakingBackAMediumNotLentStillWritesNein) {
    setMediumField(collectionPath, 3, QStringLiteral("verliehen_an"), QStringLiteral("Rest"));
    setMediumField(collectionPath, 3, QStringLiteral("verliehen_datum"), QStringLiteral("1.1.99"));
    startWithLendingColumns();
    selectRows({1});
    lending().takeBackSelected();
    EXPECT_EQ(stored(3), kNotLent);
    EXPECT_EQ(lendingCells(1), (QStringList{QStringLiteral("Nein"), {}, {}, {}}));
    EXPECT_EQ(stored(2).verliehen, QStringLiteral("Ja"));
}

// Each case selects rows and opens both menus. "Verleihen" is offered only when the first selected
// medium is not lent, and taking back only when it is lent. Row 0 is the lent one, so `{0, 1}`
// offers taking back and `{1, 2}` offers lending. The overview is always offered, and the list's
// lending submenu is enabled whenever any row is selected.
TEST_F(LendingTest, CommandsAreOfferedByTheFirstSelectedMediumsState) {
    MainWindow& window = startShown();
    auto& lendingMenu = child<QMenu>(window, "lendingMenu");
    auto& listMenu = child<QMenu>(window, "listMenu");
    auto& listLendingMenu = child<QMenu>(window, "listLendingMenu");
    const struct {
        const char* name;
        std::vector<int> rows;
        bool lend;
        bool takeBack;
    } cases[] = {
        {"none selected", {}, false, false},
        {"not lent", {1}, true, false},
        {"lent", {0}, false, true},
        {"lent first of two", {0, 1}, false, true},
        {"not lent first of two", {1, 2}, true, false},
    };
    for (const auto& menuCase : cases) {
        SCOPED_TRACE(menuCase.name);
        selectRows(menuCase.rows);
        Q_EMIT lendingMenu.aboutToShow();
        EXPECT_EQ(child<QAction>(window, "lendAction").isEnabled(), menuCase.lend);
        EXPECT_EQ(child<QAction>(window, "takeBackAction").isEnabled(), menuCase.takeBack);
        EXPECT_TRUE(child<QAction>(window, "lendingOverviewAction").isEnabled());

        // The request shows the list's context menu, which updates its actions. It is hidden
        // straight away, and only their states are read.
        Q_EMIT list().customContextMenuRequested(QPoint(5, 5));
        listMenu.hide();
        EXPECT_EQ(child<QAction>(window, "listLendAction").isEnabled(), menuCase.lend);
        EXPECT_EQ(child<QAction>(window, "listTakeBackAction").isEnabled(), menuCase.takeBack);
        EXPECT_EQ(listLendingMenu.menuAction()->isEnabled(), !menuCase.rows.empty());
    }
}

// With rows 1 and 2 selected, the dialog names the first of them. Its top left is the list's
// centre, mapped into the window, minus half the dialog's size. For example, a centre at (400,
// 300) and a dialog of 300 by 200 put it at the window's position plus (250, 150). Closing with
// reject leaves medium 3 unlent.
TEST_F(LendingTest, TheDialogIsCentredOverTheListAndNamesTheFirstSelectedMedium) {
    MainWindow& window = startShown();
    selectRows({1, 2});
    QString title;
    QPoint position;
    whenModalOpens<LendingDialog>([&](LendingDialog& dialog) {
        title = dialog.titleLabel().text();
        position = dialog.pos();
        dialog.reject();
    });
    runFromMenu("lendAction");
    EXPECT_EQ(title, QStringLiteral("Heat (2)"));
    const QSize size = lending().lendingDialog().size();
    const QPoint centre = list().mapTo(&window, QPoint(list().width() / 2, list().height() / 2));
    EXPECT_EQ(position, window.pos() + centre - QPoint(size.width() / 2, size.height() / 2));
    EXPECT_EQ(stored(3).verliehen, QStringLiteral("Nein"));
}

// The model's cells for medium 3 are overwritten with a title and number that the record does not
// hold. The title line uses the cells only when the list shows both the title and the number
// column. In every other case it reads the record. Each case starts its own program and ends it,
// so the settings take effect.
TEST_F(LendingTest, TheTitleLineComesFromTheRecordWhileTheListHidesAColumnOfIt) {
    const struct {
        const char* columns;
        const char* expected;
    } cases[] = {
        {"Titel,Nummer,", "Zelle (42)"},
        {"Titel,", "Heat (2)"},
        {"Nummer,Regie,", "Heat (2)"},
        {"Regie,", "Heat (2)"},
    };
    for (const auto& titleCase : cases) {
        SCOPED_TRACE(titleCase.columns);
        setSetting("Ansicht_Sort", QString::fromLatin1(titleCase.columns));
        // No widths, so the columns of each case take their default widths.
        setSetting("Ansicht_Size", {});
        startShown();
        const int row = model().rowOfNummer(3);
        // Cells that differ from the record tell where the line comes from: the cells while the
        // list shows both columns, else the record.
        model().setCells(row, {{MediumField::Title, QStringLiteral("Zelle")},
                               {MediumField::Number, QStringLiteral("42")}});
        selectRows({row});
        QString title;
        whenModalOpens<LendingDialog>([&](LendingDialog& dialog) {
            title = dialog.titleLabel().text();
            dialog.reject();
        });
        runFromMenu("lendAction");
        EXPECT_EQ(title, QString::fromLatin1(titleCase.expected));
        closeWindow();
        program.reset();
    }
}

// Adds a remark and a date to medium 2's loan, and lends medium 1 with a borrower and a remark but
// no date, so the overview lists two loans that sort differently by each column.
class LendingOverviewTest : public LendingTest {
protected:
    void SetUp() override {
        LendingTest::SetUp();
        // Alien (2) is lent to Anna; Matrix (1) goes to Clara with remarks in the other order.
        setMediumField(collectionPath, 2, QStringLiteral("verliehen_kommentar"),
                       QStringLiteral("zuletzt"));
        setMediumField(collectionPath, 2, QStringLiteral("verliehen_datum"),
                       QStringLiteral("05.05.2024"));
        setMediumField(collectionPath, 1, QStringLiteral("verliehen"), QStringLiteral("Ja"));
        setMediumField(collectionPath, 1, QStringLiteral("verliehen_an"), QStringLiteral("Clara"));
        setMediumField(collectionPath, 1, QStringLiteral("verliehen_kommentar"),
                       QStringLiteral("als erstes"));
    }

    // Opens the overview and runs `action` in it.
    void inOverview(const std::function<void(LendingOverview&)>& action) {
        // `ran` shows that the overview actually opened, so checks in `action` that never ran
        // cannot pass unnoticed.
        bool ran = false;
        whenModalOpens<LendingOverview>([&](LendingOverview& overview) {
            action(overview);
            ran = true;
            overview.close();
        });
        child<QAction>(*program->mainWindow(), "lendingOverviewAction").trigger();
        EXPECT_TRUE(ran);
    }

    static QStringList row(QTableWidget& table, int row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << table.item(row, column)->text();
        }
        return cells;
    }
    // One string per table row, with the cells joined by '|': title, borrower, date, remark,
    // number.
    static QStringList rows(QTableWidget& table) {
        QStringList texts;
        for (int r = 0; r < table.rowCount(); ++r) {
            texts << row(table, r).join(QLatin1Char('|'));
        }
        return texts;
    }
};

TEST_F(LendingOverviewTest, ListsTheLentMediaWithTheirColumns) {
    MainWindow& window = startWithLendingColumns();
    inOverview([&](LendingOverview& overview) {
        EXPECT_EQ(overview.windowTitle(), QStringLiteral("Übersicht Verleih"));
        // The overview opens 160 to the right of and 40 below the main window's position. The
        // number column has width 0, so it is not shown.
        EXPECT_EQ(overview.pos(), window.pos() + QPoint(160, 40));
        QTableWidget& table = overview.list();
        // "Datum" is at least as wide as designed, and wider where the font needs it.
        const std::vector<std::pair<QString, int>> columns{{QStringLiteral("Titel"), 140},
                                                           {QStringLiteral("An"), 80},
                                                           {QStringLiteral("Datum"), 70},
                                                           {QStringLiteral("Anmerkungen"), 200},
                                                           {QStringLiteral("Nummer"), 0}};
        ASSERT_EQ(table.columnCount(), 5);
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(table.horizontalHeaderItem(column)->text(), columns[column].first);
            if (column == 2) {
                EXPECT_GE(table.columnWidth(column), columns[column].second);
            } else {
                EXPECT_EQ(table.columnWidth(column), columns[column].second);
            }
        }
        EXPECT_EQ(table.selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_TRUE(table.showGrid());
        // By borrower at first.
        EXPECT_EQ(rows(table), (QStringList{QStringLiteral("Alien|Anna|05.05.2024|zuletzt|2"),
                                            QStringLiteral("Matrix|Clara||als erstes|1")}));
        // Row colours alternate from the top, starting with the even colour.
        EXPECT_EQ(table.item(0, 0)->background().color(), QColor(kEvenRowColour));
        EXPECT_EQ(table.item(1, 3)->background().color(), QColor(kOddRowColour));

        // Every control by Tab, from the list on, once the overview is the active window. A busy
        // machine may activate the main window once more before the modal overview.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&overview));
        // Tab is only followed once the list really has focus, so the first stop is always the
        // list.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &table; }));
        QStringList reached;
        for (int step = 0; step < 4; ++step) {
            QWidget* focused = QApplication::focusWidget();
            reached << focused->objectName() + QLatin1Char('=') + accessibleName(*focused);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // The second stop has no object name and only the accessible name "Aufgaben".
        EXPECT_EQ(reached, (QStringList{QStringLiteral("loanList=Übersicht Verleih"),
                                        QStringLiteral("=Aufgaben"),
                                        QStringLiteral("takeBackLink=Retourniert"),
                                        QStringLiteral("closeLink=Schließen")}));

        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty()) {
            table.selectRow(1);
            ASSERT_TRUE(overview.grab().save(
                QDir(screenshots).filePath(QStringLiteral("zelluvo-lendingoverview.png"))));
        }
    });
}

// Whether the cell shows its text whole: the width the list's own delegate asks for it fits into
// the cell, else the style elides the text ("13.12.2…").
bool showsWhole(const QTableWidget& table, int row, int column) {
    // Builds the view's style option for the cell, with the table's font and the cell's rectangle,
    // and compares the width the delegate asks for with the cell's width.
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.font = table.font();
    option.widget = &table;
    const QModelIndex index = table.model()->index(row, column);
    option.rect = table.visualRect(index);
    return table.itemDelegate()->sizeHint(option, index).width() <= option.rect.width();
}

// Each font and size is checked in a program started under it, so the overview lays out its date
// column in that font. The family assert fails the test when the font is not installed, rather
// than measuring a substitute. Medium 1 gets a full date, so both rows show ten characters.
TEST_F(LendingOverviewTest, TheDateColumnShowsWholeDatesInEveryFont) {
    // The program's font comes back after the test, also when it fails.
    struct RestoredFont {
        const QFont font = QApplication::font();
        // The destructor also runs when an assert ends the test early, so later tests get the
        // program's font back.
        ~RestoredFont() { QApplication::setFont(font); }
    } const programFont;
    for (const auto& [family, pointSize] :
         {std::pair{"DejaVu Sans", 10}, std::pair{"Liberation Sans", 10},
          std::pair{"DejaVu Sans", 13}, std::pair{"Liberation Sans", 16}}) {
        const QFont font(QString::fromLatin1(family), pointSize);
        SCOPED_TRACE(font.toString().toStdString());
        ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(family));
        QApplication::setFont(font);
        setMediumField(collectionPath, 1, QStringLiteral("verliehen_datum"),
                       QStringLiteral("28.08.2024"));
        startShown();
        inOverview([&](LendingOverview& overview) {
            QTableWidget& table = overview.list();
            ASSERT_EQ(table.rowCount(), 2);
            ASSERT_EQ(table.font().family(), QString::fromLatin1(family));
            for (int row = 0; row < table.rowCount(); ++row) {
                ASSERT_EQ(table.item(row, 2)->text().size(), 10);
                EXPECT_TRUE(showsWhole(table, row, 2)) << table.item(row, 2)->text().toStdString();
            }
        });
        closeWindow();
        program.reset();
    }
}

// The remark column puts medium 1 first ("als erstes" before "zuletzt"). A second click on the
// same column keeps that order. The borrower column puts medium 2 first. The date column puts
// medium 1 first, because its empty date sorts before a filled one. After sorting, the row colours
// follow the new positions.
TEST_F(LendingOverviewTest, HeaderClicksSortAscendingByTheColumn) {
    startShown();
    inOverview([&](LendingOverview& overview) {
        QTableWidget& table = overview.list();
        QHeaderView& header = *table.horizontalHeader();
        const auto clickHeader = [&](int column) {
            // Clicks 5 pixels into the column's header section, so the click lands inside it.
            QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                              QPoint(header.sectionViewportPosition(column) + 5, 5));
        };
        const auto firstTitles = [&] {
            return QStringList{table.item(0, 0)->text(), table.item(1, 0)->text()};
        };
        clickHeader(3);
        EXPECT_EQ(firstTitles(), (QStringList{QStringLiteral("Matrix"), QStringLiteral("Alien")}));
        // Always ascending: a second click keeps the order.
        clickHeader(3);
        EXPECT_EQ(firstTitles(), (QStringList{QStringLiteral("Matrix"), QStringLiteral("Alien")}));
        clickHeader(1);
        EXPECT_EQ(firstTitles(), (QStringList{QStringLiteral("Alien"), QStringLiteral("Matrix")}));
        clickHeader(2);
        EXPECT_EQ(firstTitles(), (QStringList{QStringLiteral("Matrix"), QStringLiteral("Alien")}));
        EXPECT_EQ(table.item(0, 0)->background().color(), QColor(kEvenRowColour));
        EXPECT_EQ(table.item(1, 0)->background().color(), QColor(kOddRowColour));
    });
}

// Medium 2 is shown in the panel first, so taking it back must also hide the marker. In the
// overview it is row 0, because rows start sorted by borrower. Once it is taken back, only medium
// 1 remains, with the even colour, and a click with nothing selected changes nothing. Afterwards
// the file, the lent list, the list row and its colour all show medium 2 as not lent, while medium
// 1 stays lent.
TEST_F(LendingOverviewTest, RetourniertTakesTheSelectedMediaBack) {
    startWithLendingColumns();
    const int alienRow = model().rowOfNummer(2);
    selectRows({alienRow});
    list().runSelectionHandler();
    ASSERT_TRUE(markerShown());
    inOverview([&](LendingOverview& overview) {
        QTableWidget& table = overview.list();
        table.selectRow(0);
        child<QAbstractButton>(overview, "takeBackLink").click();
        EXPECT_EQ(rows(table), (QStringList{QStringLiteral("Matrix|Clara||als erstes|1")}));
        EXPECT_EQ(table.item(0, 0)->background().color(), QColor(kEvenRowColour));
        // Nothing selected: nothing happens.
        table.clearSelection();
        child<QAbstractButton>(overview, "takeBackLink").click();
        EXPECT_EQ(table.rowCount(), 1);
    });
    EXPECT_EQ(stored(2), kNotLent);
    EXPECT_EQ(stored(1).verliehen, QStringLiteral("Ja"));
    EXPECT_TRUE(entriesOf(QStringLiteral("2")).empty());
    EXPECT_FALSE(entriesOf(QStringLiteral("1")).empty());
    EXPECT_EQ(lendingCells(alienRow), (QStringList{QStringLiteral("Nein"), {}, {}, {}}));
    EXPECT_EQ(background(alienRow), QColor(kEvenRowColour));
    EXPECT_FALSE(markerShown());
    EXPECT_FALSE(lending().overview().isVisible());
}

// All loans are selected and the progress box is cancelled. The rows in the overview, the snapshot
// and both stored loans must be unchanged.
TEST_F(LendingOverviewTest, CancellingRetourniertKeepsTheRowsAndTheLoans) {
    startWithLendingColumns();
    const Snapshot before = snapshot();
    inOverview([&](LendingOverview& overview) {
        QTableWidget& table = overview.list();
        const QStringList shown = rows(table);
        table.selectAll();
        QWidget* boxOwner = nullptr;
        whenProgressRuns(overview, [&](QProgressDialog& box) {
            // The box's parent shows which window it was opened over.
            boxOwner = box.parentWidget();
            box.findChild<QPushButton*>()->click();
        });
        child<QAbstractButton>(overview, "takeBackLink").click();
        // The box belongs to the overview in front.
        EXPECT_EQ(boxOwner, &overview);
        EXPECT_EQ(rows(table), shown);
    });
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(stored(1).verliehen, QStringLiteral("Ja"));
    EXPECT_EQ(stored(2).verliehen, QStringLiteral("Ja"));
}

// A loan without a remark starts folded. Unfolding it by clicking the marker inside the header
// gives a height of 78, and folding it again gives back the folded height with the frame colour at
// the left edge. A long remark wraps over more than two lines at a width of 145, and the box grows
// by the remark's height plus 94. Taking the medium back folds the box and hides the marker.
TEST_F(LendingTest, TheLendingBoxOpensAsTallAsItsRemarkAndFoldsWithItsFrame) {
    startShown();
    TaskBox& box = panel().lendingBox();
    auto& remark = child<QLabel>(panel().lendingBox(), "label_kommentar");
    auto& marker = child<QLabel>(panel().lendingBox(), "dvd_verliehen");
    const auto clickMarker = [&] {
        // The click goes to the header at the marker label's centre, so it reaches the header
        // through the marker's area.
        QTest::mouseClick(box.header(), Qt::LeftButton, {}, marker.geometry().center());
    };
    list().setFocus();
    panel().showLoan(QStringLiteral("Bernd"), QStringLiteral("01.02.2024"), {});
    ASSERT_TRUE(box.isCollapsed());
    const int foldedHeight = box.height();
    clickMarker();
    EXPECT_FALSE(box.isCollapsed());
    EXPECT_EQ(box.height(), 78);

    clickMarker();
    EXPECT_TRUE(box.isCollapsed());
    EXPECT_EQ(box.height(), foldedHeight);
    const QImage folded = box.grab().toImage();
    EXPECT_EQ(QColor(folded.pixel(0, folded.height() / 2)), QColor(214, 214, 206));

    const QString longRemark = QStringLiteral(
        "Zurück bis Ostern, sonst bitte anrufen; die Hülle hat einen Riss an der Seite und die "
        "Scheibe einen Kratzer");
    panel().showLoan(QStringLiteral("Bernd"), QStringLiteral("01.02.2024"), longRemark);
    box.header()->click();
    EXPECT_FALSE(box.isCollapsed());
    EXPECT_GT(remark.height(), 2 * remark.fontMetrics().lineSpacing());
    EXPECT_EQ(remark.height(), remark.heightForWidth(145));
    EXPECT_EQ(box.height(), remark.height() + 94);

    // Taking the medium back folds and hides the box.
    selectRows({0});
    lending().takeBackSelected();
    EXPECT_TRUE(box.isCollapsed());
    EXPECT_FALSE(markerShown());
}

// Needs no program: a fixed clock on 29 February 2024 gives the date in the form dd.MM.yyyy.
// `prepare` clears a borrower and a remark left from an earlier use and sets the title. Three
// fields have length limits and accessible names, Tab visits six stops, Space on the lend link
// requests lending once, and the close link hides the dialog.
TEST(LendingDialog, ProposesTodayAndLimitsTheFields) {
    const FixedClock clock(QDate(2024, 2, 29));
    LendingDialog dialog(clock);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Filmverleih"));
    dialog.borrowerField().setText(QStringLiteral("alt"));
    dialog.remarkField().setText(QStringLiteral("alt"));
    dialog.prepare(QStringLiteral("Heat (2)"));
    EXPECT_EQ(dialog.titleLabel().text(), QStringLiteral("Heat (2)"));
    EXPECT_TRUE(dialog.titleLabel().font().bold());
    EXPECT_EQ(dialog.titleLabel().alignment(), Qt::AlignCenter);
    EXPECT_TRUE(dialog.titleLabel().wordWrap());
    EXPECT_GE(dialog.titleLabel().height(), 2 * dialog.titleLabel().fontMetrics().lineSpacing());
    EXPECT_EQ(dialog.dateField().text(), QStringLiteral("29.02.2024"));
    EXPECT_TRUE(dialog.borrowerField().text().isEmpty());
    EXPECT_TRUE(dialog.remarkField().text().isEmpty());
    EXPECT_EQ(dialog.dateField().maxLength(), 10);
    EXPECT_EQ(dialog.borrowerField().maxLength(), 50);
    EXPECT_EQ(dialog.remarkField().maxLength(), 100);
    EXPECT_EQ(dialog.dateField().accessibleName(), QStringLiteral("Verleihdatum:"));
    EXPECT_EQ(dialog.borrowerField().accessibleName(), QStringLiteral("Verliehen an:"));
    EXPECT_EQ(dialog.remarkField().accessibleName(), QStringLiteral("Bemerkungen:"));
    // The loan read from a freshly prepared dialog holds only the proposed date.
    EXPECT_EQ(dialog.loan(), (Loan{{}, QStringLiteral("29.02.2024"), {}}));

    // Every control by Tab, the fields first.
    dialog.show();
    // Only the active window has a focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.dateField().setFocus();
    QStringList reached;
    for (int step = 0; step < 6; ++step) {
        QWidget* focused = QApplication::focusWidget();
        reached << focused->objectName() + QLatin1Char('=') + accessibleName(*focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(
        reached,
        (QStringList{
            QStringLiteral("dateEdit=Verleihdatum:"), QStringLiteral("borrowerEdit=Verliehen an:"),
            QStringLiteral("remarkEdit=Bemerkungen:"), QStringLiteral("lendLink=Verleihen"),
            QStringLiteral("closeLink=Schließen"), QStringLiteral("=Aufgaben")}));
    EXPECT_EQ(child<QAbstractButton>(dialog, "lendLink").text(), QStringLiteral("Verleihen"));
    EXPECT_EQ(child<QAbstractButton>(dialog, "closeLink").text(), QStringLiteral("Schließen"));

    QSignalSpy lendRequests(&dialog, &LendingDialog::lendRequested);
    // Space presses the focused link, as a click does, and should emit exactly one request.
    QTest::keyClick(&child<QAbstractButton>(dialog, "lendLink"), Qt::Key_Space);
    EXPECT_EQ(lendRequests.count(), 1);

    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        dialog.borrowerField().setText(QStringLiteral("Bernd Mustermann"));
        dialog.remarkField().setText(QStringLiteral("bis Ostern"));
        ASSERT_TRUE(
            dialog.grab().save(QDir(screenshots).filePath(QStringLiteral("zelluvo-lending.png"))));
    }
    child<QAbstractButton>(dialog, "closeLink").click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
