#include "windowmetrics.h"

#include <algorithm>

namespace {

// The notice panel at the right of the status bar keeps this much.
constexpr int kStatusNoticeReserve = 250;

}  // namespace

WindowMetrics metricsForWindow(int width, int height) {
    WindowMetrics metrics;
    metrics.middlePanelWidth = std::max(0, width - kCountPanelWidth - kStatusNoticeReserve);
    metrics.height = std::max(height, kMinimumWindowHeight);
    const int h = metrics.height;
    metrics.favouritesBoxHeight = h - 426;
    metrics.detailsBoxHeight = h - 107;
    metrics.favouritesScrollHeight = h - 466;
    metrics.descriptionHeight = (h - 529) / kDescriptionLineHeight * kDescriptionLineHeight;
    return metrics;
}
