#pragma once

#include <QRect>

// A restored window rectangle fitted into the available area (without task bars and panels) of
// the screen that shows most of it, else of the primary screen.
QRect fitOnScreen(const QRect& window);
