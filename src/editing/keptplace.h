#pragma once

#include "dialogposition.h"

class QWidget;
class Table;

// Puts a dialog where prg keeps it, moved onto the screen where needed, or centres it on the
// desktop when prg keeps no place or one on a screen that is gone.
void placeFromPrg(QWidget& dialog, Table& prg, const DialogPositionColumns& columns);
