/*
 * Drives the view setup dialog through real drag-and-drop events and through its buttons, checking
 * two lists: the shown columns, filled from the design-time layout, and the available fields. The
 * tests check that "Titel" and "Nummer" cannot leave the shown list, that a drop inserts before
 * the entry under the pointer, and that saving emits the applied layout with a default width for
 * new columns. They also check that closing after a change asks with three answers. The last test
 * goes through the main window, from the menu action to the rebuilt collection list and the
 * settings written on close.
 */
#include "viewsetupdialog.h"
#include "captionlistwidget.h"
#include "collectionlist.h"
#include "columnlayout.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "scriptedprompts.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Captions in list order, so a whole list can be compared in one expectation.
QStringList entries(const QListWidget& list) {
    QStringList captions;
    for (int row = 0; row < list.count(); ++row) {
        captions.append(list.item(row)->text());
    }
    return captions;
}

// Turns each column's field into its caption text, so a layout can be compared with list entries.
QStringList captionsOf(const ColumnLayout& layout) {
    QStringList captions;
    for (const ListColumn& column : layout.columns) {
        captions.append(rowOf(column.field).captionText());
    }
    return captions;
}

int widthOf(const QListWidget& list, const QString& caption) {
    const QList<QListWidgetItem*> found = list.findItems(caption, Qt::MatchExactly);
    // -1 marks a caption that is missing, which keeps it apart from the width 0 that available
    // entries carry.
    return found.isEmpty() ? -1 : CaptionListWidget::widthOf(*found.front());
}

class ViewSetupDialogTest : public testing::Test {
protected:
    void SetUp() override {
        dialog.fill(designTimeLayout());
        dialog.show();
        // The window must be exposed so that the item rectangles and the viewport height that
        // drag() aims at are laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    CaptionListWidget& available() { return dialog.availableList(); }
    CaptionListWidget& shown() { return dialog.shownList(); }

    void select(QListWidget& list, const QString& caption) {
        const QList<QListWidgetItem*> found = list.findItems(caption, Qt::MatchExactly);
        // An ASSERT in a void helper only leaves the helper; the calling test goes on.
        ASSERT_FALSE(found.isEmpty()) << caption.toStdString();
        list.setCurrentItem(found.front());
    }

    // Drags the entry `caption` of `source` onto the entry at `row` of `target` (past the last
    // entry: below it) as the mouse would; true when the target accepted it while dragging.
    bool drag(CaptionListWidget& source, const QString& caption, CaptionListWidget& target,
              int row) {
        select(source, caption);
        // The MIME data is built from the current index, as the view builds it when a drag starts.
        // No QDrag takes it over, so the unique_ptr owns it.
        std::unique_ptr<QMimeData> data(source.model()->mimeData({source.currentIndex()}));
        // The centre of the target entry means "before this entry". A point 2 pixels above the
        // viewport's bottom lies below every entry as long as the entries don't fill the viewport.
        const QPoint point = row < target.count() ? target.visualItemRect(target.item(row)).center()
                                                  : QPoint(5, target.viewport()->height() - 2);
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                              {});
        // Enter, move and drop are sent in this order, as a mouse drag delivers them; the view
        // decides acceptance on the move.
        QCoreApplication::sendEvent(target.viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(target.viewport(), &move);
        QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(target.viewport(), &drop);
        // The drop must agree with what the move promised.
        EXPECT_EQ(move.isAccepted(), drop.isAccepted());
        // The view must not remove the dragged entry a second time.
        EXPECT_NE(drop.dropAction(), Qt::MoveAction);
        return move.isAccepted();
    }

    ScriptedPrompts prompts;
    ViewSetupDialog dialog{prompts};
};

// The 7 design-time columns are shown with their widths (Titel 250). The other 22 fields are
// available with width 0: 29 fields in all, as the 2 shown plus 27 available in the view setup
// list test also show.
TEST_F(ViewSetupDialogTest, OpensWithTheShownColumnsAndEveryOtherField) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ansicht einrichten"));
    EXPECT_EQ(entries(shown()), captionsOf(designTimeLayout()));
    EXPECT_EQ(widthOf(shown(), QStringLiteral("Titel")), 250);
    EXPECT_EQ(available().count(), 22);
    EXPECT_EQ(entries(available()).front(), QStringLiteral("Datum"));
    EXPECT_EQ(entries(available()).back(), QStringLiteral("Verleihkommentar"));
    EXPECT_EQ(widthOf(available(), QStringLiteral("FSK")), 0);
    EXPECT_EQ(available().objectName(), QStringLiteral("availableList"));
    EXPECT_EQ(shown().objectName(), QStringLiteral("shownList"));
    EXPECT_EQ(available().accessibleName(), QStringLiteral("Verfügbar"));
    EXPECT_EQ(shown().accessibleName(), QStringLiteral("Vorhanden"));
}

