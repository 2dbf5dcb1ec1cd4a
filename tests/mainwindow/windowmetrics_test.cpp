/*
 * Checks metricsForWindow, which derives the main window's height, middle panel width and box
 * heights from a window size. A table of sizes gives exact values, and a sweep over heights checks
 * that the description box holds whole lines.
 */
#include "windowmetrics.h"

#include <gtest/gtest.h>

namespace {

struct MetricsCase {
    int width;
    int height;
    WindowMetrics expected;
};

class MetricsForWindow : public testing::TestWithParam<MetricsCase> {};

// Each case compares the six metrics one by one, so a failure names the one that differs.
TEST_P(MetricsForWindow, SizesBoxesToTheHeight) {
    const MetricsCase& c = GetParam();
    const WindowMetrics metrics = metricsForWindow(c.width, c.height);
    EXPECT_EQ(metrics.height, c.expected.height);
    EXPECT_EQ(metrics.middlePanelWidth, c.expected.middlePanelWidth);
    EXPECT_EQ(metrics.favouritesBoxHeight, c.expected.favouritesBoxHeight);
    EXPECT_EQ(metrics.favouritesScrollHeight, c.expected.favouritesScrollHeight);
    EXPECT_EQ(metrics.detailsBoxHeight, c.expected.detailsBoxHeight);
    EXPECT_EQ(metrics.descriptionHeight, c.expected.descriptionHeight);
}

// height, panel 1, favourites box, favourites area, details box, description
const MetricsCase metricsCases[] = {
    {992, 643, {643, 558, 217, 177, 536, 112}},  {992, 500, {643, 558, 217, 177, 536, 112}},
    {1280, 669, {669, 846, 243, 203, 562, 140}}, {1280, 682, {682, 846, 256, 216, 575, 140}},
    {1280, 683, {683, 846, 257, 217, 576, 154}}, {1920, 1024, {1024, 1486, 598, 558, 917, 490}},
    {300, 700, {700, 0, 274, 234, 593, 168}},
};

// A height of 500 is raised and gives the same metrics as 643. A width of 300 leaves the middle
// panel at 0 rather than below it. At 682, 153 pixels remain beyond 529 and the description keeps
// 140; at 683, 154 remain and it gets one more line.
INSTANTIATE_TEST_SUITE_P(Cases, MetricsForWindow, testing::ValuesIn(metricsCases));

// For each height, the description is the largest whole number of lines that fits in what remains
// after 529 pixels. For example, 643 leaves 114 and gives 112.
TEST(MetricsForWindow, DescriptionHoldsWholeLinesOnly) {
    for (int height = kMinimumWindowHeight; height < kMinimumWindowHeight + 60; ++height) {
        const WindowMetrics metrics = metricsForWindow(992, height);
        EXPECT_EQ(metrics.descriptionHeight % kDescriptionLineHeight, 0) << height;
        EXPECT_LE(metrics.descriptionHeight, height - 529) << height;
        EXPECT_GT(metrics.descriptionHeight + kDescriptionLineHeight, height - 529) << height;
    }
}

}  // namespace
