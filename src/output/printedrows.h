#pragma once

#include <vector>

// The rows of the collection list that a print takes, in list order: the selected ones when
// two or more are, else every row.
std::vector<int> printedRows(int rowCount, const std::vector<int>& selectedRows);
