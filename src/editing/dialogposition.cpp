/*
 * Reads and writes a dialog's kept screen position in two integer columns of the record the `prg`
 * table stands on once opened. Each call opens and closes the table itself. A null column or the
 * value −1 means no kept place, and `centredPosition` gives the fallback.
 */
#include "dialogposition.h"

#include "table.h"

namespace {

constexpr int kNotPlaced = -1;

std::optional<int> keptCoordinate(Table& prg, QLatin1StringView column) {
    const Field field = prg.field(column);
    if (field.isNull() || field.asInteger() == kNotPlaced) {
        return std::nullopt;
    }
    return field.asInteger();
}

}  // namespace

std::optional<QPoint> readDialogPosition(Table& prg, const DialogPositionColumns& columns) {
    prg.open();
    std::optional<QPoint> position;
    // An empty table yields no position, and so does one where either coordinate is missing; both
    // are needed.
    if (!prg.eof()) {
        const auto x = keptCoordinate(prg, columns.x);
        const auto y = keptCoordinate(prg, columns.y);
        if (x && y) {
            position = QPoint(*x, *y);
        }
    }
    prg.close();
    return position;
}

void writeDialogPosition(Table& prg, const DialogPositionColumns& columns, QPoint position) {
    // A collection that cannot be written keeps the places it has.
    if (prg.isReadOnly()) {
        return;
    }
    prg.open();
    // An empty table is left untouched; no record is added to hold the position.
    if (!prg.eof()) {
        prg.edit();
        prg.field(columns.x).setInteger(position.x());
        prg.field(columns.y).setInteger(position.y());
        prg.post();
    }
    prg.close();
}

QPoint centredPosition(QSize desktop, QSize window) {
    // Each half is rounded toward zero separately. For example, a desktop of 1025×769 and a window
    // of 300×200 give (512 − 150, 384 − 100) = (362, 284).
    return {desktop.width() / 2 - window.width() / 2, desktop.height() / 2 - window.height() / 2};
}
