#pragma once

#include <QColor>

// The backgrounds of the program's lists: lent media stand out, other rows alternate.
inline constexpr QRgb kLentRowColour = qRgb(196, 200, 225);
inline constexpr QRgb kEvenRowColour = qRgb(255, 251, 240);
inline constexpr QRgb kOddRowColour = qRgb(255, 255, 255);
