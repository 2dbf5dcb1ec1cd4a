/*
 * Builds databases shaped like the collections of older releases, for tests that upgrade them. It
 * also turns a database into sorted lists of strings, so tests can compare layouts and contents.
 * Tables are built column by column from name and type pairs. Tables unchanged since the first
 * release come from the current layout, while the main and wishlist tables get per-release
 * columns. The dump renders columns as name and type and values as text, with fixed forms for
 * nulls, blobs and dates, so two dumps match only if schema, columns and rows all match.
 */
#include "collectionfixtures.h"

#include "schema.h"
#include "table.h"

#include <QByteArray>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Creates the table empty and adds each column with its own ALTER TABLE, so the column order
// follows the list.
void createTable(Database& database, const QString& table,
                 const std::vector<std::pair<QString, QString>>& columns) {
    database.execSQL(u"CREATE TABLE "_s + table);
    for (const auto& [name, type] : columns) {
        database.execSQL(u"ALTER TABLE "_s + table + u" ADD COLUMN "_s + name + u' ' + type);
    }
}

// Uses each column's Jet type text as it stands in the layout.
void createTable(Database& database, const TableDefinition& table) {
    std::vector<std::pair<QString, QString>> columns;
    for (const ColumnDefinition& column : table.columns) {
        columns.emplace_back(column.name, column.jetType);
    }
    createTable(database, table.name, columns);
}

// The tables no release has changed since the first one.
void createUnchangedTables(Database& database) {
    for (const TableDefinition& table : newCollectionLayout) {
        // haupt and wunschliste differ between releases, so callers create them themselves.
        if (table.name != hauptLayout.name && table.name != wunschlisteLayout.name) {
            createTable(database, table);
        }
    }
    // Gives the prg table one row of window positions and sizes, with -1 stored for the form
    // positions.
    database.execSQL(
        u"INSERT INTO prg (xpos,ypos,width,height,fullscreen,form2x,form2y,form3x,form3y,form4x,"
        u"form4y) VALUES (20,30,800,600,1,-1,-1,-1,-1,-1,-1)"_s);
}

// Adds a loan for medium number nummer, with all values bound as parameters.
void addLoan(Database& database, int nummer, const QString& borrower, const QString& date,
             const QString& remark) {
    database.execSQL(
        u"INSERT INTO verleih (Nummer, Verliehen_An, Verleihdatum, Bemerkungen) "
        u"VALUES (?, ?, ?, ?)"_s,
        {nummer, borrower, date, remark});
}

// The main table's columns in the oldest release, with that release's type texts.
const std::vector<std::pair<QString, QString>> oldestHauptColumns{
    {u"nummer"_s, u"integer"_s},
    {u"titel"_s, u"varchar(50)"_s},
    {u"darsteller"_s, u"varchar(255)"_s},
    {u"regie"_s, u"varchar(50)"_s},
    {u"musik"_s, u"varchar(50)"_s},
    {u"genre"_s, u"varchar(30)"_s},
    {u"datum"_s, u"varchar(10)"_s},
    {u"cover"_s, u"varchar(255)"_s},
    {u"laufzeit"_s, u"varchar(5)"_s},
    {u"dvdtyp"_s, u"varchar(50)"_s},
    {u"mastering"_s, u"varchar(25)"_s},
    {u"bildtyp"_s, u"varchar(10)"_s},
    {u"bildformat"_s, u"varchar(25)"_s},
    {u"beschreibung"_s, u"memo"_s},
    {u"buch"_s, u"varchar(50)"_s},
    {u"produzent"_s, u"varchar(50)"_s},
    {u"visuelle_effekte"_s, u"varchar(50)"_s},
    {u"kostueme"_s, u"varchar(50)"_s},
};

// The release that added pictures had widened the text columns of the oldest one already;
// only the cast was still short text.
std::vector<std::pair<QString, QString>> middleHauptColumns() {
    std::vector<std::pair<QString, QString>> columns;
    for (const auto& [name, type] : oldestHauptColumns) {
        // Looks the column up in the current main layout by name. Every column of the oldest
        // release must also appear there.
        const auto current = std::ranges::find(hauptColumns, name, &ColumnDefinition::name);
        // darsteller keeps its oldest type, varchar(255); every other column takes its current
        // type.
        columns.emplace_back(name, name == u"darsteller"_s ? type : QString(current->jetType));
    }
    return columns;
}

void createOldestTables(Database& database) {
    createTable(database, u"haupt"_s, oldestHauptColumns);
    createUnchangedTables(database);
}

}  // namespace

