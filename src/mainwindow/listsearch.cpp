/*
 * Picks the shown columns a search looks in and drops each row that has no matching cell in any of
 * them.
 */
#include "listsearch.h"

#include <algorithm>

std::vector<int> searchColumns(const std::vector<MediumField>& shownFields,
                               std::optional<MediumField> chosen) {
    std::vector<int> columns;
    for (int column = 0; column < static_cast<int>(shownFields.size()); ++column) {
        // A field shown in more than one column is searched in each of them.
        if (!chosen || shownFields[static_cast<std::size_t>(column)] == *chosen) {
            columns.push_back(column);
        }
    }
    return columns;
}

bool rowMatches(const CollectionRow& row, const std::vector<int>& columns, const QString& text) {
    return std::any_of(columns.begin(), columns.end(), [&](int column) {
        // A column past the row's last cell counts as no match.
        return column < row.cells.size() && row.cells.visit(column, [&](auto cell) {
            return cell.contains(text, Qt::CaseInsensitive);
        });
    });
}

void keepMatchingRows(std::vector<CollectionRow>& rows, const std::vector<int>& columns,
                      const QString& text) {
    std::erase_if(rows, [&](const CollectionRow& row) { return !rowMatches(row, columns, text); });
}
