/*
 * Checks that each menu offering cover printing opens the cover target dialog over the window it
 * came from: the main window's action, the detail view's window menu and the cover viewer's
 * action. SetUp saves a plain JPEG and names it as the first row's cover, and startOnFirstRow
 * selects that row so the print actions are enabled. Each target dialog is recorded for its
 * position and then rejected, so nothing is printed.
 */
#include "collectionlist.h"
#include "coverprint.h"
#include "covertargetdialog.h"
#include "coverviewer.h"
#include "detailview.h"
#include "infopanel.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>

namespace {

class CoverPrintWiringTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        QImage picture(300, 420, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The picture has to exist on disk, because the medium's cover field only holds its path.
        ASSERT_TRUE(picture.save(cover, "JPEG"));
        // Alien, the first row.
        setMediumField(collectionPath, 2, QStringLiteral("cover"), cover);
    }

    MainWindow& startOnFirstRow() {
        MainWindow& window = startShown();
        CollectionList& list = window.collectionList();
        // Clicking the title cell of row 0 selects Alien, the medium that has the cover.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(0, 1)).center());
        return window;
    }

    // The next target dialog of the cover print is noted with the window it stands over, and
    // closed without printing.
    void expectTargetDialogOver(const QWidget& over) {
        whenModalOpens<CoverTargetDialog>([this, &over](CoverTargetDialog& dialog) {
            // Only whether the dialog sits 20 pixels right of and below the window is kept, so the
            // test body compares the whole list once the trigger returns.
            targetsOver.push_back(dialog.pos() == over.pos() + QPoint(20, 20));
            dialog.reject();
        });
    }

    const QString cover = folder.filePath(QStringLiteral("alien.jpg"));
    std::vector<bool> targetsOver;
};

TEST_F(CoverPrintWiringTest, TheInfoPanelsCoverMenuPrintsOverTheMainWindow) {
    MainWindow& window = startOnFirstRow();
    auto& print = child<QAction>(window, "printCoverAction");
    ASSERT_TRUE(print.isEnabled());
    expectTargetDialogOver(window);
    print.trigger();
    // Exactly one target dialog opened, and it stood in the expected place.
    EXPECT_EQ(targetsOver, std::vector<bool>{true});
}

TEST_F(CoverPrintWiringTest, TheDetailViewsWindowMenuPrintsOverTheView) {
    MainWindow& window = startOnFirstRow();
    whenModalOpens<DetailView>([this](DetailView& view) {
        expectTargetDialogOver(view);
        // The print entry is found by its position in the window menu, as the second action.
        QAction* print = view.windowMenu().actions().at(1);
        EXPECT_TRUE(print->isEnabled());
        print->trigger();
        // The view is closed after printing so that the detailViewAction trigger returns.
        view.reject();
    });
    child<QAction>(window, "detailViewAction").trigger();
    EXPECT_EQ(targetsOver, std::vector<bool>{true});
}

TEST_F(CoverPrintWiringTest, TheCoverViewersMenuPrintsOverTheViewer) {
    MainWindow& window = startOnFirstRow();
    whenModalOpens<CoverViewer>([this](CoverViewer& viewer) {
        expectTargetDialogOver(viewer);
        viewer.findChild<QAction*>(QStringLiteral("printAction"))->trigger();
        viewer.reject();
    });
    child<QAction>(window, "previewAction").trigger();
    EXPECT_EQ(targetsOver, std::vector<bool>{true});
}

}  // namespace
