#pragma once

#include <QRect>
#include <QSize>

class Table;

// The main window's position and size as kept in the row of table "prg".
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const Placement&) const = default;
};

// The window's size before any placement is read.
inline constexpr QSize kDesignSize{992, 643};

// A window of `window` size centred on a desktop of `desktop` size (integer halves).
Placement centredPlacement(QSize desktop, QSize window);

// Appends the placement row when "prg" has none and the collection can take it.
void ensurePlacementRow(Table& prg, const Placement& centred);

// The stored placement; a negative position counts as 0. `missing` when there is no row.
Placement readPlacement(Table& prg, const Placement& missing);

// Stores the placement on close: a maximised window keeps its last normal position and size,
// only its full-screen mark is written. Appends the row when "prg" has none. A collection that
// cannot be written keeps what it has.
void writePlacement(Table& prg, bool maximised, const QRect& normalGeometry);
