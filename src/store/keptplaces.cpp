/*
 * Keeps a main window's placement and three dialog positions in one row of the table passed as
 * prg. ensurePlacementRow creates that row centred on the desktop; readPlacement and
 * readDialogPosition read it; writePlacement and writeDialogPosition update it. Each function that
 * opens the table closes it again before returning. A dialog coordinate of -1 means no place has
 * been kept, and write calls on a read-only table do nothing.
 */
#include "keptplaces.h"

#include "screenfit.h"
#include "table.h"

#include <QString>
#include <algorithm>

namespace {

// Kept in both coordinates of a dialog until it has been placed; keptCoordinate treats it like
// NULL.
constexpr int kNotPlaced = -1;

constexpr DialogPositionColumns kDialogPositions[] = {kAddDialogPosition, kEditDialogPosition,
                                                      kDetailViewPosition};

void setGeometry(Table& prg, const QRect& geometry) {
    prg.field(QStringLiteral("XPos")).setInteger(geometry.x());
    prg.field(QStringLiteral("YPos")).setInteger(geometry.y());
    prg.field(QStringLiteral("Width")).setInteger(geometry.width());
    prg.field(QStringLiteral("Height")).setInteger(geometry.height());
}

// A new row starts with every dialog unplaced, so each dialog uses its default place until
// writeDialogPosition stores one.
void appendRow(Table& prg, const QRect& geometry, bool fullscreen) {
    prg.append();
    prg.field(QStringLiteral("FullScreen")).setInteger(fullscreen ? 1 : 0);
    setGeometry(prg, geometry);
    for (const DialogPositionColumns& columns : kDialogPositions) {
        prg.field(columns.x).setInteger(kNotPlaced);
        prg.field(columns.y).setInteger(kNotPlaced);
    }
    prg.post();
}

std::optional<int> keptCoordinate(Table& prg, QLatin1StringView column) {
    const Field field = prg.field(column);
    // Both NULL and -1 read as no kept coordinate.
    if (field.isNull() || field.asInteger() == kNotPlaced) {
        return std::nullopt;
    }
    return field.asInteger();
}

}  // namespace

// The size is the window's own, the position is whatever centredPosition returns, and the result
// is never full screen.
Placement centredPlacement(QSize desktop, QSize window) {
    const QPoint centred = centredPosition(desktop, window);
    return {centred.x(), centred.y(), window.width(), window.height(), false};
}

// A row is added only to an empty table, so an existing placement is never overwritten. A
// read-only table is left alone; if it has no row, readPlacement returns its missing value.
void ensurePlacementRow(Table& prg, const Placement& centred) {
    if (prg.isReadOnly()) {
        return;
    }
    prg.open();
    if (prg.recordCount() == 0) {
        appendRow(prg, QRect(centred.x, centred.y, centred.width, centred.height), false);
    }
    prg.close();
}

Placement readPlacement(Table& prg, const Placement& missing) {
    prg.open();
    if (prg.eof()) {
        prg.close();
        return missing;
    }
    // Negative X and Y are clamped to 0, so a stored -8 reads as 0; width and height are taken as
    // stored.
    const Placement placement{std::max(0, prg.field(QStringLiteral("XPos")).asInteger()),
                              std::max(0, prg.field(QStringLiteral("YPos")).asInteger()),
                              prg.field(QStringLiteral("Width")).asInteger(),
                              prg.field(QStringLiteral("Height")).asInteger(),
                              prg.field(QStringLiteral("FullScreen")).asInteger() != 0};
    prg.close();
    return placement;
}

void writePlacement(Table& prg, bool maximised, const QRect& normalGeometry) {
    if (prg.isReadOnly()) {
        return;
    }
    prg.open();
    if (prg.eof()) {
        appendRow(prg, normalGeometry, maximised);
        prg.close();
        return;
    }
    prg.edit();
    prg.field(QStringLiteral("FullScreen")).setInteger(maximised ? 1 : 0);
    // While maximised only the flag changes, so the stored normal geometry remains for restoring
    // the window.
    if (!maximised) {
        setGeometry(prg, normalGeometry);
    }
    prg.post();
    prg.close();
}

// A position is returned only when both coordinates are kept; one unplaced coordinate leaves the
// whole position empty.
std::optional<QPoint> readDialogPosition(Table& prg, const DialogPositionColumns& columns) {
    prg.open();
    std::optional<QPoint> position;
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
    // With no row there is nothing to update; only ensurePlacementRow and writePlacement create
    // the row.
    if (!prg.eof()) {
        prg.edit();
        prg.field(columns.x).setInteger(position.x());
        prg.field(columns.y).setInteger(position.y());
        prg.post();
    }
    prg.close();
}