// Media for the oldest release. Their stored codes mix digit strings, spelled-out names, empty
// text and values such as "-1" and "x".
const std::vector<LegacyMedium> oldestReleaseMedia{
    {1, "3", "0", "DVD-18", "Original-DVD"},
    {2, "0", "1", "DVD-5", "Kopie (1:1)"},
    {3, "1", "2", "DVD-9", "Kopie (reauthored)"},
    {4, "2", "3", "DVD-10", "Eigene Aufnahme"},
    {5, "4", "4", "Video-CD", "4"},
    {6, "5", "Kopie (1:1)", "SVideo-CD", "Kopie (1:1)"},
    {7, "6", "", "DivX-Video", ""},
    {8, "7", "-1", "VHS", "-1"},
    {9, "DVD-9", "0", "DVD-9", "Original-DVD"},
    {10, "8", "x", "8", "x"},
};

void buildOldestRelease(Database& database) {
    createOldestTables(database);
    for (const LegacyMedium& medium : oldestReleaseMedia) {
        database.execSQL(
            u"INSERT INTO haupt (nummer, titel, darsteller, dvdtyp, mastering) "
            u"VALUES (?, ?, ?, ?, ?)"_s,
            {medium.nummer, u"Film %1"_s.arg(medium.nummer),
             u"Darsteller Nummer %1, "_s.arg(medium.nummer).repeated(12),
             QString::fromLatin1(medium.dvdtyp), QString::fromLatin1(medium.mastering)});
    }
    // Loans for medium 7, which exists, and for 99, which no medium has.
    addLoan(database, 7, u"Anna Berger"_s, u"24.12.2004"_s, u"mit Hülle"_s);
    addLoan(database, 99, u"Bernd"_s, u"01.01.2005"_s, u"längst gelöscht"_s);
}

// Same tables as the oldest release, but no media and no loans.
void buildOldestReleaseWithoutMedia(Database& database) {
    createOldestTables(database);
}

void buildMiddleRelease(Database& database) {
    auto columns = middleHauptColumns();
    // The middle release appends age rating, thumbnail, rating, loan, original title, EAN,
    // comment, region, extras, price and visible number columns after the oldest ones.
    columns.insert(columns.end(), {{u"fsk"_s, u"varchar(10)"_s},
                                   {u"cover_thumb"_s, u"image"_s},
                                   {u"wertung"_s, u"integer"_s},
                                   {u"verliehen"_s, u"varchar(4)"_s},
                                   {u"verliehen_an"_s, u"varchar(50)"_s},
                                   {u"verliehen_datum"_s, u"varchar(10)"_s},
                                   {u"verliehen_kommentar"_s, u"varchar(100)"_s},
                                   {u"originaltitel"_s, u"varchar(80)"_s},
                                   {u"ean"_s, u"varchar(12)"_s},
                                   {u"kommentar"_s, u"varchar(255)"_s},
                                   {u"region"_s, u"varchar(1)"_s},
                                   {u"dvdextras"_s, u"varchar(255)"_s},
                                   {u"preis"_s, u"double"_s},
                                   {u"visiblenr"_s, u"varchar(10)"_s}});
    createTable(database, u"haupt"_s, columns);
    createUnchangedTables(database);
    // wunschliste is created from the current layout here.
    createTable(database, wunschlisteLayout);
    database.execSQL(
        u"INSERT INTO wunschliste (nummer, titel, preis) VALUES (1, 'Brazil', 9.99)"_s);

    const QString insert =
        u"INSERT INTO haupt (nummer, titel, dvdtyp, mastering, visiblenr, verliehen, "
        u"verliehen_an, kommentar, cover_thumb) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // The first medium carries a 220-character comment, a three-byte blob and is marked as not
    // lent.
    database.execSQL(insert,
                     {1, u"Alien"_s, u"DVD-5"_s, u"Original-DVD"_s, u"12"_s, u"Nein"_s, QString(),
                      u"Ein langer Kommentar. "_s.repeated(10), QByteArray("\x00\xff\x10", 3)});
    // The second medium uses digit codes for dvdtyp and mastering and is marked as lent, with a
    // borrower.
    database.execSQL(insert, {2, u"Brazil"_s, u"3"_s, u"1"_s, u"3"_s, u"Ja"_s, u"Peter"_s,
                              QString(), QByteArray()});
    addLoan(database, 1, u"Zoe"_s, u"02.03.2001"_s, QString());
}

