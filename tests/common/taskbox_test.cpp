/*
 * Tests TaskBox, a collapsible box whose header acts as an accessible, focusable button. Clicking
 * the header, or pressing Space, Return or Enter on it, folds and unfolds the box. toggled is
 * emitted only when the collapsed state changes. The fixture builds one shown box with a bold
 * section label and two HoverLink entries.
 */
#include "taskbox.h"
#include "hoverlink.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

class TaskBoxTest : public ::testing::Test {
protected:
    TaskBoxTest() : box_(QStringLiteral("Aufgaben")) {
        section_ = box_.addSection(QStringLiteral("DVD"));
        link_ = new HoverLink(QStringLiteral("Neu hinzufügen"));
        box_.addLink(link_);
        box_.addLink(new HoverLink(QStringLiteral("Bearbeiten")));
        // isVisible is true only when every ancestor is shown, so without show() the visibility
        // checks on link_ could never pass.
        box_.show();
    }

    TaskBox box_;
    QLabel* section_ = nullptr;
    // Points to the first link only, so the tests can watch whether collapsing hides the links.
    HoverLink* link_ = nullptr;
};

TEST_F(TaskBoxTest, HeaderIsAButtonNamedByTheTitle) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_.header());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Aufgaben"));
    EXPECT_TRUE(box_.header()->focusPolicy() & Qt::TabFocus);
}

TEST_F(TaskBoxTest, SectionShowsItsTextToAccessibilityTools) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(section_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("DVD"));
    EXPECT_TRUE(section_->font().bold());
}

TEST_F(TaskBoxTest, ClickOnHeaderFoldsAndUnfolds) {
    QSignalSpy toggles(&box_, &TaskBox::toggled);

    QTest::mouseClick(box_.header(), Qt::LeftButton);
    EXPECT_TRUE(box_.isCollapsed());
    EXPECT_FALSE(link_->isVisible());

    QTest::mouseClick(box_.header(), Qt::LeftButton);
    EXPECT_FALSE(box_.isCollapsed());
    EXPECT_TRUE(link_->isVisible());

    // toggled carries the new collapsed state: true on the first click, which folds, and false on
    // the second, which unfolds.
    ASSERT_EQ(toggles.count(), 2);
    EXPECT_TRUE(toggles.at(0).at(0).toBool());
    EXPECT_FALSE(toggles.at(1).at(0).toBool());
}

TEST_F(TaskBoxTest, SpaceOrEnterOnHeaderFoldsAndUnfolds) {
    bool collapsed = false;
    // Each key flips the state, so the box ends folded after the first and third keys and unfolded
    // after the second and fourth.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(box_.header(), key);
        collapsed = !collapsed;
        EXPECT_EQ(box_.isCollapsed(), collapsed) << key;
        EXPECT_EQ(link_->isVisible(), !collapsed) << key;
    }
}

// The box starts unfolded, so only the first call changes the state and emits.
TEST_F(TaskBoxTest, SettingTheSameStateAgainSignalsNothing) {
    QSignalSpy toggles(&box_, &TaskBox::toggled);

    box_.setCollapsed(true);
    box_.setCollapsed(true);

    EXPECT_EQ(toggles.count(), 1);
}

}  // namespace
