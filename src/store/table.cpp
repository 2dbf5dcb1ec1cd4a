/*
 * A record cursor over the SQLite connection, with navigation, reading and editing. open() picks
 * its way by the statement's text. "select *from <table>" with an optional where or order part
 * keeps only the rowids in the statement's order, reads rows lazily in batches and can be edited.
 * Any other statement is read whole into a Snapshot and stays read-only. Changes gather in
 * pending_ between edit() or append() and post(), which writes one INSERT or one UPDATE by rowid,
 * and moving to another record posts first. Values go through currentValue(), which prefers
 * pending values, reads pictures one at a time and takes other columns from read-ahead batches.
 */
#include "table.h"

#include "connection.h"
#include "dberror.h"
#include "jetsql.h"
#include "sqlitestatement.h"

#include <sqlite3.h>

#include <QRegularExpression>

namespace {

// "select *from <table> [where ...] [order by ...]": the statements whose records can be changed.
struct UpdatableQuery {
    QString table;
    QString rest;
};

std::optional<UpdatableQuery> parseUpdatable(const QString& sql) {
    // Example: "select *from haupt where nummer = 7" gives the table "haupt" and the rest " where
    // nummer = 7". A column list, a join or a group clause does not match, so that statement
    // becomes a snapshot.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*select\s*\*\s*from\s+(\w+)((?:\s+(?:where|order)\b.*)?)\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto match = pattern.match(sql);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return UpdatableQuery{match.captured(1), match.captured(2)};
}

// A medium's internal key names its track rows and its loan; a second medium with the same key
// would take them over and be deleted with the first. The files declare no unique key, so the
// check is the program's.
void refuseTakenMediumKey(sqlite3* handle, const QVariant& key) {
    // The key is bound and the statement steps once; any row found means the key is taken.
    SqliteStatement taken(handle, QStringLiteral("SELECT 1 FROM haupt WHERE nummer = ? LIMIT 1"));
    taken.bind(1, key);
    if (taken.step()) {
        throw DbError(
            QStringLiteral("Der Film kann nicht gespeichert werden: Die interne Nummer %1 "
                           "gehört bereits einem anderen Film der Sammlung.")
                .arg(key.toString()));
    }
}

}  // namespace

// The rows of a query that cannot be written back, read in one go.
struct Table::Snapshot {
    // The values of every row, in the statement's order, as the statement returned them.
    std::vector<std::vector<QVariant>> rows;
};

Table::Table(Database& database, QStringList statement)
    : DatabaseClient(database), statement_(std::move(statement)) {}

Table::~Table() = default;

void Table::connectionClosing() {
    close();
}

void Table::open() {
    // An open table does not run its statement again; a changed statement takes effect only after
    // close().
    if (open_) {
        return;
    }
    sqlite3* handle = connection().handle;
    const QString sql = sqlText();
    std::vector<ColumnInfo> columns;
    std::vector<qint64> keyset;
    std::unique_ptr<Snapshot> snapshot;
    if (const auto query = parseUpdatable(sql)) {
        // Only the rowids are read, with the where and order part rewritten from Jet SQL. The
        // keyset is fixed at this point, so rows inserted later through other tables do not show
        // up here.
        SqliteStatement ids(
            handle, QStringLiteral("SELECT rowid FROM %1%2")
                        .arg(quoteIdentifier(query->table), jetsql::rewriteQuery(query->rest)));
        ids.bindAll(parameters_);
        while (ids.step()) {
            keyset.push_back(ids.int64(0));
        }
        // Column names and types come from the base table's schema, not from the statement.
        columns = database().columns(query->table);
        baseTable_ = query->table;
    } else {
        SqliteStatement rows(handle, jetsql::rewriteQuery(sql));
        rows.bindAll(parameters_);
        snapshot = std::make_unique<Snapshot>();
        // Column types come from the statement's declarations. An expression column therefore gets
        // whatever columnTypeFromDeclaration makes of its declared type.
        for (int i = 0; i < rows.columnCount(); ++i) {
            columns.push_back(
                {rows.columnName(i), columnTypeFromDeclaration(rows.declaredType(i))});
        }
        while (rows.step()) {
            std::vector<QVariant> row;
            row.reserve(columns.size());
            for (int i = 0; i < rows.columnCount(); ++i) {
                row.push_back(rows.value(i));
            }
            snapshot->rows.push_back(std::move(row));
        }
        baseTable_.clear();
    }
    columns_ = std::move(columns);
    indexByName_.clear();
    for (size_t i = 0; i < columns_.size(); ++i) {
        indexByName_.insert(columns_[i].name, static_cast<int>(i));
    }
    keyset_ = std::move(keyset);
    snapshot_ = std::move(snapshot);
    // Only the keyset path can be written back, because only it knows a base table and rowids.
    updatable_ = snapshot_ == nullptr;
    open_ = true;
    position_ = 0;
    mode_ = Mode::Browse;
    // One pending slot per column, empty until a field is set.
    pending_.assign(columns_.size(), std::nullopt);
    resetRecordState();
}

