#pragma once

#include <QString>
#include <QStringList>

class Database;

// The genre presets in table genres. Names reach the database as bound values, never as
// statement text.

// The presets for the genre pick list, sorted by name.
QStringList genreNames(Database& database);

struct GenreAddition {
    bool added = false;
    // The name as the table keeps it: cut to the column's width.
    QString name;
};

// Appends a preset unless one with the same name (by the database's text comparison) exists.
GenreAddition addGenre(Database& database, const QString& name);

// Deletes one preset row of each name, in this order; a name without a row is passed over.
void removeGenres(Database& database, const QStringList& names);
