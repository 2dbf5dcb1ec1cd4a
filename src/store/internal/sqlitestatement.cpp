/*
 * Wraps the SQLite C API for the store: quoting identifiers, splitting a script into statements
 * and running one prepared statement. splitStatements and the SqliteStatement constructor both
 * rely on holdsNoStatement, which prepares and discards text to tell real statements from blanks,
 * comments and stray semicolons. A SqliteStatement owns its sqlite3_stmt from construction to
 * destruction. Callers bind values, call step until it returns false, and read columns while the
 * last step returned true; reset lets the statement run again.
 */
#include "sqlitestatement.h"

#include "dberror.h"
#include "engineerror.h"

#include <sqlite3.h>

#include <QDateTime>

QString quoteIdentifier(const QString& identifier) {
    // Each embedded double quote is doubled, so the identifier x"y becomes "x""y".
    return u'"' + QString(identifier).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

namespace {

// True when the text holds no statement: only blanks, comments and semicolons. A text the
// engine cannot read counts as a statement, so that running it reports the engine's error.
bool holdsNoStatement(sqlite3* connection, const char* text, const char* end) {
    // Each pass prepares the next piece and finalizes it at once. A piece that yields no statement
    // and moves the tail forward holds only blanks or comments; if the tail does not move, the
    // loop stops instead of spinning.
    while (text < end) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        const int rc =
            sqlite3_prepare_v2(connection, text, static_cast<int>(end - text), &statement, &tail);
        const bool found = statement != nullptr;
        sqlite3_finalize(statement);
        if (rc != SQLITE_OK || found) {
            return false;
        }
        if (tail == nullptr || tail <= text) {
            break;
        }
        text = tail;
    }
    return true;
}

}  // namespace

QStringList splitStatements(sqlite3* connection, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    QStringList statements;
    qsizetype start = 0;
    // Takes the bytes from start to end as one piece, keeps it unless it holds no statement, and
    // moves start on.
    const auto takeUntil = [&](qsizetype end) {
        const char* first = text.constData() + start;
        if (!holdsNoStatement(connection, first, text.constData() + end)) {
            statements << QString::fromUtf8(first, end - start);
        }
        start = end;
    };
    for (qsizetype semicolon = text.indexOf(';'); semicolon >= 0;
         semicolon = text.indexOf(';', semicolon + 1)) {
        // sqlite3_complete is true only when the text ends with a semicolon that closes a
        // statement. For "INSERT INTO t VALUES('a;b'); SELECT 1", the semicolon inside the quotes
        // is passed over and the second one ends the first piece.
        if (sqlite3_complete(text.mid(start, semicolon + 1 - start).constData()) != 0) {
            takeUntil(semicolon + 1);
        }
    }
    // The text after the last complete statement is taken too, so a final statement without a
    // semicolon is kept.
    takeUntil(text.size());
    return statements;
}

SqliteStatement::SqliteStatement(sqlite3* connection, const QString& sql)
    : connection_(connection) {
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(connection, text.constData(), static_cast<int>(text.size()), &statement_,
                           &tail) != SQLITE_OK) {
        throwEngineError(connection);
    }
    // sqlite3_prepare_v2 succeeds with a null statement for text of only blanks or comments.
    if (statement_ == nullptr) {
        throw DbError(QStringLiteral("Leere SQL-Anweisung"));
    }
    // The rest of the text would otherwise be dropped without a word.
    if (tail != nullptr && !holdsNoStatement(connection, tail, text.constData() + text.size())) {
        // The destructor does not run when a constructor throws, so the statement is finalized
        // here.
        sqlite3_finalize(statement_);
        throw DbError(QStringLiteral("Der Text enthält mehr als eine SQL-Anweisung."));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// The SQLite type follows the QVariant's type, and a null QVariant binds NULL whatever its type.
// Bool binds 0 or 1. Any type not listed, QString included, binds its toString() text as UTF-8.
void SqliteStatement::bind(int position, const QVariant& value) {
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement_, position);
    } else {
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(statement_, position, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(statement_, position, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob64(statement_, position, bytes.constData(),
                                         static_cast<sqlite3_uint64>(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDateTime:
                // The UTF-8 copy lives only until the end of this statement, so SQLITE_TRANSIENT
                // makes SQLite copy it; -1 reads up to its terminating zero.
                rc = sqlite3_bind_text(statement_, position,
                                       value.toDateTime()
                                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                           .toUtf8()
                                           .constData(),
                                       -1, SQLITE_TRANSIENT);
                break;
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text64(statement_, position, text.constData(),
                                         static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
        }
    }
    if (rc != SQLITE_OK) {
        throwEngineError(connection_);
    }
}

void SqliteStatement::bindAll(const QVariantList& values) {
    // A list of the wrong length is refused before anything is bound; two values for three
    // parameters reports 3 and 2.
    if (values.size() != sqlite3_bind_parameter_count(statement_)) {
        throw DbError(QStringLiteral("Die Anweisung erwartet %1 Parameter, erhalten: %2")
                          .arg(sqlite3_bind_parameter_count(statement_))
                          .arg(values.size()));
    }
    for (int i = 0; i < values.size(); ++i) {
        bind(i + 1, values[i]);
    }
}

// Any result other than a row or done resets the statement before throwing, so it can be reset and
// used again after the caller catches the error.
bool SqliteStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(statement_);
    throwEngineError(connection_);
}

// Also clears the bindings, so every parameter is NULL until it is bound again.
void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// Any rows the statement returns are stepped through and dropped.
void SqliteStatement::run() {
    while (step()) {
    }
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(statement_);
}

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

QString SqliteStatement::declaredType(int column) const {
    // SQLite gives no declared type for an expression column or a column declared without one;
    // both read as a null QString.
    const char* type = sqlite3_column_decltype(statement_, column);
    return type ? QString::fromUtf8(type) : QString();
}

QVariant SqliteStatement::value(int column) const {
    // Follows the type stored in this row, not the declared type; NULL gives an invalid QVariant.
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement_, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(statement_, column));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                sqlite3_column_bytes(statement_, column)));
        case SQLITE_BLOB: {
            // A blob of no bytes is empty, not NULL; QByteArray would turn its null pointer
            // into a null array.
            const void* bytes = sqlite3_column_blob(statement_, column);
            return QVariant(QByteArray(bytes != nullptr ? static_cast<const char*>(bytes) : "",
                                       sqlite3_column_bytes(statement_, column)));
        }
        default:
            return {};
    }
}

// NULL reads as 0 here; isNull tells the two apart.
qint64 SqliteStatement::int64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool SqliteStatement::isReadOnly() const {
    return sqlite3_stmt_readonly(statement_) != 0;
}
