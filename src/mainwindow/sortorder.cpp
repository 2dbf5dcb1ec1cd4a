/*
 * Turns stored sort settings into the "order by" line of the "haupt" statement and back.
 * orderingLine builds the line on start, sortOrderOfStatement reads the first key and direction
 * back for storing on close, and statementAfterColumnClick rewrites the line when a header is
 * clicked. Keys come only from the field names of shown captions, "titel" is the second key in
 * each line built here, and the cast column sorts by its trimmed value.
 */
#include "sortorder.h"

#include "fieldcaptions.h"

namespace {

const QString kCast = QStringLiteral("Darsteller");
const QString kDescending = QStringLiteral("DESC");
const QString kOrderBy = QStringLiteral("order by");
const QString kTrimOpening = QStringLiteral("trim(");

// The text inside "trim(...)" when the key has it, else the key.
QString untrimmedKey(const QString& key) {
    // A key that mentions trim without "trim(" stays as it is; "trim( x )" yields "x", and an
    // unclosed "trim(x" yields everything after the bracket.
    if (!key.contains(QStringLiteral("trim"))) {
        return key;
    }
    const qsizetype start = key.indexOf(kTrimOpening);
    if (start < 0) {
        return key;
    }
    const qsizetype inner = start + kTrimOpening.size();
    const qsizetype end = key.indexOf(QLatin1Char(')'), inner);
    return key.mid(inner, end < 0 ? -1 : end - inner).trimmed();
}

// The column name of the shown caption that `sortBy` names, so that only the program's own
// column names ever become statement text.
std::optional<QString> shownColumnNamed(const QString& sortBy, const QStringList& shownCaptions) {
    for (const QString& caption : shownCaptions) {
        const QString column = getdbfieldname(caption);
        // Returns the program's own spelling of the column, not the stored text.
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
    // The cast column is wrapped in trim(...), which untrimmedKey strips again when the order is
    // read back.
    const QString key =
        sortBy == kCast ? QStringLiteral("trim(") + *column + QStringLiteral(")") : *column;
    // Only empty or exactly "ASC" counts as ascending; any other text, including "asc", sorts
    // descending.
    const bool ascending = sortOrder.isEmpty() || sortOrder == QStringLiteral("ASC");
    return ascending ? QStringLiteral("order by ") + key + QStringLiteral(", titel")
                     : QStringLiteral("order by ") + key + QStringLiteral(" DESC, titel DESC");
}

std::optional<StoredSortOrder> sortOrderOfStatement(const QString& statement) {
    const qsizetype found = statement.indexOf(kOrderBy);
    if (found < 0) {
        return std::nullopt;
    }
    // Only the ordering line itself counts.
    QString key = statement.mid(found + kOrderBy.size() + 1).section(QLatin1Char('\n'), 0, 0);
    QString direction = QStringLiteral("ASC");
    // Example: "f DESC, titel DESC" gives the key "f" with "DESC"; "f,titel", with no blank, keeps
    // "ASC" and is cut at the comma below to "f".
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
    key = untrimmedKey(key);
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return StoredSortOrder{key, direction};
}

int sortKeyColumn(const StoredSortOrder& order, const QStringList& shownCaptions) {
    for (int column = 0; column < shownCaptions.size(); ++column) {
        // Compares field names, not caption texts, so the stored key must match a shown caption's
        // field.
        if (getdbfieldname(shownCaptions.at(column)).compare(order.sortBy, Qt::CaseInsensitive) ==
            0) {
            return column;
        }
    }
    return -1;
}

QStringList statementAfterColumnClick(QStringList statement, const QString& caption) {
    if (statement.isEmpty()) {
        statement.append(QStringLiteral("select *from haupt"));
    }
    // A statement with only a select counts as ordered by "titel", so any first click sorts
    // descending.
    const bool withoutOrdering = statement.size() == 1;
    if (withoutOrdering) {
        statement.append(defaultOrderingLine());
    }
    const QString column = getdbfieldname(caption);
    const QString text = statement.join(QLatin1Char('\n'));
    const qsizetype found = text.indexOf(kOrderBy);
    const QString ordering =
        found < 0 ? QString() : text.mid(found + kOrderBy.size() + 1).trimmed();

    bool clickedIsFirstKey = true;
    // Without a comma the clicked column counts as the first key. Example: "order by f, titel" and
    // a click on f give "order by f DESC, titel DESC"; a second click reads "f DESC" as the first
    // key, which differs from "f", so the order returns to ascending.
    if (!withoutOrdering && ordering.contains(QLatin1Char(','))) {
        clickedIsFirstKey =
            untrimmedKey(ordering.section(QLatin1Char(','), 0, 0).trimmed()) == column;
    }
    const bool ascending = !ordering.isEmpty() && !ordering.contains(kDescending);

    const QString key =
        caption == kCast ? QStringLiteral("trim(") + column + QStringLiteral(")") : column;
    statement[1] = clickedIsFirstKey && ascending
                       ? QStringLiteral("order by ") + key + QStringLiteral(" DESC, titel DESC")
                       : QStringLiteral("order by ") + key + QStringLiteral(",titel");
    return statement;
}
