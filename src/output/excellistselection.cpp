/*
 * Chooses which media an export writes from the list's selection. While an empty or single
 * selection stands for the whole list, every item is selected, and the earlier selection is
 * restored afterwards.
 */
#include "excellistselection.h"

int exportedMediaCount(const ExcelListSelection& list) {
    const auto selected = static_cast<int>(list.selectedRows().size());
    // One selected row out of 40 counts 40; three selected rows count 3.
    return selected <= 1 ? list.itemCount() : selected;
}

ExportedMedia::ExportedMedia(ExcelListSelection& list) : list_(list) {
    std::vector<int> rows = list_.selectedRows();
    if (rows.size() <= 1) {
        if (!rows.empty()) {
            remembered_ = rows.front();
        }
        selectedAll_ = true;
        list_.selectAll();
        rows = list_.selectedRows();
    }
    nummers_.reserve(rows.size());
    for (const int row : rows) {
        nummers_.push_back(list_.nummerAt(row));
    }
}

ExportedMedia::~ExportedMedia() {
    if (selectedAll_) {
        list_.selectOnly(remembered_);
    }
}