// The current schema with the cast column narrowed back to varchar(255), holding one medium whose
// visiblenr is bound as a number.
void buildCurrentWithShortCast(Database& database) {
    createCollectionSchema(database);
    database.execSQL(u"ALTER TABLE haupt ALTER COLUMN darsteller varchar(255)"_s);
    database.execSQL(
        u"INSERT INTO haupt (nummer, titel, darsteller, visiblenr) VALUES (?, ?, ?, ?)"_s,
        {4, u"Heat"_s, u"Al Pacino, Robert De Niro"_s, 4});
}

std::string toStd(const QString& text) {
    return text.toStdString();
}

namespace {

// Maps a field type to the type text used in both file and layout listings, so the two can be
// compared. "?" covers values outside the listed types.
QString typeName(const ColumnType& type) {
    switch (type.type) {
        case FieldType::Integer:
            return u"integer"_s;
        case FieldType::Text:
            return u"varchar(%1)"_s.arg(type.size);
        case FieldType::Memo:
            return u"memo"_s;
        case FieldType::Double:
            return u"double"_s;
        case FieldType::Date:
            return u"date"_s;
        case FieldType::Blob:
            return u"image"_s;
    }
    return u"?"_s;
}

// Text form of one value: nulls as <NULL>, blobs as hex, dates in ISO form with milliseconds,
// everything else as its string value.
QString valueText(const Field& field) {
    if (field.isNull()) {
        return u"<NULL>"_s;
    }
    switch (field.type()) {
        case FieldType::Blob:
            return QString::fromLatin1(field.asBlob().toHex());
        case FieldType::Date:
            return field.asDate().toString(Qt::ISODateWithMs);
        default:
            return field.asString();
    }
}

}  // namespace

// Columns as the open database reports them, in its order, each as "name type".
std::vector<std::string> fileColumns(const Database& database, const QString& table) {
    std::vector<std::string> columns;
    for (const ColumnInfo& column : database.columns(table)) {
        columns.push_back(toStd(column.name + u' ' + typeName(column.type)));
    }
    return columns;
}

// Columns as the layout defines them. A Jet type that cannot be parsed becomes "?", which matches
// no column read from a file.
std::vector<std::string> layoutColumns(const TableDefinition& table) {
    std::vector<std::string> columns;
    for (const ColumnDefinition& column : table.columns) {
        const std::optional<ColumnType> type = parseJetType(column.jetType);
        columns.push_back(toStd(column.name + u' ' + (type ? typeName(*type) : u"?"_s)));
    }
    return columns;
}

// Takes the vector by value, so a caller's vector stays unchanged unless it is moved in.
std::vector<std::string> sorted(std::vector<std::string> values) {
    std::ranges::sort(values);
    return values;
}

std::vector<std::string> newCollectionTableNames() {
    std::vector<std::string> names;
    for (const TableDefinition& table : newCollectionLayout) {
        names.push_back(toStd(table.name));
    }
    return sorted(std::move(names));
}

std::vector<std::string> sortedTableNames(const Database& database) {
    std::vector<std::string> names;
    for (const QString& name : database.tableNames()) {
        names.push_back(toStd(name));
    }
    return sorted(std::move(names));
}

// The dump lists the engine's own schema rows ordered by name first. Then, for each table in name
// order, it lists the columns and the rows. Rows follow the order the engine returns, since the
// query has no ORDER BY.
std::vector<std::string> dumpCollection(Database& database) {
    std::vector<std::string> dump;
    // The schema as the engine keeps it: tables, indexes and triggers with their statements.
    Table schema(database,
                 {u"select type, name, tbl_name, sql from sqlite_master order by name"_s});
    schema.open();
    for (; !schema.eof(); schema.next()) {
        QStringList values;
        for (int index = 0; index < schema.fieldCount(); ++index) {
            values << schema.field(index).asString();
        }
        dump.push_back("schema: " + toStd(values.join(u" | "_s)));
    }
    for (const std::string& name : sortedTableNames(database)) {
        const QString table = QString::fromStdString(name);
        for (const std::string& column : fileColumns(database, table)) {
            dump.push_back(name + ": " + column);
        }
        Table rows(database, {u"select *from "_s + table});
        rows.open();
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList values;
            for (int index = 0; index < rows.fieldCount(); ++index) {
                values << valueText(rows.field(index));
            }
            dump.push_back(name + " row: " + toStd(values.join(u" | "_s)));
        }
    }
    return dump;
}

// Values of one named column over all rows of a statement, as text, in the order returned.
std::vector<std::string> columnValues(Database& database, const QString& statement,
                                      const QString& column) {
    std::vector<std::string> values;
    Table rows(database, {statement});
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        values.push_back(toStd(rows.field(column).asString()));
    }
    return values;
}
