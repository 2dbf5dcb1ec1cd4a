#include "listrows.h"

#include "visiblenumbers.h"

#include <QVarLengthArray>
#include <algorithm>

namespace {

// The columns read by position: nummer, visiblenr, then the shown fields.
constexpr int kNummer = 0;
constexpr int kVisibleNumber = 1;
constexpr int kFirstShown = 2;

QString shownColumnsSelect(std::span<const MediumField> fields) {
    QStringList columns{QStringLiteral("nummer"), QStringLiteral("visiblenr")};
    for (const MediumField field : fields) {
        columns.append(rowOf(field).column);
    }
    return selectColumns(QStringLiteral("haupt"), columns);
}

// The list's order as the statement's ordering line. The cast is ordered without the blanks
// around it, the title always comes second.
QString orderingLine(const ListOrder& order) {
    if (!order.field) {
        return QStringLiteral("order by titel");
    }
    const QString column = rowOf(*order.field).column;
    const QString key = *order.field == MediumField::Cast
                            ? QStringLiteral("trim(") + column + QLatin1Char(')')
                            : column;
    return order.descending
               ? QStringLiteral("order by ") + key + QStringLiteral(" DESC, titel DESC")
               : QStringLiteral("order by ") + key + QStringLiteral(", titel");
}

}  // namespace

QString listRowsStatement(const ListOrder& order, std::span<const MediumField> fields) {
    return shownColumnsSelect(fields) + QLatin1Char('\n') + orderingLine(order);
}

ListRowReader::ListRowReader(Database& database, const ListOrder& order,
                             std::span<const MediumField> fields)
    : ListRowReader(database, listRowsStatement(order, fields), fields, {}) {}

ListRowReader::ListRowReader(Database& database, int nummer, std::span<const MediumField> fields)
    : ListRowReader(database, shownColumnsSelect(fields) + QStringLiteral(" where nummer = ?"),
                    fields, {nummer}) {}

ListRowReader::ListRowReader(Database& database, const QString& jetSql,
                             std::span<const MediumField> fields, const QVariantList& parameters)
    : rows_(database, jetSql, parameters), fields_(fields.begin(), fields.end()) {}

CollectionRow ListRowReader::row() const {
    // Every field the list can show fits without an allocation.
    QVarLengthArray<QString, 32> cells;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const int column = kFirstShown + static_cast<int>(i);
        cells.append(listCellText(fields_[i], rows_.text(column), rows_.isNull(column)));
    }
    return {
        static_cast<int>(rows_.integer(kNummer)),
        RowCells(std::span<const QString>(cells.data(), static_cast<std::size_t>(cells.size())))};
}

int ListRowReader::visibleNumber() const {
    return static_cast<int>(rows_.integer(kVisibleNumber));
}

std::vector<CollectionRow> readListRows(Database& database, const ListOrder& order,
                                        std::span<const MediumField> fields,
                                        VisibleNumbers* numbers) {
    ListRowReader reader(database, order, fields);
    std::vector<CollectionRow> rows;
    // Registered once the whole list is read: a read that fails half way registers none.
    std::vector<int> visibleNumbers;
    while (reader.next()) {
        rows.push_back(reader.row());
        visibleNumbers.push_back(reader.visibleNumber());
    }
    if (numbers != nullptr) {
        // In ascending order each number goes in beside the one before, so that registering a
        // large collection walks the same few nodes instead of the whole set.
        std::sort(visibleNumbers.begin(), visibleNumbers.end());
        for (const int number : visibleNumbers) {
            numbers->addnumber(number);
        }
    }
    return rows;
}

std::optional<CollectionRow> readListRow(Database& database, int nummer,
                                         std::span<const MediumField> fields) {
    ListRowReader reader(database, nummer, fields);
    if (!reader.next()) {
        return std::nullopt;
    }
    return reader.row();
}
