#pragma once

#include <QString>
#include <QStringList>

// The German column captions shown to the user and the columns of "haupt" they stand for.

// The column name for a caption; a caption without its own entry is used as the column name.
QString getdbfieldname(const QString& caption);

// The 29 captions the user can place as list columns, in the order the view setup offers them.
const QStringList& listColumnCaptions();

// Index of the column captioned like `caption` (compared in upper case) among `columnCaptions`,
// the captions of a list whose column 0 is the hidden key column, minus one; -1 when none.
int getfieldpos(const QStringList& columnCaptions, const QString& caption);
