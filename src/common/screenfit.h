#pragma once

#include <QRect>

// A window's rectangle shrunk to the area where it is larger, then moved into it, so that no part
// of the window lies outside the area. An empty area leaves the rectangle as it is.
QRect fitIntoArea(const QRect& window, const QRect& area);