// The refused drags leave both lists as they were: still 7 shown and 22 available.
TEST_F(ViewSetupDialogTest, TitleAndNumberCannotBeDraggedAway) {
    for (const char* caption : {"Titel", "Nummer"}) {
        EXPECT_FALSE(drag(shown(), QString::fromUtf8(caption), available(), 0)) << caption;
    }
    EXPECT_EQ(entries(shown()), captionsOf(designTimeLayout()));
    EXPECT_EQ(available().count(), 22);
}

// Reordering inside the available list is refused, so FSK stays after "Datum". Regie dropped on
// entry 1 goes before "Produzent" and keeps its width of 140.
TEST_F(ViewSetupDialogTest, AvailableTakesOnlyWhatLeavesTheShownList) {
    EXPECT_FALSE(drag(available(), QStringLiteral("FSK"), available(), 0));
    EXPECT_EQ(entries(available()).front(), QStringLiteral("Datum"));
    EXPECT_TRUE(drag(shown(), QStringLiteral("Regie"), available(), 1));
    EXPECT_EQ(entries(available()).mid(0, 3), (QStringList{"Datum", "Regie", "Produzent"}));
    EXPECT_EQ(widthOf(available(), QStringLiteral("Regie")), 140);
    EXPECT_FALSE(entries(shown()).contains(QStringLiteral("Regie")));
}

// FSK dropped on entry 2 ("Regie") lands between "Darsteller" and "Regie". A drop at row == count
// aims below the last entry and appends.
TEST_F(ViewSetupDialogTest, DroppingOnAnEntryInsertsBeforeItBelowTheLastAppends) {
    EXPECT_TRUE(drag(available(), QStringLiteral("FSK"), shown(), 2));
    EXPECT_EQ(entries(shown()), (QStringList{"Titel", "Darsteller", "FSK", "Regie", "Musik",
                                             "Genre", "Spieldauer", "Nummer"}));
    EXPECT_FALSE(entries(available()).contains(QStringLiteral("FSK")));
    EXPECT_TRUE(drag(available(), QStringLiteral("EAN"), shown(), shown().count()));
    EXPECT_EQ(entries(shown()).back(), QStringLiteral("EAN"));
}

// Nummer dropped on entry 0 becomes first. In "Nummer, Titel, Darsteller, Regie …", a drop on
// entry 3 ("Regie") puts it before Regie, at index 2 once it has left its old place. A moved
// column keeps its width: Titel stays 250.
TEST_F(ViewSetupDialogTest, DraggingWithinTheShownListReorders) {
    EXPECT_TRUE(drag(shown(), QStringLiteral("Nummer"), shown(), 0));
    EXPECT_EQ(entries(shown()), (QStringList{"Nummer", "Titel", "Darsteller", "Regie", "Musik",
                                             "Genre", "Spieldauer"}));
    EXPECT_TRUE(drag(shown(), QStringLiteral("Nummer"), shown(), 3));
    EXPECT_EQ(entries(shown()), (QStringList{"Titel", "Darsteller", "Nummer", "Regie", "Musik",
                                             "Genre", "Spieldauer"}));
    EXPECT_TRUE(drag(shown(), QStringLiteral("Titel"), shown(), shown().count()));
    EXPECT_EQ(entries(shown()).back(), QStringLiteral("Titel"));
    EXPECT_EQ(widthOf(shown(), QStringLiteral("Titel")), 250);
}

// The show button appends the available selection to the shown list. Up moves it before "Nummer",
// and down moves it back to last, where down is disabled. With "Titel" selected, hide is disabled
// (it may not leave) and up is disabled (it is first). Hidden entries go to the end of the
// available list.
TEST_F(ViewSetupDialogTest, ButtonsMoveEntriesForTheKeyboard) {
    auto& showButton = child<QToolButton>(dialog, "ButtonAnzeigen");
    auto& hideButton = child<QToolButton>(dialog, "ButtonAusblenden");
    auto& upButton = child<QToolButton>(dialog, "ButtonNachOben");
    auto& downButton = child<QToolButton>(dialog, "ButtonNachUnten");
    for (QToolButton* button : {&showButton, &hideButton, &upButton, &downButton}) {
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
    }
    select(available(), QStringLiteral("FSK"));
    showButton.click();
    EXPECT_EQ(entries(shown()).back(), QStringLiteral("FSK"));
    upButton.click();
    EXPECT_EQ(entries(shown()).mid(5), (QStringList{"Spieldauer", "FSK", "Nummer"}));
    downButton.click();
    EXPECT_EQ(entries(shown()).back(), QStringLiteral("FSK"));
    EXPECT_FALSE(downButton.isEnabled());
    select(shown(), QStringLiteral("Titel"));
    EXPECT_FALSE(hideButton.isEnabled());
    EXPECT_FALSE(upButton.isEnabled());
    select(shown(), QStringLiteral("Genre"));
    hideButton.click();
    EXPECT_EQ(entries(available()).back(), QStringLiteral("Genre"));
}

