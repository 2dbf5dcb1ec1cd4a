#include "database.h"

#include "connection.h"
#include "databaseclient.h"
#include "dberror.h"
#include "engineerror.h"
#include "filesync.h"
#include "germancollation.h"
#include "jetsql.h"
#include "sqlitestatement.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace {

// Marks a file as a collection of this program (SQLite's application_id, "ZELV").
constexpr int kApplicationId = 0x5A454C56;

// SQLite needs at least one column; a table created without columns carries this one until
// its first real column arrives.
const QString kPlaceholderColumn = QStringLiteral("zelluvo_placeholder");

// The tables read one medium at a time by its internal key. The files declare no index, and
// without one every such read walks the whole table.
constexpr const char* kMediumKeyTables[] = {"haupt", "sprachen", "untertitel"};

// How many engine steps pass between two progress reports while compacting. Copying a row
// takes only a few steps however long the row is, so reports come every few dozen rows.
constexpr int kStepsPerProgressReport = 100;

struct CompactionWatch {
    const Database::CompactionProgress& progress;
    QString copy;
    qint64 total;
    std::exception_ptr failure;
};

int reportCompaction(void* context) {
    auto* watch = static_cast<CompactionWatch*>(context);
    try {
        watch->progress(QFileInfo(watch->copy).size(), watch->total);
        return 0;
    } catch (...) {
        watch->failure = std::current_exception();
        return 1;
    }
}

void removeLeftover(const QString& copy) {
    if (QFileInfo::exists(copy) && !QFile::remove(copy)) {
        throw DbError(QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.").arg(copy));
    }
}

void writeCompactedCopy(sqlite3* connection, const QString& path, const QString& copy,
                        const Database::CompactionProgress& progress) {
    CompactionWatch watch{progress, copy, QFileInfo(path).size(), nullptr};
    if (progress) {
        sqlite3_progress_handler(connection, kStepsPerProgressReport, reportCompaction, &watch);
    }
    try {
        SqliteStatement vacuum(connection, QStringLiteral("VACUUM INTO ?"));
        vacuum.bindAll({copy});
        vacuum.run();
    } catch (const DbError&) {
        sqlite3_progress_handler(connection, 0, nullptr, nullptr);
        if (watch.failure) {
            std::rethrow_exception(watch.failure);
        }
        throw;
    }
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
}

// The file itself where `path` is a symbolic link to it: compacting replaces the file, never the
// link.
QString fileBehind(const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    return file.isEmpty() ? path : file;
}

// Whether this process may change the file: write it, and create its journal beside it.
bool canWrite(const QString& file) {
    return ::access(QFile::encodeName(file).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), W_OK) == 0;
}

// The copy is on the disk before it takes the file's name, and the new name is on the disk
// before the command reports success: a crash at any moment leaves one whole collection.
void replaceBySyncedCopy(const QString& copy, const QString& path) {
    syncFile(copy);
    renameOver(copy, path);
    syncFolderOf(path);
}

}  // namespace

Database::Connection::~Connection() {
    sqlite3_close_v2(handle);
}

Database::Database() = default;

Database::~Database() {
    close();
    // A table or query that outlives its database object reports that it is not open.
    for (DatabaseClient* client : clients_) {
        client->database_ = nullptr;
    }
}

void Database::createEmpty(const QString& path) {
    if (QFileInfo::exists(path)) {
        throw DbError(QStringLiteral("Die Datei \"%1\" existiert bereits.").arg(path));
    }
    sqlite3* connection = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &connection,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(
            connection,
            QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId).toUtf8().constData(),
            nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        try {
            throwEngineError(connection, rc, path);
        } catch (...) {
            sqlite3_close_v2(connection);
            QFile::remove(path);
            throw;
        }
    }
    sqlite3_close_v2(connection);
}

void Database::open(const QString& path) {
    close();
    if (!QFileInfo(path).isFile()) {
        throw DbError(QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(path));
    }
    sqlite3* connection = nullptr;
    if (const int rc =
            sqlite3_open_v2(path.toUtf8().constData(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        rc != SQLITE_OK) {
        try {
            throwEngineError(connection, rc, path);
        } catch (...) {
            sqlite3_close_v2(connection);
            throw;
        }
    }
    try {
        sqlite3_busy_timeout(connection, 2000);
        // A quoted name of a column the file lacks would otherwise read as that text in every
        // row instead of failing.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        installGermanCollation(connection);
        // Reading the schema is the first access that finds a file which is no database.
        SqliteStatement(connection, QStringLiteral("SELECT count(*) FROM sqlite_master")).run();
        // A file cut short still has a valid header; its page count tells.
        SqliteStatement pages(connection, QStringLiteral("PRAGMA page_count"));
        SqliteStatement pageSize(connection, QStringLiteral("PRAGMA page_size"));
        pages.step();
        pageSize.step();
        if (pages.int64(0) * pageSize.int64(0) > QFileInfo(path).size()) {
            throw DbError(engineErrorText(
                SQLITE_CORRUPT, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)), path, 0));
        }
        SqliteStatement(connection, QStringLiteral("PRAGMA synchronous = FULL")).run();
        // Sorting the list spills into temporary files once it outgrows the page cache; in
        // memory a small or full temporary folder cannot stop the list.
        SqliteStatement(connection, QStringLiteral("PRAGMA temp_store = MEMORY")).run();
    } catch (...) {
        sqlite3_close_v2(connection);
        throw;
    }
    connection_ = std::make_unique<Connection>(connection);
    path_ = path;
    readOnly_ = sqlite3_db_readonly(connection, "main") == 1 || !canWrite(fileBehind(path));
    if (!readOnly_) {
        indexMediumKeys();
    }
}

