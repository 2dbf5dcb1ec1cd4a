#pragma once

#include <QLatin1StringView>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class Table;

// The places of the windows that remember where they were, kept in the one row of table "prg":
// the main window's position, size and full-screen mark, and the top-left corners of the add
// dialog, the edit dialog and the detail view.

// The main window's position and size as kept in the row.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const Placement&) const = default;
};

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

// The columns that keep a dialog's position; -1 in them means none is kept.
struct DialogPositionColumns {
    QLatin1StringView x;
    QLatin1StringView y;
};

inline constexpr DialogPositionColumns kAddDialogPosition{QLatin1StringView("Form2X"),
                                                          QLatin1StringView("Form2Y")};
inline constexpr DialogPositionColumns kEditDialogPosition{QLatin1StringView("Form3X"),
                                                           QLatin1StringView("Form3Y")};
inline constexpr DialogPositionColumns kDetailViewPosition{QLatin1StringView("Form4X"),
                                                           QLatin1StringView("Form4Y")};

// The kept position; nothing when prg has no row or a column holds -1 or no value.
std::optional<QPoint> readDialogPosition(Table& prg, const DialogPositionColumns& columns);

// Keeps the position in the row of prg. The main window gives prg its row at start-up; without
// one there is nowhere to keep it, and nothing is written.
void writeDialogPosition(Table& prg, const DialogPositionColumns& columns, QPoint position);
