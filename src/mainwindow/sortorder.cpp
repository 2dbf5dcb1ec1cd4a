#include "sortorder.h"

#include "fieldcaptions.h"

namespace {

const QString kCast = QStringLiteral("Darsteller");
const QString kDescending = QStringLiteral("DESC");

// The column name of the shown caption that `sortBy` names, so that only the program's own
// column names ever become statement text.
std::optional<QString> shownColumnNamed(const QString& sortBy, const QStringList& shownCaptions) {
    for (const QString& caption : shownCaptions) {
        const QString column = getdbfieldname(caption);
        if (column.compare(sortBy, Qt::CaseInsensitive) == 0) {
            return column;
        }
    }
    return std::nullopt;
}

}  // namespace

QString defaultOrderingLine() {
    return QStringLiteral("order by titel");
}

QString orderingLine(const QString& sortBy, const QString& sortOrder,
                     const QStringList& shownCaptions) {
    if (sortBy.isEmpty()) {
        return defaultOrderingLine();
    }
    const std::optional<QString> column = shownColumnNamed(sortBy, shownCaptions);
    if (!column) {
        return defaultOrderingLine();
    }
    const QString key =
        sortBy == kCast ? QStringLiteral("trim(") + *column + QStringLiteral(")") : *column;
    const bool ascending = sortOrder.isEmpty() || sortOrder == QStringLiteral("ASC");
    return ascending ? QStringLiteral("order by ") + key + QStringLiteral(", titel")
                     : QStringLiteral("order by ") + key + QStringLiteral(" DESC, titel DESC");
}

std::optional<StoredSortOrder> sortOrderOfStatement(const QString& statement) {
    const QString orderBy = QStringLiteral("order by");
    const qsizetype found = statement.indexOf(orderBy);
    if (found < 0) {
        return std::nullopt;
    }
    // Only the ordering line itself counts.
    QString key = statement.mid(found + orderBy.size() + 1).section(QLatin1Char('\n'), 0, 0);
    QString direction = QStringLiteral("ASC");
    const qsizetype blank = key.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        if (key.mid(blank + 1).startsWith(kDescending)) {
            direction = kDescending;
        }
        key.truncate(blank);
    }
    key = key.trimmed();
    const qsizetype comma = key.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        key.truncate(comma);
    }
    const QString trimOpening = QStringLiteral("trim(");
    if (key.contains(QStringLiteral("trim"))) {
        const qsizetype start = key.indexOf(trimOpening);
        if (start >= 0) {
            const qsizetype inner = start + trimOpening.size();
            const qsizetype end = key.indexOf(QLatin1Char(')'), inner);
            key = key.mid(inner, end < 0 ? -1 : end - inner).trimmed();
        }
    }
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return StoredSortOrder{key, direction};
}
