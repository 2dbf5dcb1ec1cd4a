#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

// A restored window rectangle fitted into the available area (without task bars and panels) of
// the screen that shows most of it, else of the primary screen.
QRect fitOnScreen(const QRect& window);

// Moves a window to `topLeft`, or as near to it as keeps the window wholly on the screen.
void moveOnScreen(QWidget& window, QPoint topLeft);

// Puts a window at its kept position, moved onto the screen where needed, or centres it on the
// primary screen when no position is kept or the kept one lies on a screen that is gone.
void placeAtKeptPosition(QWidget& window, const std::optional<QPoint>& kept);
