#pragma once

#include "excellistselection.h"

#include <functional>

class QAbstractItemView;

// The selection of a list view of media, as the Excel export sees it; whole rows are selected.
class ExcelViewSelection : public ExcelListSelection {
public:
    using NummerOfRow = std::function<int(int row)>;

    ExcelViewSelection(QAbstractItemView& view, NummerOfRow nummerOfRow);

    int itemCount() const override;
    std::vector<int> selectedRows() const override;
    int nummerAt(int row) const override { return nummerOfRow_(row); }
    void selectAll() override;
    void selectOnly(std::optional<int> row) override;

private:
    QAbstractItemView& view_;
    NummerOfRow nummerOfRow_;
};
