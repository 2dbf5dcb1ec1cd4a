/*
 * Checks HoverLink, a push button shown as a link. It must report itself as a button named by its
 * text, be reached by Tab and show a pointing hand. Space, Return or Enter must click it once, and
 * it is underlined only between a mouse enter and a mouse leave.
 */
#include "hoverlink.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(HoverLinkTest, IsAButtonWithItsTextForAccessibility) {
    HoverLink link(QStringLiteral("Neu hinzufügen"));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&link);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Neu hinzufügen"));
}

TEST(HoverLinkTest, IsReachedByTabAndShowsAPointingHand) {
    HoverLink link(QStringLiteral("Drucken"));

    // Only the TabFocus bit is checked, so any policy that includes it passes.
    EXPECT_TRUE(link.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
}

struct ActivationKey {
    const char* name;
    Qt::Key key;
};

void PrintTo(const ActivationKey& c, std::ostream* os) {
    *os << c.name;
}

class HoverLinkKeyTest : public ::testing::TestWithParam<ActivationKey> {};

TEST_P(HoverLinkKeyTest, KeyActivatesTheLinkOnce) {
    HoverLink link(QStringLiteral("Bearbeiten"));
    // HoverLink is spied on through QPushButton::clicked, so it must be a QPushButton.
    QSignalSpy clicks(&link, &QPushButton::clicked);

    QTest::keyClick(&link, GetParam().key);

    // Exactly one click per key press and release, never two.
    EXPECT_EQ(clicks.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, HoverLinkKeyTest,
                         ::testing::Values(ActivationKey{"Space", Qt::Key_Space},
                                           ActivationKey{"Return", Qt::Key_Return},
                                           ActivationKey{"Enter", Qt::Key_Enter}));

TEST(HoverLinkTest, UnderlinedOnlyWhileTheMouseIsOver) {
    HoverLink link(QStringLiteral("Entfernen"));
    const QPointF inside(2, 2);
    // Local, scene and global positions are the same point inside the link.
    QEnterEvent enter(inside, inside, inside);
    QEvent leave(QEvent::Leave);

    EXPECT_FALSE(link.font().underline());
    // sendEvent delivers at once, so the font can be checked on the next line.
    QApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.font().underline());
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.font().underline());
}

}  // namespace
