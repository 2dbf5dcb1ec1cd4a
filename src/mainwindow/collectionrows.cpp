#include "collectionrows.h"

#include "fieldcaptions.h"
#include "sortorder.h"
#include "table.h"
#include "visiblenumbers.h"

void setFullListStatement(Table& haupt) {
    haupt.close();
    QStringList& lines = haupt.sql();
    const QString wholeCollection = QStringLiteral("select *from haupt");
    if (lines.isEmpty()) {
        lines.append(wholeCollection);
    } else {
        lines[0] = wholeCollection;
    }
    if (lines.size() == 1) {
        lines.append(defaultOrderingLine());
    }
}

std::vector<CollectionRow> readCollectionRows(Table& haupt, const QStringList& captions,
                                              VisibleNumbers& numbers) {
    setFullListStatement(haupt);
    QStringList columns;
    for (const QString& caption : captions) {
        columns.append(getdbfieldname(caption));
    }
    std::vector<CollectionRow> rows;
    haupt.open();
    rows.reserve(static_cast<size_t>(haupt.recordCount()));
    for (haupt.first(); !haupt.eof(); haupt.next()) {
        CollectionRow row{haupt.field(QStringLiteral("nummer")).asInteger(), {}};
        for (const QString& column : columns) {
            row.cells.append(haupt.field(column).asString());
        }
        numbers.addnumber(haupt.field(QStringLiteral("visiblenr")).asInteger());
        rows.push_back(std::move(row));
    }
    haupt.close();
    return rows;
}
