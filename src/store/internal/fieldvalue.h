#pragma once

#ifndef ZELLUVO_STORE_INTERNALS
#error "An internal header of the store: only the store and its own tests include it."
#endif

#include "columntype.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Conversions between the values a window reads and writes and the values a column stores.
// Stored values are null, qlonglong, double, QString or QByteArray; dates are stored as
// "yyyy-MM-dd HH:mm:ss" text. Assignments that do not fit the column throw DbError. An empty
// text or byte string stores NULL in every column but a text or memo column.
namespace fieldvalue {

QVariant fromText(const ColumnType& type, const QString& text);
QVariant fromInteger(const ColumnType& type, qint64 value);
QVariant fromFloat(const ColumnType& type, double value);
QVariant fromDate(const ColumnType& type, const QDateTime& value);
QVariant fromBlob(const ColumnType& type, const QByteArray& value);

// Null reads as "", 0, 0.0, an invalid date and an empty byte string.
QString toText(const ColumnType& type, const QVariant& stored);
int toInteger(const QVariant& stored);
double toFloat(const QVariant& stored);
QDateTime toDate(const QVariant& stored);
QByteArray toBlob(const QVariant& stored);

}  // namespace fieldvalue
