#pragma once

#include "listrows.h"
#include "mediumfield.h"

#include <QString>
#include <optional>
#include <vector>

// The search box narrows the rows already in the collection list by their shown texts.

// The shown columns (0 = the first shown column) a search looks in: all of them when no field is
// chosen (the column chooser stands on "Alle"), else the chosen field's column.
std::vector<int> searchColumns(const std::vector<MediumField>& shownFields,
                               std::optional<MediumField> chosen);

// Whether a cell of one of `columns` contains `text`, ignoring case. The text is taken as it
// stands: no character of it has a special meaning.
bool rowMatches(const CollectionRow& row, const std::vector<int>& columns, const QString& text);

// Keeps, in their order, the rows that match.
void keepMatchingRows(std::vector<CollectionRow>& rows, const std::vector<int>& columns,
                      const QString& text);