void Database::indexMediumKeys() {
    try {
        for (const char* name : kMediumKeyTables) {
            const QString table = QString::fromLatin1(name);
            const std::vector<ColumnInfo> layout = columns(table);
            const bool keyed = std::any_of(layout.begin(), layout.end(), [](const ColumnInfo& c) {
                return c.name.compare(u"nummer", Qt::CaseInsensitive) == 0;
            });
            if (keyed) {
                exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (nummer)")
                         .arg(quoteIdentifier(QStringLiteral("zelluvo_%1_nummer").arg(table)),
                              quoteIdentifier(table)));
            }
        }
    } catch (const DbError&) {
        // Only reading gets slower; a file that takes no index is still a good collection.
    }
}

void Database::requireWritable() const {
    if (isOpen() && readOnly_) {
        throw DbError(readOnlyCollectionText(path_));
    }
}

void Database::close() {
    closeClients();
    connection_.reset();
}

void Database::closeClients() {
    for (DatabaseClient* client : clients_) {
        client->connectionClosing();
    }
}

void Database::setPath(const QString& path) {
    if (isOpen()) {
        throw DbError(
            QStringLiteral("Die Datenbank ist geöffnet; der Pfad kann nicht geändert werden."));
    }
    path_ = path;
}

Database::Connection& Database::connection() const {
    if (connection_ == nullptr) {
        throw DbError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    }
    return *connection_;
}

QStringList Database::tableNames() const {
    SqliteStatement query(
        connection().handle,
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    QStringList names;
    while (query.step()) {
        names << query.value(0).toString();
    }
    return names;
}

std::vector<ColumnInfo> Database::columns(const QString& table) const {
    SqliteStatement query(connection().handle,
                          QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    std::vector<ColumnInfo> result;
    while (query.step()) {
        const QString name = query.value(1).toString();
        if (name != kPlaceholderColumn) {
            result.push_back({name, columnTypeFromDeclaration(query.value(2).toString())});
        }
    }
    return result;
}

void Database::exec(const QString& sql, const QVariantList& parameters) {
    SqliteStatement statement(connection().handle, sql);
    statement.bindAll(parameters);
    statement.run();
}

void Database::execSQL(const QString& jetSql, const QVariantList& parameters) {
    const QStringList statements = splitStatements(connection().handle, jetSql);
    if (statements.isEmpty()) {
        throw DbError(QStringLiteral("Leere SQL-Anweisung"));
    }
    if (statements.size() == 1) {
        execStatement(statements.front(), parameters);
        return;
    }
    // Which value would belong to which statement is anybody's guess.
    if (!parameters.isEmpty()) {
        throw DbError(
            QStringLiteral("Parameter sind nur bei einer einzelnen SQL-Anweisung möglich; der Text "
                           "enthält %1 Anweisungen.")
                .arg(statements.size()));
    }
    Transaction transaction(*this);
    for (const QString& statement : statements) {
        execStatement(statement, {});
    }
    transaction.commit();
}

// One statement: the schema statements of Jet are carried out here, any other runs as it stands.
void Database::execStatement(const QString& jetSql, const QVariantList& parameters) {
    const jetsql::Statement statement = jetsql::parse(jetSql);
    if (const auto* create = std::get_if<jetsql::CreateEmptyTable>(&statement)) {
        createEmptyTable(create->table);
    } else if (const auto* add = std::get_if<jetsql::AddColumn>(&statement)) {
        addColumn(add->table, add->column, add->type);
    } else if (const auto* alter = std::get_if<jetsql::AlterColumn>(&statement)) {
        alterColumn(alter->table, alter->column, alter->type);
    } else {
        exec(std::get<jetsql::Plain>(statement).sql, parameters);
    }
}

void Database::createEmptyTable(const QString& table) {
    exec(QStringLiteral("CREATE TABLE %1 (%2 INTEGER)")
             .arg(quoteIdentifier(table), quoteIdentifier(kPlaceholderColumn)));
}

void Database::addColumn(const QString& table, const QString& column, const ColumnType& type) {
    Transaction transaction(*this);
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
             .arg(quoteIdentifier(table), quoteIdentifier(column), sqliteDeclaration(type)));
    SqliteStatement info(connection().handle,
                         QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)));
    bool hasPlaceholder = false;
    while (info.step()) {
        hasPlaceholder = hasPlaceholder || info.value(1).toString() == kPlaceholderColumn;
    }
    if (hasPlaceholder) {
        exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                 .arg(quoteIdentifier(table), quoteIdentifier(kPlaceholderColumn)));
    }
    transaction.commit();
}

