#pragma once

#include "database.h"
#include "databaseclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Table;
class SqliteStatement;

// One field of the current record of a Table, by name.
class Field {
public:
    QString asString() const;   // NULL reads as ""
    int asInteger() const;      // NULL reads as 0; text that is no whole number throws DbError
    double asFloat() const;     // NULL reads as 0
    QDateTime asDate() const;   // NULL reads as an invalid date
    QByteArray asBlob() const;  // NULL reads as empty
    bool isNull() const;
    FieldType type() const;
    int size() const;  // width of a text column, else 0
    const QString& name() const;

    // Only while the table is in edit or append mode. Text is cut to the column's width;
    // text that does not fit a number or date column throws DbError.
    void setString(const QString& value) const;
    void setInteger(qint64 value) const;
    void setFloat(double value) const;
    void setDate(const QDateTime& value) const;
    void setBlob(const QByteArray& value) const;  // no bytes store NULL
    void setNull() const;

private:
    friend class Table;
    Field(Table& table, int index) : table_(table), index_(index) {}
    const ColumnInfo& column() const;
    QVariant value() const;
    void set(const QVariant& value) const;

    Table& table_;
    int index_;
};

// A recordset defined by a statement of one or more lines, as the program's windows use it:
// open, walk, edit, append, post and delete records, fields by name.
//
// Statements of the form "select *from <table> ..." are updatable and keyset-driven: opening
// reads only the row ids in the statement's order, and each record's values are fetched when
// it is read, pictures only when asked for. Any other query opens as a read-only snapshot.
//
// Closing, reopening or compacting the database closes the table; it keeps its statement and
// can be opened again.
class Table : private DatabaseClient {
public:
    explicit Table(Database& database, QStringList statement = {});
    ~Table() override;

    // The statement's lines; change them only while the table is closed.
    QStringList& sql() { return statement_; }
    const QStringList& sql() const { return statement_; }
    void setSql(QStringList lines) { statement_ = std::move(lines); }
    QString sqlText() const { return statement_.join(QLatin1Char('\n')); }
    // Values for the statement's "?" placeholders, so that user text is never statement text.
    void setParameters(QVariantList parameters) { parameters_ = std::move(parameters); }
    const QVariantList& parameters() const { return parameters_; }

    void open();
    void close();
    bool isOpen() const { return open_; }
    // Whether the table's collection cannot take changes (see Database::isReadOnly).
    bool isReadOnly() const { return database().isReadOnly(); }

    // Runs the statement text as a command (schema changes and the like), not as a query.
    void executeSQL();

    int recordCount() const;
    void first();
    void next();
    void last();
    bool eof() const;

    enum class Mode { Browse, Edit, Append };
    Mode mode() const { return mode_; }
    void edit();
    void append();
    void post();
    void cancel();
    void deleteRecord();

    Field field(const QString& name);
    Field field(int index) { return Field(*this, index); }
    bool hasField(const QString& name) const;
    QStringList fieldNames() const;
    int fieldCount() const { return static_cast<int>(columns_.size()); }

private:
    friend class Field;
    struct Snapshot;

    void connectionClosing() override;
    int indexOf(const QString& name) const;
    void requireOpen() const;
    void requireRecord() const;
    void requireUpdatable() const;
    void requireEditing() const;
    void loadCurrentRow() const;
    void readBatchFromCurrent() const;
    QVariant currentValue(int index) const;
    void setPending(int index, const QVariant& value);
    void resetRecordState();
    void postPendingEdit();
    qint64 currentRowId() const;
    qint64 lastInsertRowId() const;

    QStringList statement_;
    QVariantList parameters_;
    bool open_ = false;
    bool updatable_ = false;
    QString baseTable_;
    std::vector<ColumnInfo> columns_;
    QHash<QString, int> indexByName_;
    std::vector<qint64> keyset_;
    std::unique_ptr<Snapshot> snapshot_;
    int position_ = 0;
    Mode mode_ = Mode::Browse;
    // Values of the current record, read on first use; pictures stay out until asked for.
    static constexpr int kReadAheadRows = 64;
    mutable std::unique_ptr<SqliteStatement> batchQuery_;
    mutable std::unordered_map<qint64, std::vector<QVariant>> readAhead_;
    mutable qint64 readAheadChanges_ = -1;
    mutable std::optional<std::vector<QVariant>> row_;
    mutable std::vector<std::optional<QByteArray>> blobs_;
    std::vector<std::optional<QVariant>> pending_;
};
