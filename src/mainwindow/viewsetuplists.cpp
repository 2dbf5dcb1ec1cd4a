/*
 * Helpers for the view setup dialog: which fields start as available or shown, which may be
 * hidden, whether the shown fields changed, and the layout that results from them.
 */
#include "viewsetuplists.h"

#include <algorithm>

ViewSetupLists viewSetupLists(const ColumnLayout& current) {
    ViewSetupLists lists;
    for (const MediumFieldRow& row : mediumFieldRows()) {
        // Offered fields without a column; width 0 marks that none is known yet.
        if (row.offeredInList && !current.columnOf(row.field)) {
            lists.available.push_back({row.field, 0});
        }
    }
    lists.shown = current.columns;
    return lists;
}

bool mayLeaveShown(MediumField field) {
    return field != MediumField::Title && field != MediumField::Number;
}

bool isLayoutUnchanged(const std::vector<MediumField>& snapshot,
                       const std::vector<ListColumn>& shown) {
    // The four-iterator form also returns false when the counts differ.
    return std::equal(
        snapshot.begin(), snapshot.end(), shown.begin(), shown.end(),
        [](MediumField field, const ListColumn& column) { return field == column.field; });
}

ColumnLayout appliedLayout(const std::vector<ListColumn>& shown) {
    // Zero widths from freshly shown entries get the default width.
    ColumnLayout layout{QStringLiteral("keines"), shown};
    for (ListColumn& column : layout.columns) {
        if (column.width == 0) {
            column.width = kDefaultColumnWidth;
        }
    }
    return layout;
}
