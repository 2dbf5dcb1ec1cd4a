/*
 * Describes the current collection file's tables as compile-time arrays of column names with their
 * program type names. Each TableDefinition points to a column array through a span and may carry a
 * first-row statement. The lists below give the column order each table is created with. Every
 * type name used here is one that parseJetType accepts, and each varchar width lies within its 1
 * to 255 range.
 */
#pragma once

#include <QLatin1StringView>
#include <span>

// The tables and columns of a current collection file, with the type names the schema
// statements use. Creation, upgrade and their tests all read the layout from here.

struct ColumnDefinition {
    // constexpr lets every array below be built at compile time; the views point into string
    // literals, which live as long as the program.
    constexpr ColumnDefinition(const char* columnName, const char* columnType)
        : name(columnName), jetType(columnType) {}

    QLatin1StringView name;
    // A type name in the program's own spelling such as "varchar(80)" or "memo", not an SQLite
    // declaration; parseJetType reads it.
    QLatin1StringView jetType;
};

struct TableDefinition {
    // A table given without a first row gets an empty view by default, which marks it as starting
    // empty.
    constexpr TableDefinition(const char* tableName, std::span<const ColumnDefinition> tableColumns,
                              const char* firstRow = "")
        : name(tableName), columns(tableColumns), initialRow(firstRow) {}

    QLatin1StringView name;
    // The span takes its length from the array it is built from, so adding a column to an array
    // needs no count changed anywhere.
    std::span<const ColumnDefinition> columns;
    // The statement that gives a new table its first row; empty for tables that start empty.
    QLatin1StringView initialRow;
};

// "nummer" is the internal key of a medium; the database object indexes it for haupt, sprachen and
// untertitel when it opens a writable file.
inline constexpr ColumnDefinition hauptColumns[] = {
    {"nummer", "integer"},
    {"titel", "varchar(80)"},
    {"darsteller", "memo"},
    {"regie", "varchar(80)"},
    {"musik", "varchar(80)"},
    {"genre", "varchar(40)"},
    {"datum", "varchar(12)"},
    {"cover", "varchar(255)"},
    {"laufzeit", "varchar(10)"},
    {"dvdtyp", "varchar(50)"},
    {"mastering", "varchar(25)"},
    {"bildtyp", "varchar(10)"},
    {"bildformat", "varchar(25)"},
    {"beschreibung", "memo"},
    {"buch", "varchar(100)"},
    {"produzent", "varchar(100)"},
    {"visuelle_effekte", "varchar(100)"},
    {"kostueme", "varchar(100)"},
    {"fsk", "varchar(10)"},
    {"cover_thumb", "image"},
    {"wertung", "integer"},
    {"verliehen", "varchar(4)"},
    {"verliehen_an", "varchar(50)"},
    {"verliehen_datum", "varchar(10)"},
    {"verliehen_kommentar", "varchar(100)"},
    {"originaltitel", "varchar(80)"},
    {"ean", "varchar(12)"},
    {"kommentar", "memo"},
    {"region", "varchar(1)"},
    {"dvdextras", "memo"},
    {"preis", "double"},
    {"visiblenr", "integer"},
    {"eingabedatum", "date"},
    {"medienanzahl", "integer"},
    {"uploaddone", "varchar(1)"},
};

// Rows here and in untertitel belong to a medium through "nummer", so one medium can have several
// rows.
inline constexpr ColumnDefinition sprachenColumns[] = {
    {"nummer", "integer"},
    {"sprache", "varchar(25)"},
    {"tonformat", "varchar(25)"},
};

inline constexpr ColumnDefinition untertitelColumns[] = {
    {"nummer", "integer"},
    {"sprache", "varchar(25)"},
    {"attribute", "varchar(25)"},
};

inline constexpr ColumnDefinition favoritenColumns[] = {
    {"FormularNummer", "varchar(2)"}, {"Nummer", "integer"},     {"Name", "varchar(50)"},
    {"Pfad", "varchar(255)"},         {"Symbol", "varchar(50)"}, {"Reserviert1", "varchar(50)"},
    {"Reserviert2", "varchar(50)"},
};

// The first-row INSERT for prg names these columns in lower case, which works because SQLite
// matches column names regardless of case.
inline constexpr ColumnDefinition prgColumns[] = {
    {"XPos", "integer"},       {"YPos", "integer"},   {"Width", "integer"},  {"Height", "integer"},
    {"FullScreen", "integer"}, {"Form2X", "integer"}, {"Form2Y", "integer"}, {"Form3X", "integer"},
    {"Form3Y", "integer"},     {"Form4X", "integer"}, {"Form4Y", "integer"},
};

inline constexpr ColumnDefinition verleihColumns[] = {
    {"Nummer", "integer"},
    {"Verliehen_An", "varchar(50)"},
    {"Verleihdatum", "varchar(12)"},
    {"Bemerkungen", "varchar(50)"},
};

inline constexpr ColumnDefinition wunschlisteColumns[] = {
    {"nummer", "integer"},           {"titel", "varchar(80)"},     {"preis", "double"},
    {"releasedatum", "varchar(10)"}, {"kauflink", "varchar(255)"}, {"internetlink", "varchar(255)"},
};

inline constexpr ColumnDefinition genresColumns[] = {
    {"genre_name", "varchar(40)"},
};

// These three are named on their own for reuse: haupt and wunschliste are copied into the new-file
// list below, while genres stays outside it.
inline constexpr TableDefinition hauptLayout{"haupt", hauptColumns};
inline constexpr TableDefinition wunschlisteLayout{"wunschliste", wunschlisteColumns};
inline constexpr TableDefinition genresLayout{"genres", genresColumns};

// The tables of a new file in the order they are created. "genres" is not among them: the
// first upgrade adds it with its presets.
inline constexpr TableDefinition newCollectionLayout[] = {
    hauptLayout,
    {"sprachen", sprachenColumns},
    {"untertitel", untertitelColumns},
    {"favoriten", favoritenColumns},
    {"prg", prgColumns,
     "INSERT INTO prg "
     "(xpos,ypos,width,height,fullscreen,form2x,form2y,form3x,form3y,form4x,form4y) "
     "VALUES (15,48,992,643,0,-1,-1,-1,-1,-1,-1)"},
    {"verleih", verleihColumns},
    wunschlisteLayout,
};
