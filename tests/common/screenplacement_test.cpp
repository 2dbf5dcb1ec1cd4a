/*
 * Tests placeAtKeptPosition and moveOnScreen on real widgets against the primary screen. A kept
 * position that is still on a screen is pulled back inside it. A missing or off-screen position
 * centres the window instead of clamping it.
 */
#include "screenplacement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace {

constexpr QSize kWindowSize{600, 400};

struct KeptCase {
    const char* name;
    std::optional<QPoint> kept;
    QPoint placed;
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceAtKeptPositionTest : public ::testing::TestWithParam<KeptCase> {};

// The tests' screen is 1600 x 1200 with nothing taken off; a 600 x 400 window centres at
// (500, 400).
TEST_P(PlaceAtKeptPositionTest, PutsTheWindowWhollyOnTheScreen) {
    // Every expected position assumes this screen size, so a different test display fails here
    // rather than in confusing comparisons.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1600, 1200));
    QWidget window;
    window.resize(kWindowSize);
    placeAtKeptPosition(window, GetParam().kept);
    EXPECT_EQ(window.pos(), GetParam().placed);
}

// (1500, 1100) moves back to 1600 - 600 = 1000 and 1200 - 400 = 800. (3000, 200) is centred, not
// clamped to x 1000, because no screen contains it.
INSTANTIATE_TEST_SUITE_P(
    KeptPositions, PlaceAtKeptPositionTest,
    ::testing::Values(KeptCase{"NoneKeptCentres", std::nullopt, {500, 400}},
                      KeptCase{"KeptInsideStays", QPoint(30, 40), {30, 40}},
                      KeptCase{
                          "OverTheRightAndBottomEdgesMovesBack", QPoint(1500, 1100), {1000, 800}},
                      // The screen it was kept on is no longer there.
                      KeptCase{"OnAScreenThatIsGoneCentres", QPoint(3000, 200), {500, 400}},
                      KeptCase{"LeftOfEveryScreenCentres", QPoint(-700, 200), {500, 400}}),
    [](const ::testing::TestParamInfo<KeptCase>& tested) {
        return std::string(tested.param.name);
    });

TEST(MoveOnScreenTest, MovesAsNearToThePointAsKeepsTheWindowOnTheScreen) {
    QWidget window;
    window.resize(kWindowSize);
    moveOnScreen(window, QPoint(200, 40));
    EXPECT_EQ(window.pos(), QPoint(200, 40));
    // x 1300 + 600 overruns 1600, so it becomes 1000, and y -20 becomes 0.
    moveOnScreen(window, QPoint(1300, -20));
    EXPECT_EQ(window.pos(), QPoint(1000, 0));
}

}  // namespace
