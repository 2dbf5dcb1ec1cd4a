/*
 * Adapts a QAbstractItemView to the export's list interface. Counts and rows come from the view's
 * model and selection model, and each row's nummer comes from the function given at construction.
 */
#include "excelviewselection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

ExcelViewSelection::ExcelViewSelection(QAbstractItemView& view, NummerOfRow nummerOfRow)
    : view_(view), nummerOfRow_(std::move(nummerOfRow)) {}

int ExcelViewSelection::itemCount() const {
    return view_.model()->rowCount();
}

std::vector<int> ExcelViewSelection::selectedRows() const {
    std::vector<int> rows;
    // The ranges come in selection order and may share rows, so the rows are sorted and duplicates
    // removed afterwards. This gives each row once, in list order.
    for (const QItemSelectionRange& range : view_.selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ExcelViewSelection::selectAll() {
    const QAbstractItemModel& model = *view_.model();
    if (model.rowCount() == 0) {
        return;
    }
    // One range for the whole list, so that selecting many thousand rows stays cheap.
    const QItemSelection all(model.index(0, 0), model.index(model.rowCount() - 1, 0));
    // ClearAndSelect drops the old selection first; Rows widens the column-0 range to whole rows.
    view_.selectionModel()->select(all,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ExcelViewSelection::selectOnly(std::optional<int> row) {
    if (!row) {
        // An empty optional, as ExportedMedia keeps when nothing was selected, leaves no row
        // selected.
        view_.selectionModel()->clearSelection();
        return;
    }
    view_.selectionModel()->select(view_.model()->index(*row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
