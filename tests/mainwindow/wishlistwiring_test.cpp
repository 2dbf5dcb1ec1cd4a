/*
 * Checks that the wish list menu action opens the modal wish list at an offset from the main
 * window. An entry saved there is stored in the collection and read back when the list opens a
 * second time.
 */
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "whenmodalopens.h"
#include "wishlistwindow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using WishListWiringTest = MainWindowFixture;

TEST_F(WishListWiringTest, MenuOpensTheModalWishListBesideTheMainWindowOnTheCollection) {
    MainWindow& window = startShown();
    bool ran = false;
    // The callback is registered before the action is triggered; `ran` shows that it actually ran.
    whenModalOpens<WishListWindow>([&](WishListWindow& wishList) {
        EXPECT_EQ(wishList.windowTitle(), QStringLiteral("DVD Wunschliste"));
        // The wish list opens 100 pixels right of and 60 below the main window's position.
        EXPECT_EQ(wishList.pos(), window.pos() + QPoint(100, 60));
        EXPECT_TRUE(wishList.isModal());
        child<QLineEdit>(wishList, "titel").setText(QStringLiteral("Brazil"));
        child<QAbstractButton>(wishList, "saveLink").click();
        ran = true;
        // Closing ends the modal wish list, so the trigger call returns.
        child<QAbstractButton>(wishList, "closeLink").click();
    });
    child<QAction>(window, "wishListAction").trigger();
    ASSERT_TRUE(ran);

    // Shown again, the list reads the entry back from the collection.
    QStringList titles;
    whenModalOpens<WishListWindow>([&](WishListWindow& wishList) {
        for (int row = 0; row < wishList.list().rowCount(); ++row) {
            // Column 1 of the wish list table holds the titles.
            titles << wishList.list().item(row, 1)->text();
        }
        wishList.close();
    });
    child<QAction>(window, "wishListAction").trigger();
    EXPECT_TRUE(titles.contains(QStringLiteral("Brazil")));
}

}  // namespace
