/*
 * Holds the type-ahead word and finds the first list row whose cell in a given column begins with
 * it.
 */
#include "typeahead.h"

void TypeAhead::addBlank() {
    // A blank typed before any character is dropped.
    if (!buffer_.isEmpty()) {
        buffer_.append(QLatin1Char(' '));
    }
}

bool isTypeAheadCharacter(QChar character) {
    const char16_t code = character.unicode();
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') ||
           (code >= u'0' && code <= u'9');
}

std::optional<int> firstRowStartingWith(const std::vector<CollectionRow>& rows, int column,
                                        const QString& prefix) {
    for (size_t row = 0; row < rows.size(); ++row) {
        const RowCells& cells = rows[row].cells;
        // Rows with too few cells for the column are skipped; visit hands the cell to the lambda,
        // whose test ignores case.
        if (column < cells.size() && cells.visit(column, [&](auto cell) {
                return cell.startsWith(prefix, Qt::CaseInsensitive);
            })) {
            // Index in the vector's order; the first match wins.
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}
