#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The list's ordering line when no sort order is stored.
QString defaultOrderingLine();

// The ordering line of "haupt" for the stored "SORTBY" and "SORTORDER". The stored column is
// used only when it names, ignoring case, the column of one of the shown captions; otherwise,
// and when nothing is stored, the default ordering line.
QString orderingLine(const QString& sortBy, const QString& sortOrder,
                     const QStringList& shownCaptions);

// The first sort key and its direction as stored on close.
struct StoredSortOrder {
    QString sortBy;
    QString sortOrder;  // "ASC" or "DESC"

    bool operator==(const StoredSortOrder&) const = default;
};

// Reads the first sort key from the text of a statement of "haupt"; empty when the statement
// has no "order by" or the key is empty.
std::optional<StoredSortOrder> sortOrderOfStatement(const QString& statement);

// The shown column (0 = the first) whose field is the first sort key, or -1 when none is.
int sortKeyColumn(const StoredSortOrder& order, const QStringList& shownCaptions);

// The statement of "haupt" after a click on the header of the column captioned `caption`: a
// click on the first sort key of an ascending order sorts descending by it, any other click
// ascending, with "titel" as the second key. An order without a second key (as at the first
// start) counts as ascending on the clicked column.
QStringList statementAfterColumnClick(QStringList statement, const QString& caption);
