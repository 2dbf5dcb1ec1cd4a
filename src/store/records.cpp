/*
 * Helpers for the records of media in haupt and its track tables: the next internal key, the
 * status text, bulk deletion and bulk text updates. The bulk operations split the nummers into
 * groups of kMediaPerStatement with forEachGroup. For each group, nummerIn builds the IN clause
 * and appends the group to the parameters, so the placeholders and their values stay in step.
 * MediaTextsUpdate converts the texts once, in its constructor, into an assignment list and bound
 * values, and write() reuses them for every group.
 */
#include "records.h"

#include "database.h"
#include "dberror.h"
#include "fieldvalue.h"
#include "query.h"
#include "sqlitestatement.h"

#include <algorithm>

namespace {

// Each medium is one bound parameter; the engine takes some thousands in one statement.
constexpr size_t kMediaPerStatement = 500;

// Calls `each` for the media, a group at a time.
template <typename Each>
void forEachGroup(std::span<const int> nummers, Each each) {
    // Example: 1200 nummers give groups starting at 0, 500 and 1000, of 500, 500 and 200 media; an
    // empty span calls `each` not at all.
    for (size_t first = 0; first < nummers.size(); first += kMediaPerStatement) {
        each(nummers.subspan(first, std::min(kMediaPerStatement, nummers.size() - first)));
    }
}

// "nummer in (?, ?, ...)" for the group, with the group appended to the parameters.
QString nummerIn(std::span<const int> group, QVariantList& parameters) {
    // The numbers go after whatever the caller already put into `parameters`, which matches the
    // WHERE clause following any earlier placeholders.
    for (const int nummer : group) {
        parameters.append(nummer);
    }
    return QStringLiteral("nummer in (%1)")
        .arg(QStringList(static_cast<qsizetype>(group.size()), QStringLiteral("?")).join(u','));
}

}  // namespace

QStringList singleMediumStatement(const QString& table, int nummer) {
    // The number is written into the text, not bound. The "select *from <table> where ..." form is
    // one that Table::open treats as updatable.
    return {QStringLiteral("select *from %1 where nummer = %2").arg(table).arg(nummer)};
}

int nextInternalKey(Database& database) {
    Query highest(database, QStringLiteral("select max(nummer) from haupt"));
    // next() must come first, since reading without a current row throws. On an empty table max()
    // gives NULL, which integer() reads as 0, so the key is 1; a highest nummer of 41 gives 42.
    highest.next();
    return static_cast<int>(highest.integer(0)) + 1;
}

QString totalMoviesText(int count) {
    return QStringLiteral("Datenbank: %1 Filme vorhanden").arg(count);
}

void deleteMediaRecords(Database& database, std::span<const int> nummers, VisibleNumbers& numbers) {
    forEachGroup(nummers, [&](std::span<const int> group) {
        {
            // The visible numbers are read before the rows are deleted, since afterwards there is
            // nothing left to read them from. The block ends this query before the deletions run.
            Query visible =
                queryByNummers(database, QStringLiteral("select visiblenr from haupt"), group);
            while (visible.next()) {
                numbers.deletenumber(static_cast<int>(visible.integer(0)));
            }
        }
        // The track tables go before haupt. Each table gets fresh parameters because nummerIn
        // appends to the list it is given.
        for (const char* table : {"untertitel", "sprachen", "haupt"}) {
            QVariantList parameters;
            const QString where = nummerIn(group, parameters);
            database.execSQL(
                QStringLiteral("delete from %1 where %2").arg(QLatin1String(table), where),
                parameters);
        }
    });
}

MediaTextsUpdate::MediaTextsUpdate(Database& database, const std::vector<ColumnText>& texts)
    : database_(database) {
    const std::vector<ColumnInfo> columns = database.columns(QStringLiteral("haupt"));
    QStringList assignments;
    for (const ColumnText& text : texts) {
        // The match ignores case, and the assignment uses the name as the schema spells it.
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const ColumnInfo& c) {
            return c.name.compare(text.column, Qt::CaseInsensitive) == 0;
        });
        if (column == columns.end()) {
            throw DbError(
                QStringLiteral("Das Feld '%1' ist in dieser Datensatzgruppe nicht vorhanden.")
                    .arg(text.column));
        }
        // The text is converted once here and not once per medium; a failing conversion throws
        // before anything is written.
        const QVariant value = fieldvalue::fromText(column->type, text.text);
        assignments << quoteIdentifier(column->name) + QStringLiteral(" = ?");
        values_ << value;
        // The value is turned back into text, so stored() shows what the column actually keeps,
        // for example a text cut to the column's width.
        stored_ << fieldvalue::toText(column->type, value);
    }
    assignments_ = assignments.join(u", ");
}

void MediaTextsUpdate::write(std::span<const int> nummers) {
    forEachGroup(nummers, [&](std::span<const int> group) {
        // Each group copies the SET values, then nummerIn appends the group. With two texts and
        // three media, the parameters are the two values followed by the three nummers.
        QVariantList parameters = values_;
        const QString where = nummerIn(group, parameters);
        database_.execSQL(QStringLiteral("update haupt set %1 where %2").arg(assignments_, where),
                          parameters);
    });
}