void Table::close() {
    open_ = false;
    mode_ = Mode::Browse;
    keyset_.clear();
    // Releases the memory of a large keyset, not just its contents.
    keyset_.shrink_to_fit();
    snapshot_.reset();
    // The batch statement names this opening's columns, so it is dropped and built again after the
    // next open().
    batchQuery_.reset();
    readAhead_.clear();
    pending_.clear();
    resetRecordState();
}

void Table::executeSQL() {
    database().execSQL(sqlText(), parameters_);
}

void Table::requireOpen() const {
    if (!open_) {
        throw DbError(QStringLiteral("Die Datensatzgruppe ist nicht geöffnet."));
    }
}

void Table::requireRecord() const {
    requireOpen();
    if (eof()) {
        throw DbError(QStringLiteral("Kein aktueller Datensatz."));
    }
}

void Table::requireUpdatable() const {
    if (!updatable_) {
        throw DbError(QStringLiteral("Die Datensatzgruppe kann nicht aktualisiert werden."));
    }
}

void Table::requireEditing() const {
    if (mode_ == Mode::Browse) {
        throw DbError(QStringLiteral("Die Datensatzgruppe ist nicht im Bearbeitungsmodus."));
    }
}

int Table::recordCount() const {
    requireOpen();
    // The count is fixed at open() and changes only with this object's own append() and
    // deleteRecord().
    return static_cast<int>(snapshot_ ? snapshot_->rows.size() : keyset_.size());
}

bool Table::eof() const {
    // Unlike recordCount(), this does not throw on a closed table and reports it as at the end.
    return !open_ || position_ >= recordCount();
}

void Table::first() {
    requireOpen();
    // A pending edit is written before the cursor moves.
    postPendingEdit();
    position_ = 0;
    resetRecordState();
}

void Table::next() {
    requireOpen();
    postPendingEdit();
    if (!eof()) {
        // next() at the end stays at the end instead of moving further.
        ++position_;
    }
    resetRecordState();
}

void Table::last() {
    requireOpen();
    postPendingEdit();
    // On an empty table the position is 0, which is already the end.
    position_ = std::max(0, recordCount() - 1);
    resetRecordState();
}

// Moving away from a changed record keeps the change, as the original data access did.
void Table::postPendingEdit() {
    if (mode_ != Mode::Browse) {
        post();
    }
}

void Table::resetRecordState() {
    row_.reset();
    // Cached pictures and the cached row belong to one record and are dropped on every move.
    blobs_.assign(columns_.size(), std::nullopt);
}

void Table::edit() {
    requireRecord();
    requireUpdatable();
    mode_ = Mode::Edit;
    // Starting an edit discards any values set before it.
    pending_.assign(columns_.size(), std::nullopt);
}

void Table::append() {
    requireOpen();
    requireUpdatable();
    mode_ = Mode::Append;
    pending_.assign(columns_.size(), std::nullopt);
}

void Table::cancel() {
    // Needs no open table and writes nothing.
    mode_ = Mode::Browse;
    pending_.assign(columns_.size(), std::nullopt);
}

