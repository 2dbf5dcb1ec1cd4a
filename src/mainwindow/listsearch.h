#pragma once

#include "collectionrows.h"

#include <QString>
#include <QStringList>
#include <vector>

// The search box narrows the rows already in the collection list by their shown texts.

// The shown columns (0 = the first shown column) a search looks in: all of them when the column
// chooser stands on "Alle" (its first entry), else those whose caption equals the chooser's text.
std::vector<int> searchColumns(const QStringList& captions, int chooserIndex,
                               const QString& chooserText);

// Whether a cell of one of `columns` contains `text`, ignoring case. The text is taken as it
// stands: no character of it has a special meaning.
bool rowMatches(const CollectionRow& row, const std::vector<int>& columns, const QString& text);

// Keeps, in their order, the rows that match.
void keepMatchingRows(std::vector<CollectionRow>& rows, const std::vector<int>& columns,
                      const QString& text);
