/*
 * Tests the ways the edit dialog is reached from the main window and what saving does. Each way
 * opens the dialog for the first selected row, and with no selection nothing opens and no message
 * shows. A saved title updates its row and the info panel without resetting the model. Editing
 * from the detail view opens the dialog only after the view has closed.
 */
#include "collectionlist.h"
#include "collectionmodel.h"
#include "detailview.h"
#include "editdialog.h"
#include "infopanel.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

class EditDialogWiringTest : public MainWindowFixture {
protected:
    CollectionList& list() { return program->mainWindow()->collectionList(); }
    EditDialog& dialog() { return program->mainWindow()->editDialog(); }
};

TEST_F(EditDialogWiringTest, EveryWayToEditOpensTheDialogForTheSelectedMedia) {
    MainWindow& window = startShown();
    // Four ways: the menu action, the link, the context-menu entry after the menu has been
    // requested, and Ctrl+B on the list.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"menu", [&] { child<QAction>(window, "editMediumAction").trigger(); }},
        {"link", [&] { child<QAbstractButton>(window, "editMediumLink").click(); }},
        {"context menu",
         [&] {
             Q_EMIT list().customContextMenuRequested(QPoint(5, 5));
             // The request prepares and shows the menu. It is hidden before the trigger, so no
             // popup stays open for the next way.
             child<QMenu>(window, "listMenu").hide();
             child<QAction>(window, "listEditMediumAction").trigger();
         }},
        {"Strg+B", [&] { QTest::keyClick(&list(), Qt::Key_B, Qt::ControlModifier); }},
    };
    for (const auto& [how, open] : ways) {
        selectRows({1, 2});
        open();
        EXPECT_TRUE(dialog().isVisible()) << how;
        // Rows 1 and 2 are selected, and the dialog opens for row 1, whose record key is 3. The
        // forward link is enabled.
        EXPECT_EQ(dialog().recordKey(), 3) << how;
        EXPECT_TRUE(child<QAbstractButton>(dialog(), "forwardLink").isEnabled()) << how;
        dialog().close();
    }
    selectRows({});
    child<QAction>(window, "editMediumAction").trigger();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(EditDialogWiringTest, TheContextMenuOffersEditOnlyWithASelection) {
    MainWindow& window = startShown();
    auto& edit = child<QAction>(window, "listEditMediumAction");
    auto& menu = child<QMenu>(window, "listMenu");
    for (const bool selected : {false, true}) {
        selectRows(selected ? std::vector<int>{0} : std::vector<int>{});
        Q_EMIT list().customContextMenuRequested(QPoint(5, 5));
        EXPECT_EQ(edit.isEnabled(), selected);
        menu.hide();
    }
}

TEST_F(EditDialogWiringTest, ASavedTitleRefreshesItsRowAndThePanelWithoutAFullBuild) {
    MainWindow& window = startShown();
    selectRows({1});
    // The selection handler runs directly so that the info panel shows row 1 before the edit.
    window.collectionList().runSelectionHandler();
    // A model reset would mean the list was rebuilt. A count of zero shows that only the row
    // changed.
    QSignalSpy reset(&list().collectionModel(), &QAbstractItemModel::modelReset);
    child<QAction>(window, "editMediumAction").trigger();
    ASSERT_EQ(dialog().recordKey(), 3);
    child<QLineEdit>(dialog(), "titel").setText(QStringLiteral("Heat (1995)"));

    saveConfirmed(dialog());

    const CollectionModel& model = list().collectionModel();
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(),
              QStringLiteral("Heat (1995)"));
    EXPECT_EQ(reset.count(), 0);
    auto& panel = child<InfoPanel>(window, "InfoPanel");
    // The panel shows the edited medium as its refresh for the edit dialog does.
    EXPECT_EQ(child<QLabel>(panel, "titleHeading").text(), QStringLiteral("Infos zur DVD #002"));
    dialog().close();
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(EditDialogWiringTest, EditInTheDetailViewOpensTheDialogAfterTheViewHasClosed) {
    MainWindow& window = startShown();
    selectRows({2});
    bool viewGoneFirst = false;
    whenModalOpens<DetailView>([&](DetailView& view) {
        view.windowMenu().actions().at(0)->trigger();
        // Checked right after the trigger, inside the handler: the view is gone and the dialog is
        // not yet visible, so the dialog opens only once the view has closed.
        viewGoneFirst = !view.isVisible() && !dialog().isVisible();
    });
    child<QAction>(window, "detailViewAction").trigger();

    EXPECT_TRUE(viewGoneFirst);
    EXPECT_TRUE(dialog().isVisible());
    // Row 2 holds record key 1.
    EXPECT_EQ(dialog().recordKey(), 1);
    dialog().close();
}

}  // namespace
