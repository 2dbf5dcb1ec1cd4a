#pragma once

#include <QSize>

// The main window keeps its boxes sized to its height and its status bar to its width.

// The window's size before any placement is read.
inline constexpr QSize kDesignSize{992, 643};

inline constexpr int kMinimumWindowHeight = 643;
inline constexpr int kCountPanelWidth = 184;
inline constexpr int kLeftColumnWidth = 185;
inline constexpr int kRightColumnWidth = 259;
// The line height of the description in the details box.
inline constexpr int kDescriptionLineHeight = 14;

struct WindowMetrics {
    int height = 0;  // never below the minimum height
    int middlePanelWidth = 0;
    int favouritesBoxHeight = 0;
    int favouritesScrollHeight = 0;
    int detailsBoxHeight = 0;
    int descriptionHeight = 0;  // whole description lines only

    bool operator==(const WindowMetrics&) const = default;
};

WindowMetrics metricsForWindow(int width, int height);
