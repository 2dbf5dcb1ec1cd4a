/*
 * Tests ExportedMedia and exportedMediaCount against FakeList, which records each selection call.
 * With two or more rows selected, only those rows are exported and the selection is left alone.
 * With one row or none selected, ExportedMedia selects all rows while it lives. Its destruction
 * then restores the earlier single row, or no selection.
 */
#include "excellistselection.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A list of media whose nummers are ten times their row plus one, keeping its selection and
// every call that changed it.
class FakeList : public ExcelListSelection {
public:
    FakeList(int count, std::set<int> selected) : count_(count), selected_(std::move(selected)) {}

    int itemCount() const override { return count_; }
    std::vector<int> selectedRows() const override { return {selected_.begin(), selected_.end()}; }
    // Row 3 gives nummer 31, so each expected nummer shows which row it came from.
    int nummerAt(int row) const override { return row * 10 + 1; }
    void selectAll() override {
        calls.push_back("all");
        for (int row = 0; row < count_; ++row) {
            selected_.insert(row);
        }
    }
    void selectOnly(std::optional<int> row) override {
        calls.push_back(row ? "only " + std::to_string(*row) : "none");
        selected_.clear();
        if (row) {
            selected_.insert(*row);
        }
    }

    std::vector<std::string> calls;

private:
    int count_;
    std::set<int> selected_;
};

TEST(ExportedMedia, SeveralSelectedMediaAreExportedAndTheSelectionStays) {
    FakeList list(5, {3, 1, 4});
    EXPECT_EQ(exportedMediaCount(list), 3);
    {
        const ExportedMedia media(list);
        // The set keeps rows sorted, so the selection {3, 1, 4} exports rows 1, 3 and 4 as 11, 31
        // and 41.
        EXPECT_EQ(media.nummers(), (std::vector<int>{11, 31, 41}));
    }
    EXPECT_TRUE(list.calls.empty());
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1, 3, 4}));
}

TEST(ExportedMedia, AtMostOneSelectedExportsAllAndPutsThatSelectionBack) {
    const struct {
        std::set<int> selected;
        std::vector<std::string> calls;
        std::vector<int> after;
    } cases[] = {
        {{2}, {"all", "only 2"}, {2}},
        {{}, {"all", "none"}, {}},
    };
    for (const auto& c : cases) {
        FakeList list(4, c.selected);
        EXPECT_EQ(exportedMediaCount(list), 4);
        {
            const ExportedMedia media(list);
            EXPECT_EQ(media.nummers(), (std::vector<int>{1, 11, 21, 31}));
            // While ExportedMedia lives, every row is selected.
            EXPECT_EQ(list.selectedRows().size(), 4u);
        }
        // The inner braces end ExportedMedia before these checks, so the restoring selectOnly call
        // has already happened.
        EXPECT_EQ(list.calls, c.calls);
        EXPECT_EQ(list.selectedRows(), c.after);
    }
}

TEST(ExportedMedia, AnEmptyListExportsNothing) {
    FakeList list(0, {});
    EXPECT_EQ(exportedMediaCount(list), 0);
    const ExportedMedia media(list);
    EXPECT_TRUE(media.nummers().empty());
}

}  // namespace