void Database::alterColumn(const QString& table, const QString& column, const ColumnType& type) {
    std::vector<ColumnInfo> layout = columns(table);
    auto target = std::find_if(layout.begin(), layout.end(), [&](const ColumnInfo& info) {
        return info.name.compare(column, Qt::CaseInsensitive) == 0;
    });
    if (target == layout.end()) {
        throw DbError(QStringLiteral("no such column: %1").arg(column));
    }
    target->type = type;
    rebuildTable(table, layout);
}

// SQLite cannot change a column's type, so the table is written anew with the new layout.
// Values convert by the new column's affinity; text is cut to a narrower width. The files have
// no foreign keys, so no pragma has to change and the rebuild runs inside an enclosing
// transaction such as the upgrade's.
void Database::rebuildTable(const QString& table, const std::vector<ColumnInfo>& layout) {
    const QString rebuilt = QStringLiteral("zelluvo_rebuild");
    QStringList definitions;
    QStringList names;
    QStringList values;
    for (const ColumnInfo& column : layout) {
        definitions << quoteIdentifier(column.name) + u' ' + sqliteDeclaration(column.type);
        names << quoteIdentifier(column.name);
        values << (column.type.type == FieldType::Text
                       ? QStringLiteral(
                             "CASE WHEN typeof(%1) = 'text' THEN substr(%1, 1, %2) ELSE %1 END")
                             .arg(quoteIdentifier(column.name))
                             .arg(column.type.size)
                       : quoteIdentifier(column.name));
    }
    // Dropping the old table drops its indexes; the rebuilt one gets them back.
    QStringList indexes;
    {
        SqliteStatement query(connection().handle,
                              QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' "
                                             "AND tbl_name = ? AND sql IS NOT NULL"));
        query.bindAll({table});
        while (query.step()) {
            indexes << query.value(0).toString();
        }
    }
    Transaction transaction(*this);
    exec(QStringLiteral("CREATE TABLE %1 (%2)")
             .arg(quoteIdentifier(rebuilt), definitions.join(u", ")));
    exec(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %3 FROM %4")
             .arg(quoteIdentifier(rebuilt), names.join(u", "), values.join(u", "),
                  quoteIdentifier(table)));
    exec(QStringLiteral("DROP TABLE %1").arg(quoteIdentifier(table)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
             .arg(quoteIdentifier(rebuilt), quoteIdentifier(table)));
    for (const QString& index : indexes) {
        exec(index);
    }
    transaction.commit();
}

QString Database::compactionCopyOf(const QString& path) {
    return fileBehind(path) + QStringLiteral(".compact");
}

void Database::compact(const CompactionProgress& progress) {
    // Only an open collection is compacted.
    connection();
    const QString path = path_;
    const QString file = fileBehind(path);
    const QString copy = compactionCopyOf(path);
    // A query in the middle of its rows would keep VACUUM from running.
    closeClients();
    // Anything the progress callback lets run meets a closed database, not the one compacting.
    std::unique_ptr<Connection> compacting = std::move(connection_);
    try {
        removeLeftover(copy);
        writeCompactedCopy(compacting->handle, path, copy, progress);
        compacting.reset();
        takeOverAccess(file, copy);
        replaceBySyncedCopy(copy, file);
    } catch (...) {
        compacting.reset();
        QFile::remove(copy);
        open(path);
        throw;
    }
    open(path);
}

Database::Transaction::Transaction(Database& database)
    : database_(database), outermost_(sqlite3_get_autocommit(database.connection().handle) != 0) {
    database_.exec(QStringLiteral("SAVEPOINT zelluvo_transaction"));
}

Database::Transaction::~Transaction() {
    if (open_ && database_.isOpen()) {
        // Going back on the outermost transaction ends it without a commit, so the file is not
        // written to at all; an inner one goes back to where it began.
        sqlite3_exec(database_.connection_->handle,
                     outermost_ ? "ROLLBACK"
                                : "ROLLBACK TO zelluvo_transaction; RELEASE zelluvo_transaction",
                     nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::commit() {
    database_.exec(QStringLiteral("RELEASE zelluvo_transaction"));
    open_ = false;
}
