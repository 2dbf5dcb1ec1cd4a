/*
 * Runs one read-only SQLite statement, prepared from the Jet SQL after jetsql::rewriteQuery, and
 * reads its rows one at a time. The constructor refuses the statement unless it is read-only,
 * binds the parameters and takes each column's type from its declaration. next() steps the
 * statement and tracks whether a row is current, and every value accessor goes through
 * currentRow(). Once the connection closes, the statement is gone, so next() throws while the
 * column types stay readable.
 */
#include "query.h"

#include "connection.h"
#include "dberror.h"
#include "fieldvalue.h"
#include "jetsql.h"
#include "sqlitestatement.h"

Query::Query(Database& database, const QString& jetSql, const QVariantList& parameters)
    : DatabaseClient(database),
      statement_(
          std::make_unique<SqliteStatement>(connection().handle, jetsql::rewriteQuery(jetSql))) {
    if (!statement_->isReadOnly()) {
        throw DbError(QStringLiteral("Eine Abfrage darf die Datenbank nicht ändern."));
    }
    statement_->bindAll(parameters);
    types_.reserve(static_cast<size_t>(statement_->columnCount()));
    for (int column = 0; column < statement_->columnCount(); ++column) {
        types_.push_back(columnTypeFromDeclaration(statement_->declaredType(column)));
    }
}

Query::~Query() = default;

void Query::connectionClosing() {
    // Clearing onRow_ makes the value accessors throw "Kein aktueller Datensatz" instead of
    // reaching the released statement.
    statement_.reset();
    onRow_ = false;
}

bool Query::next() {
    if (statement_ == nullptr) {
        throw DbError(
            QStringLiteral("Die Abfrage wurde beendet, weil ihre Datenbank geschlossen wurde."));
    }
    // Stepping on after the last row would run the statement again.
    onRow_ = !finished_ && statement_->step();
    // Once step() reports the end, finished_ stays set. With two rows the calls give true, true,
    // false, and every later call gives false without stepping.
    finished_ = !onRow_;
    return onRow_;
}

int Query::columnCount() const {
    return static_cast<int>(types_.size());
}

ColumnType Query::columnType(int column) const {
    // at() throws std::out_of_range for a column outside the declared ones.
    return types_.at(static_cast<size_t>(column));
}

const SqliteStatement& Query::currentRow() const {
    if (!onRow_) {
        throw DbError(QStringLiteral("Kein aktueller Datensatz."));
    }
    return *statement_;
}

QVariant Query::value(int column) const {
    return currentRow().value(column);
}

bool Query::isNull(int column) const {
    return currentRow().isNull(column);
}

QString Query::text(int column) const {
    return fieldvalue::toText(columnType(column), value(column));
}

// Reads through the statement's own int64 conversion rather than through value().
qint64 Query::integer(int column) const {
    return currentRow().int64(column);
}

QString selectColumns(const QString& table, const QStringList& columns) {
    QStringList quoted;
    quoted.reserve(columns.size());
    for (const QString& column : columns) {
        quoted << quoteIdentifier(column);
    }
    return QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(u", "), quoteIdentifier(table));
}

Query queryByNummers(Database& database, const QString& select, std::span<const int> nummers) {
    QVariantList parameters;
    parameters.reserve(static_cast<qsizetype>(nummers.size()));
    for (const int nummer : nummers) {
        parameters.append(nummer);
    }
    // Example: nummers {3, 9} gives select + " where nummer in (?,?)" with 3 and 9 bound in that
    // order.
    const QString placeholders =
        QStringList(static_cast<qsizetype>(nummers.size()), QStringLiteral("?")).join(u',');
    return Query(database, select + QStringLiteral(" where nummer in (%1)").arg(placeholders),
                 parameters);
}
