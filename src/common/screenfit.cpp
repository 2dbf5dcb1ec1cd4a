/*
 * Geometry helpers that keep a window rectangle inside an area and centre a size on an area.
 */
#include "screenfit.h"

#include <algorithm>

QRect fitIntoArea(const QRect& window, const QRect& area) {
    if (area.isEmpty()) {
        return window;
    }
    const QSize size = window.size().boundedTo(area.size());
    // Bounding the size first keeps this upper limit at or above the lower one; width 500 at x 900
    // in an area spanning 0 to 1000 gives x 500.
    const int x = std::clamp(window.x(), area.x(), area.x() + area.width() - size.width());
    const int y = std::clamp(window.y(), area.y(), area.y() + area.height() - size.height());
    return {QPoint(x, y), size};
}

QPoint centredPosition(QSize area, QSize window) {
    return {area.width() / 2 - window.width() / 2, area.height() / 2 - window.height() / 2};
}
