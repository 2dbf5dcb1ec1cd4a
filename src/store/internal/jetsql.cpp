/*
 * Sorts one Jet SQL text into the schema statements that SQLite handles differently and everything
 * else. It uses anchored, case-insensitive regular expressions tried in a fixed order. A matching
 * schema statement is split into its table, its column and a parsed type; any other text is
 * returned after rewriteQuery.
 */
#include "jetsql.h"

#include "dberror.h"

#include <QRegularExpression>

namespace jetsql {
namespace {

constexpr auto kOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// An empty result from parseJetType counts as an unknown name; the message shows the name trimmed.
ColumnType requireType(const QString& jetType) {
    const auto type = parseJetType(jetType);
    if (!type) {
        throw DbError(QStringLiteral("Unbekannter Datentyp: %1").arg(jetType.trimmed()));
    }
    return *type;
}

}  // namespace

Statement parse(const QString& jetSql) {
    static const QRegularExpression createEmpty(
        QStringLiteral(R"(^\s*create\s+table\s+(\w+)\s*;?\s*$)"), kOptions);
    static const QRegularExpression addColumn(
        QStringLiteral(R"(^\s*alter\s+table\s+(\w+)\s+add\s+(?:column\s+)?(\w+)\s+(.+?)\s*;?\s*$)"),
        kOptions);
    static const QRegularExpression alterColumn(
        QStringLiteral(
            R"(^\s*alter\s+table\s+(\w+)\s+alter\s+(?:column\s+)?(\w+)\s+(.+?)\s*;?\s*$)"),
        kOptions);

    if (const auto match = createEmpty.match(jetSql); match.hasMatch()) {
        return CreateEmptyTable{match.captured(1)};
    }
    if (const auto match = addColumn.match(jetSql); match.hasMatch()) {
        return AddColumn{match.captured(1), match.captured(2), requireType(match.captured(3))};
    }
    if (const auto match = alterColumn.match(jetSql); match.hasMatch()) {
        return AlterColumn{match.captured(1), match.captured(2), requireType(match.captured(3))};
    }
    return Plain{rewriteQuery(jetSql)};
}

QString rewriteQuery(const QString& jetSql) {
    static const QRegularExpression trimCall(
        QStringLiteral(R"(\b(trim\s*\([^()]*\))(?!\s*collate\b))"), kOptions);
    QString sql = jetSql;
    sql.replace(trimCall, QStringLiteral("\\1 COLLATE NOCASE"));
    return sql;
}

}  // namespace jetsql