TEST_F(ViewSetupDialogTest, SaveAppliesNewColumnsWithTheDefaultWidth) {
    QSignalSpy applied(&dialog, &ViewSetupDialog::applied);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // FSK, dropped on entry 1, comes in with width 0 and is applied with the default 150. Titel
    // keeps 250, and Musik leaves the layout.
    drag(available(), QStringLiteral("FSK"), shown(), 1);
    drag(shown(), QStringLiteral("Musik"), available(), 0);
    dialog.saveAndClose();
    ASSERT_EQ(applied.count(), 1);
    const auto layout = applied.first().at(0).value<ColumnLayout>();
    EXPECT_EQ(layout.keyCaption, QStringLiteral("keines"));
    EXPECT_EQ(captionsOf(layout), (QStringList{"Titel", "FSK", "Darsteller", "Regie", "Genre",
                                               "Spieldauer", "Nummer"}));
    EXPECT_EQ(layout.columns[0].width, 250);
    EXPECT_EQ(layout.columns[1].width, 150);
    // Saving emits applied once and accepts without asking anything.
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(ViewSetupDialogTest, UnchangedCloseAsksNothing) {
    QSignalSpy applied(&dialog, &ViewSetupDialog::applied);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Away and back to the same place is no change.
    drag(shown(), QStringLiteral("Genre"), available(), 0);
    // Only captions and their order count as a change, so Genre put back at its old index 4 gives
    // no prompt. The dialog closes as rejected without applying.
    drag(available(), QStringLiteral("Genre"), shown(), 4);
    dialog.closeAskingFirst();
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(applied.count(), 0);
}

TEST_F(ViewSetupDialogTest, ChangedCloseAsksWithThreeAnswers) {
    QSignalSpy applied(&dialog, &ViewSetupDialog::applied);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    drag(shown(), QStringLiteral("Genre"), available(), 0);

    // Each closeAskingFirst() call consumes the answer queued just before it.
    prompts.answer(Answer::Abort);
    dialog.closeAskingFirst();
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.messages()[0].buttons, Buttons::YesNoAbort);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Die Ansichtseinstellungen wurden geändert, aber noch nicht "
                             "gespeichert. Sollen die Änderungen übernommen werden ?"));
    // Abort keeps the dialog open and emits neither applied, accepted nor rejected.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(applied.count() + accepted.count() + rejected.count(), 0);

    prompts.answer(Answer::No);
    dialog.closeAskingFirst();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(applied.count(), 0);

    // The dialog is shown again without refilling, so the removal of Genre is still pending and
    // Yes applies it.
    dialog.show();
    prompts.answer(Answer::Yes);
    dialog.closeAskingFirst();
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(
        captionsOf(applied.first().at(0).value<ColumnLayout>()).contains(QStringLiteral("Genre")));
}

using ViewSetupInMainWindowTest = MainWindowFixture;

TEST_F(ViewSetupInMainWindowTest, SavedLayoutRebuildsTheListAndReachesTheSettingsOnClose) {
    MainWindow& window = startShown();
    child<QAction>(window, "viewSetupAction").trigger();
    ViewSetupDialog& dialog = window.viewSetupDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isModal());
    // The dialog opens modal, 200 pixels right of and 40 below the window's position.
    EXPECT_EQ(dialog.pos(), window.pos() + QPoint(200, 40));

    const QList<QListWidgetItem*> fsk =
        dialog.availableList().findItems(QStringLiteral("FSK"), Qt::MatchExactly);
    ASSERT_EQ(fsk.size(), 1);
    dialog.availableList().setCurrentItem(fsk.front());
    child<QToolButton>(dialog, "ButtonAnzeigen").click();
    child<QAbstractButton>(dialog, "saveLink").click();
    EXPECT_FALSE(dialog.isVisible());

    CollectionList& list = window.collectionList();
    // 9 columns: the key column plus the 7 design-time columns and FSK.
    ASSERT_EQ(list.model()->columnCount(), 9);
    // Column 0 is the key column, captioned with the layout's key caption "keines", so the
    // layout's columns fill 1 to 8 and FSK, shown last, is column 8.
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("keines"));
    EXPECT_EQ(list.model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("FSK"));
    EXPECT_EQ(list.columnWidth(8), 150);
    EXPECT_EQ(list.model()->rowCount(), 3);
    EXPECT_EQ(list.model()->index(0, 8).data().toString(), QStringLiteral("0"));
    const auto& chooser = child<QComboBox>(window, "columnChooser");
    // The column chooser is rebuilt too, with FSK as its last entry.
    EXPECT_EQ(chooser.itemText(chooser.count() - 1), QStringLiteral("FSK"));

    closeWindow();
    // The settings are written on close. Every caption and width is followed by a comma, the last
    // one included.
    EXPECT_EQ(setting("Ansicht_Sort"),
              QStringLiteral("Titel,Darsteller,Regie,Musik,Genre,Spieldauer,Nummer,FSK,"));
    EXPECT_EQ(setting("Ansicht_Size"), QStringLiteral("250,200,140,150,100,80,60,150,"));
}

}  // namespace
