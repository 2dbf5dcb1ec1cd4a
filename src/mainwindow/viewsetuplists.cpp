#include "viewsetuplists.h"

#include "fieldcaptions.h"

#include <algorithm>

ViewSetupLists viewSetupLists(const ColumnLayout& current) {
    ViewSetupLists lists;
    const QStringList shownCaptions = current.captions();
    for (const QString& caption : listColumnCaptions()) {
        if (!shownCaptions.contains(caption)) {
            lists.available.push_back({caption, 0});
        }
    }
    lists.shown = current.columns;
    return lists;
}

bool mayLeaveShown(const QString& caption) {
    return caption != QStringLiteral("Titel") && caption != QStringLiteral("Nummer");
}

bool isLayoutUnchanged(const QStringList& snapshot, const std::vector<ListColumn>& shown) {
    return std::equal(
        snapshot.begin(), snapshot.end(), shown.begin(), shown.end(),
        [](const QString& caption, const ListColumn& column) { return caption == column.caption; });
}

ColumnLayout appliedLayout(const std::vector<ListColumn>& shown) {
    ColumnLayout layout{QStringLiteral("keines"), shown};
    for (ListColumn& column : layout.columns) {
        if (column.width == 0) {
            column.width = kDefaultColumnWidth;
        }
    }
    return layout;
}
