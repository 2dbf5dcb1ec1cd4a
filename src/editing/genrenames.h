#pragma once

#include <QStringList>

class Table;

// The genre presets for the genre pick list, sorted by name. The table object gets its own
// statement back afterwards.
QStringList genreNames(Table& genres);
