/*
 * Fits a thumbnail to the cover canvas, trying the canvas height first and the canvas width
 * second.
 */
#include "coverplacement.h"

#include "rounding.h"

#include <algorithm>

QRect thumbnailPlacement(const QSize& thumbnail) {
    if (thumbnail.isEmpty()) {
        return {};
    }
    const int canvasWidth = kCoverCanvas.width();
    const int canvasHeight = kCoverCanvas.height();
    const double ratio = static_cast<double>(thumbnail.width()) / thumbnail.height();
    // For example, a 400x300 thumbnail gives a ratio of 1.333 and a width of 192 at height 144.
    // That fits, so the thumbnail sits 12 pixels from the left.
    long long width = roundHalfEven(canvasHeight * ratio);
    long long height = canvasHeight;
    if (width > canvasWidth) {
        width = canvasWidth;
        height = roundHalfEven(canvasWidth / ratio);
    }
    const long long left = width < canvasWidth ? (canvasWidth - width) / 2 : 0;
    const long long top = height < canvasHeight ? (canvasHeight - height) / 2 : 0;
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
            static_cast<int>(height)};
}
