/*
 * Tests fitIntoArea, which the cases expect to shrink any side longer than the area and then move
 * the window so that no part lies outside. A null area leaves the window unchanged. Also tests
 * centredPosition, whose halves round toward zero.
 */
#include "screenfit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QRect window;
    QRect area;
    QRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FitIntoAreaTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitIntoAreaTest, LeavesNoPartOutside) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitIntoArea(c.window, c.area), c.fitted);
}

const QRect kDesktop(0, 0, 1600, 1200);

// Traced cases: a 2000-wide window becomes 1600 wide at x 0 and keeps y 100 and height 500. A
// window at (1000, 900) moves back to 1600 - 800 = 800 and 1200 - 600 = 600. At (1500, 0) on the
// second screen, it moves right to 1600 and down below the 32-pixel panel.
INSTANTIATE_TEST_SUITE_P(
    Windows, FitIntoAreaTest,
    ::testing::Values(
        FitCase{"InsideStaysAsItIs", {100, 100, 800, 600}, kDesktop, {100, 100, 800, 600}},
        FitCase{"FillingTheAreaStays", kDesktop, kDesktop, kDesktop},
        // Stored at a scale factor of 2 and restored at 1.
        FitCase{"LargerThanTheScreenShrinks", {0, 0, 3120, 2000}, kDesktop, kDesktop},
        FitCase{"LargerAndOffsetShrinksAndMoves", {300, 200, 3120, 2000}, kDesktop, kDesktop},
        FitCase{"OnlyTooWideKeepsItsHeight", {100, 100, 2000, 500}, kDesktop, {0, 100, 1600, 500}},
        FitCase{"OverTheRightAndBottomEdgesMovesBack",
                {1000, 900, 800, 600},
                kDesktop,
                {800, 600, 800, 600}},
        FitCase{"OverTheLeftAndTopEdgesMovesIn", {-50, -30, 800, 600}, kDesktop, {0, 0, 800, 600}},
        // A second screen right of the first, with a panel along its top.
        FitCase{"AreaAwayFromTheOrigin",
                {1500, 0, 800, 600},
                {1600, 32, 1920, 1048},
                {1600, 32, 800, 600}},
        FitCase{"NoAreaLeavesTheWindow", {-50, -30, 800, 600}, QRect(), {-50, -30, 800, 600}}),
    [](const ::testing::TestParamInfo<FitCase>& tested) { return std::string(tested.param.name); });

// (1024 - 900) / 2 = 62 and (768 - 600) / 2 = 84. The odd differences 124 and 168 give the same
// values. (800 - 901) / 2 = -50.5 becomes -50, not the floor -51, and -0.5 becomes 0.
TEST(CentredPosition, HalvesRoundTowardZero) {
    EXPECT_EQ(centredPosition({1024, 768}, {900, 600}), QPoint(62, 84));
    EXPECT_EQ(centredPosition({1025, 769}, {901, 601}), QPoint(62, 84));
    EXPECT_EQ(centredPosition({800, 600}, {901, 601}), QPoint(-50, 0));
}

}  // namespace
