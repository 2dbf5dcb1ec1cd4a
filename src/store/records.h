#pragma once

#include "collectiontables.h"
#include "visiblenumbers.h"

#include <QString>

// Record access shared by the windows.

// The single-record statement of a medium ("select *from haupt where nummer = 7").
QStringList singleMediumStatement(const QString& table, int nummer);

// The internal key for a new medium: the highest nummer + 1, or 1 for an empty collection.
int nextInternalKey(Table& haupt);

// The status bar text "Datenbank: <n> Filme vorhanden" for the open statement of haupt.
QString totalMoviesText(int count);

// Deletes a medium with its track rows and releases its visible number.
void deleteMedium(CollectionTables& tables, int nummer, VisibleNumbers& numbers);
