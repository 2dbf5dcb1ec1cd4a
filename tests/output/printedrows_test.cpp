/*
 * Checks printedRows: with two or more rows selected it prints the selection in ascending order,
 * and otherwise it prints every row.
 */
#include "printedrows.h"

#include <gtest/gtest.h>

namespace {

struct RowsCase {
    int rowCount;
    std::vector<int> selected;
    std::vector<int> printed;
};

class PrintedRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(PrintedRows, TakeTheSelectionFromTwoRowsOnElseTheWholeList) {
    EXPECT_EQ(printedRows(GetParam().rowCount, GetParam().selected), GetParam().printed);
}

// A single selected row still prints the whole list, and an empty list gives no rows.
INSTANTIATE_TEST_SUITE_P(Cases, PrintedRows,
                         ::testing::Values(RowsCase{4, {}, {0, 1, 2, 3}},
                                           RowsCase{4, {2}, {0, 1, 2, 3}},
                                           RowsCase{4, {3, 1}, {1, 3}},
                                           RowsCase{4, {0, 1, 2, 3}, {0, 1, 2, 3}},
                                           RowsCase{0, {}, {}}));

}  // namespace
