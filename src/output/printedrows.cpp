/*
 * Chooses the row indices a print covers, sorting a selection of two or more rows and otherwise
 * counting 0 to rowCount - 1.
 */
#include "printedrows.h"

#include <algorithm>
#include <numeric>

std::vector<int> printedRows(int rowCount, const std::vector<int>& selectedRows) {
    if (selectedRows.size() >= 2) {
        std::vector<int> rows = selectedRows;
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // A negative row count gives no rows.
    std::vector<int> rows(static_cast<size_t>(std::max(rowCount, 0)));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}
