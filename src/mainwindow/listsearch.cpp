#include "listsearch.h"

#include <algorithm>

std::vector<int> searchColumns(const QStringList& captions, int chooserIndex,
                               const QString& chooserText) {
    std::vector<int> columns;
    for (int column = 0; column < captions.size(); ++column) {
        if (chooserIndex == 0 || captions.at(column) == chooserText) {
            columns.push_back(column);
        }
    }
    return columns;
}

bool rowMatches(const CollectionRow& row, const std::vector<int>& columns, const QString& text) {
    return std::any_of(columns.begin(), columns.end(), [&](int column) {
        return column < row.cells.size() &&
               row.cells.at(column).contains(text, Qt::CaseInsensitive);
    });
}

void keepMatchingRows(std::vector<CollectionRow>& rows, const std::vector<int>& columns,
                      const QString& text) {
    std::erase_if(rows, [&](const CollectionRow& row) { return !rowMatches(row, columns, text); });
}