void Table::post() {
    requireOpen();
    requireEditing();
    QStringList names;
    QVariantList values;
    // Only the columns set since edit() or append() are written; the rest keep their stored or
    // default values.
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (pending_[i]) {
            names << quoteIdentifier(columns_[i].name);
            values << *pending_[i];
        }
    }
    sqlite3* handle = connection().handle;
    if (mode_ == Mode::Append) {
        // Only appends to haupt with a non-null nummer are checked; edits of an existing record
        // are not.
        if (baseTable_.compare(u"haupt", Qt::CaseInsensitive) == 0 &&
            hasField(QStringLiteral("nummer"))) {
            const std::optional<QVariant>& key = pending_[indexOf(QStringLiteral("nummer"))];
            if (key && !key->isNull()) {
                refuseTakenMediumKey(handle, *key);
            }
        }
        // With nothing set, the row is inserted with the columns' defaults.
        const QString sql =
            names.isEmpty()
                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(baseTable_))
                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdentifier(baseTable_), names.join(u", "),
                           QStringList(names.size(), QStringLiteral("?")).join(u", "));
        SqliteStatement insert(handle, sql);
        insert.bindAll(values);
        insert.run();
        // The new row joins the end of the keyset and becomes current, whether or not it fits the
        // statement's where or order part.
        keyset_.push_back(lastInsertRowId());
        position_ = static_cast<int>(keyset_.size()) - 1;
    } else if (!names.isEmpty()) {
        // Example: columns a and b join to "a = ?, b", giving "UPDATE t SET a = ?, b = ? WHERE
        // rowid = ?", with the rowid bound last.
        SqliteStatement update(handle,
                               QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                   .arg(quoteIdentifier(baseTable_), names.join(u" = ?, ")));
        values << QVariant(static_cast<qlonglong>(currentRowId()));
        update.bindAll(values);
        update.run();
    }
    mode_ = Mode::Browse;
    pending_.assign(columns_.size(), std::nullopt);
    // Rows read ahead may now be out of date, so they are read again when needed.
    readAhead_.clear();
    resetRecordState();
}

void Table::deleteRecord() {
    requireRecord();
    requireUpdatable();
    // Pending changes are discarded before the record is removed.
    cancel();
    SqliteStatement remove(
        connection().handle,
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(baseTable_)));
    const qint64 rowid = currentRowId();
    remove.bind(1, QVariant(static_cast<qlonglong>(rowid)));
    remove.run();
    // The following record moves into the current position and becomes current. Deleting the last
    // record leaves the cursor at the end.
    keyset_.erase(keyset_.begin() + position_);
    readAhead_.erase(rowid);
    resetRecordState();
}

