#pragma once

#include <QRect>
#include <QSize>

// The canvas of the info panel's cover picture.
inline constexpr QSize kCoverCanvas{217, 144};

// Where a thumbnail of the given size is drawn on the canvas: scaled to the canvas height with
// its aspect ratio, or to the canvas width when that is too wide, and centred across the other
// way. Empty for a thumbnail without pixels.
QRect thumbnailPlacement(const QSize& thumbnail);
