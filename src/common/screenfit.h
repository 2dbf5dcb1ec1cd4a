#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// A window's rectangle shrunk to the area where it is larger, then moved into it, so that no part
// of the window lies outside the area. An empty area leaves the rectangle as it is.
QRect fitIntoArea(const QRect& window, const QRect& area);

// The position that centres a window on an area of `area` size, relative to the area's top-left
// corner, with each half rounded toward zero.
QPoint centredPosition(QSize area, QSize window);
