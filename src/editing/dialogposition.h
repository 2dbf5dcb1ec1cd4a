#pragma once

#include <QLatin1StringView>
#include <QPoint>
#include <QSize>
#include <optional>

class Table;

// The columns of table prg that keep a dialog's position; -1 in them means none is kept.
struct DialogPositionColumns {
    QLatin1StringView x;
    QLatin1StringView y;
};

inline constexpr DialogPositionColumns kAddDialogPosition{QLatin1StringView("Form2X"),
                                                          QLatin1StringView("Form2Y")};
inline constexpr DialogPositionColumns kEditDialogPosition{QLatin1StringView("Form3X"),
                                                           QLatin1StringView("Form3Y")};

// The kept position; nothing when prg has no row or a column holds -1 or no value.
std::optional<QPoint> readDialogPosition(Table& prg, const DialogPositionColumns& columns);

// Keeps the position in the row of prg. The main window gives prg its row at start-up; without
// one there is nowhere to keep it, and nothing is written.
void writeDialogPosition(Table& prg, const DialogPositionColumns& columns, QPoint position);

// The position that centres a window on the desktop, with halves rounded toward zero.
QPoint centredPosition(QSize desktop, QSize window);
