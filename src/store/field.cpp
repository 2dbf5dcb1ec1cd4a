/*
 * A Field reads and writes one column of its table's current row through that table: reads come
 * from currentValue and writes are only staged with setPending. The typed getters and setters
 * convert through fieldvalue, using the column's declared type.
 */
#include "fieldvalue.h"
#include "table.h"

QVariant Field::value() const {
    return table_.currentValue(index_);
}

void Field::set(const QVariant& value) const {
    table_.setPending(index_, value);
}

const ColumnInfo& Field::column() const {
    // index_ is used unchecked as a position in the table's columns, so it must lie within them.
    return table_.columns_[static_cast<size_t>(index_)];
}

const QString& Field::name() const {
    return column().name;
}

FieldType Field::type() const {
    return column().type.type;
}

int Field::size() const {
    return column().type.size;
}

QString Field::asString() const {
    return fieldvalue::toText(column().type, value());
}

int Field::asInteger() const {
    return fieldvalue::toInteger(value());
}

double Field::asFloat() const {
    return fieldvalue::toFloat(value());
}

QDateTime Field::asDate() const {
    return fieldvalue::toDate(value());
}

QByteArray Field::asBlob() const {
    return fieldvalue::toBlob(value());
}

bool Field::isNull() const {
    return value().isNull();
}

// The conversion may throw DbError before set runs, so a rejected value leaves the staged value as
// it was.
void Field::setString(const QString& value) const {
    set(fieldvalue::fromText(column().type, value));
}

void Field::setInteger(qint64 value) const {
    set(fieldvalue::fromInteger(column().type, value));
}

void Field::setFloat(double value) const {
    set(fieldvalue::fromFloat(column().type, value));
}

void Field::setDate(const QDateTime& value) const {
    set(fieldvalue::fromDate(column().type, value));
}

void Field::setBlob(const QByteArray& value) const {
    set(fieldvalue::fromBlob(column().type, value));
}

// Skips conversion entirely, so it stages a null value for a column of any type.
void Field::setNull() const {
    set(QVariant());
}
