/*
 * Reads and writes the main window's placement in the first row of table "prg", appending a row
 * when the table has none. Each public function that opens the table closes it again before
 * returning. The two writers return without touching the table when the collection is read-only.
 */
#include "placement.h"

#include "table.h"

#include <QString>
#include <algorithm>

namespace {

// The window columns of a new row that hold no position yet.
const char* const kUnplacedWindows[] = {"Form2X", "Form2Y", "Form3X", "Form3Y", "Form4X", "Form4Y"};

// Writes only into the current row; the caller must already have called append() or edit(), and
// must post afterwards.
void setGeometry(Table& prg, const QRect& geometry) {
    prg.field(QStringLiteral("XPos")).setInteger(geometry.x());
    prg.field(QStringLiteral("YPos")).setInteger(geometry.y());
    prg.field(QStringLiteral("Width")).setInteger(geometry.width());
    prg.field(QStringLiteral("Height")).setInteger(geometry.height());
}

// A new row gets the full-screen mark, the geometry, and -1 in every column of the other windows.
// It is then posted.
void appendRow(Table& prg, const QRect& geometry, bool fullscreen) {
    prg.append();
    prg.field(QStringLiteral("FullScreen")).setInteger(fullscreen ? 1 : 0);
    setGeometry(prg, geometry);
    for (const char* column : kUnplacedWindows) {
        prg.field(QString::fromLatin1(column)).setInteger(-1);
    }
    prg.post();
}

}  // namespace

// Each size is halved on its own, so a desktop 1025 wide and a window 992 wide give x = 512 - 496
// = 16.
Placement centredPlacement(QSize desktop, QSize window) {
    return {desktop.width() / 2 - window.width() / 2, desktop.height() / 2 - window.height() / 2,
            window.width(), window.height(), false};
}

void ensurePlacementRow(Table& prg, const Placement& centred) {
    if (prg.isReadOnly()) {
        return;
    }
    prg.open();
    // Only an empty table gets a row, so a placement that is already stored is never overwritten
    // here.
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
    // Width and height are returned as stored; only the position is clamped at 0.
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
    // Without a row, even a maximised window writes the given normal geometry along with its mark.
    if (prg.eof()) {
        appendRow(prg, normalGeometry, maximised);
        prg.close();
        return;
    }
    prg.edit();
    prg.field(QStringLiteral("FullScreen")).setInteger(maximised ? 1 : 0);
    // While maximised, the previous normal geometry stays in the row unchanged.
    if (!maximised) {
        setGeometry(prg, normalGeometry);
    }
    prg.post();
    prg.close();
}
