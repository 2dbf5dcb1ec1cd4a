/*
 * Checks that a combo box is exposed to accessibility tools with its buddy label's text as its
 * name and its current or typed text as its value, and that the show-menu action opens its list.
 * The fixture calls nameComboBoxesByTheirLabels and then builds a window holding a label and a box
 * with two items. Each test only links the label as buddy, or leaves it unlinked, and then reads
 * the interface through accessible().
 */
#include "comboboxaccessibility.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class ComboBoxAccessibilityTest : public ::testing::Test {
protected:
    ComboBoxAccessibilityTest() {
        // Called before any widget exists in the layout or any interface is queried, so every test
        // runs with it in effect.
        nameComboBoxesByTheirLabels();
        box->addItems({QStringLiteral("Alle"), QStringLiteral("Titel")});
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(box);
    }

    // Looks the interface up again on every call, so each check sees the box as it is after the
    // test's latest change; a missing interface is reported as a test failure.
    QAccessibleInterface& accessible() {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(box);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    QWidget window;
    // Both widgets are children of window, which is declared first and so exists when they are
    // made, and deletes them when it goes.
    QComboBox* box = new QComboBox(&window);
    QLabel* label = new QLabel(QStringLiteral("suchen in"), &window);
};

TEST_F(ComboBoxAccessibilityTest, NamedByItsBuddyLabelNotByItsValue) {
    label->setBuddy(box);

    EXPECT_EQ(accessible().role(), QAccessible::ComboBox);
    EXPECT_EQ(accessible().text(QAccessible::Name), QStringLiteral("suchen in"));
    EXPECT_EQ(accessible().text(QAccessible::Value), QStringLiteral("Alle"));
    // Changing the selection moves only the value; the name stays with the label.
    box->setCurrentIndex(1);
    EXPECT_EQ(accessible().text(QAccessible::Name), QStringLiteral("suchen in"));
    EXPECT_EQ(accessible().text(QAccessible::Value), QStringLiteral("Titel"));
}

TEST_F(ComboBoxAccessibilityTest, AnAccessibleNameComesFirst) {
    label->setBuddy(box);
    // An explicit accessible name on the box wins over the buddy label's text.
    box->setAccessibleName(QStringLiteral("Suchspalte"));

    EXPECT_EQ(accessible().text(QAccessible::Name), QStringLiteral("Suchspalte"));
}

TEST_F(ComboBoxAccessibilityTest, TypedTextIsTheValueOfAnEditableBox) {
    label->setBuddy(box);
    box->setEditable(true);
    box->setEditText(QStringLiteral("Regie"));

    EXPECT_EQ(accessible().text(QAccessible::Name), QStringLiteral("suchen in"));
    EXPECT_EQ(accessible().text(QAccessible::Value), QStringLiteral("Regie"));
    EXPECT_TRUE(accessible().state().editable);
}

TEST_F(ComboBoxAccessibilityTest, ShowMenuOpensTheList) {
    // The window is shown first so the popup's view has a visible widget to open over.
    window.show();
    QAccessibleActionInterface* actions = accessible().actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    actions->doAction(QAccessibleActionInterface::showMenuAction());

    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_TRUE(accessible().state().expanded);
    // Closes the popup so it does not stay open after the test.
    box->hidePopup();
}

}  // namespace