int Table::indexOf(const QString& name) const {
    // The exact name is found through the hash; otherwise the first column whose name matches
    // without case is used.
    if (const auto exact = indexByName_.constFind(name); exact != indexByName_.cend()) {
        return *exact;
    }
    // Column names are not case-sensitive.
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Table::hasField(const QString& name) const {
    return indexOf(name) >= 0;
}

QStringList Table::fieldNames() const {
    QStringList names;
    for (const ColumnInfo& column : columns_) {
        names << column.name;
    }
    return names;
}

Field Table::field(const QString& name) {
    requireOpen();
    const int index = indexOf(name);
    if (index < 0) {
        throw DbError(QStringLiteral("Das Feld '%1' ist in dieser Datensatzgruppe nicht vorhanden.")
                          .arg(name));
    }
    // The returned Field refers to this table and the column's index.
    return Field(*this, index);
}

// Reads the current record's values except pictures, which are read one by one when asked for.
// Walking the records reads them in batches: one statement per batch instead of one per record.
void Table::loadCurrentRow() const {
    if (snapshot_) {
        // Snapshot rows are copied from memory, with no statement run.
        row_ = snapshot_->rows[static_cast<size_t>(position_)];
        return;
    }
    const qint64 rowid = currentRowId();
    // Rows read ahead are stale once anything was written through this connection.
    if (readAheadChanges_ != sqlite3_total_changes64(connection().handle)) {
        readAhead_.clear();
    }
    // A rowid missing from the read-ahead starts a new batch at the current position.
    if (!readAhead_.contains(rowid)) {
        readBatchFromCurrent();
    }
    const auto found = readAhead_.find(rowid);
    // A rowid still missing after a fresh batch has no row left in the base table.
    if (found == readAhead_.end()) {
        throw DbError(QStringLiteral("Der Datensatz wurde gelöscht."));
    }
    // The row is moved out and erased, so each read-ahead row is used once and then cached in
    // row_.
    row_ = std::move(found->second);
    readAhead_.erase(found);
}

void Table::readBatchFromCurrent() const {
    if (!batchQuery_) {
        QStringList names;
        for (const ColumnInfo& column : columns_) {
            // Pictures are selected as NULL to keep the column positions; currentValue() reads
            // them separately.
            names << (column.type.type == FieldType::Blob ? QStringLiteral("NULL")
                                                          : quoteIdentifier(column.name));
        }
        batchQuery_ = std::make_unique<SqliteStatement>(
            connection().handle,
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                .arg(names.join(u", "), quoteIdentifier(baseTable_),
                     QStringList(kReadAheadRows, QStringLiteral("?")).join(u", ")));
    }
    readAhead_.clear();
    batchQuery_->reset();
    for (int i = 0; i < kReadAheadRows; ++i) {
        const auto index = static_cast<size_t>(position_ + i);
        // Positions past the end are bound as NULL, which matches no rowid. With 12 rowids and
        // position 10, only the rowids at 10 and 11 are bound.
        batchQuery_->bind(i + 1, index < keyset_.size()
                                     ? QVariant(static_cast<qlonglong>(keyset_[index]))
                                     : QVariant());
    }
    while (batchQuery_->step()) {
        std::vector<QVariant> row;
        row.reserve(columns_.size());
        for (size_t i = 0; i < columns_.size(); ++i) {
            // Value i + 1, because column 0 of the batch is the rowid.
            row.push_back(batchQuery_->value(static_cast<int>(i) + 1));
        }
        // Rows are kept by rowid, so the order of the results does not matter.
        readAhead_.emplace(batchQuery_->int64(0), std::move(row));
    }
    // Reset after reading, so the statement does not stay active between batches.
    batchQuery_->reset();
    readAheadChanges_ = sqlite3_total_changes64(connection().handle);
}

QVariant Table::currentValue(int index) const {
    const auto column = static_cast<size_t>(index);
    // While editing or appending, a value that has been set is returned even before it is posted.
    if (mode_ != Mode::Browse && pending_[column]) {
        return *pending_[column];
    }
    // In an append, a column that has not been set reads as null.
    if (mode_ == Mode::Append) {
        return {};
    }
    requireRecord();
    if (columns_[column].type.type == FieldType::Blob && !snapshot_) {
        if (!blobs_[column]) {
            SqliteStatement query(
                connection().handle,
                QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                    .arg(quoteIdentifier(columns_[column].name), quoteIdentifier(baseTable_)));
            query.bind(1, QVariant(static_cast<qlonglong>(currentRowId())));
            // The picture is read once per record and cached. A NULL or a missing row is cached as
            // a null QByteArray and returned as an empty QVariant.
            blobs_[column] = query.step() && !query.value(0).isNull() ? query.value(0).toByteArray()
                                                                      : QByteArray();
        }
        return blobs_[column]->isNull() ? QVariant() : QVariant(*blobs_[column]);
    }
    if (!row_) {
        loadCurrentRow();
    }
    return (*row_)[column];
}

void Table::setPending(int index, const QVariant& value) {
    requireOpen();
    requireEditing();
    // The value is stored as given; post() binds it unchanged.
    pending_[static_cast<size_t>(index)] = value;
}

qint64 Table::currentRowId() const {
    // Expects a position inside the keyset; the callers check for a current record first.
    return keyset_[static_cast<size_t>(position_)];
}

qint64 Table::lastInsertRowId() const {
    // The rowid of the last insert on the connection, which post() reads right after its own
    // insert.
    return sqlite3_last_insert_rowid(connection().handle);
}
