/*
 * Builds and edits collection files for the main-window tests and reads their state back.
 * createCollection makes a file with the current schema and the given media. The helpers after it
 * each open their own connection on a path, then change or count rows with SQL. threeMedia and
 * numberedMedia supply the media, settingsInFile gives settings stored in an INI file, and
 * fileBytes and writeFileBytes compare or replace whole files byte for byte.
 */
#include "testcollection.h"

#include "collectiontables.h"
#include "database.h"
#include "schema.h"
#include "table.h"

#include <QFile>
#include <QSettings>

void createCollection(const QString& path, const std::vector<TestMedium>& media) {
    // The empty file must exist before it can be opened. The schema is created and updateto16 then
    // runs on it, in that order, before any medium is added.
    Database::createEmpty(path);
    Database database;
    database.open(path);
    CollectionTables tables(database);
    createCollectionSchema(database);
    updateto16(database, tables);
    Table haupt(database, {QStringLiteral("select *from haupt")});
    haupt.open();
    // One commit for all media: collections of some hundred media are made in a moment.
    Database::Transaction transaction(database);
    for (const TestMedium& medium : media) {
        // Columns that a TestMedium doesn't carry keep the value the table gives a new row.
        haupt.append();
        haupt.field(QStringLiteral("nummer")).setInteger(medium.nummer);
        haupt.field(QStringLiteral("titel")).setString(medium.titel);
        haupt.field(QStringLiteral("regie")).setString(medium.regie);
        haupt.field(QStringLiteral("visiblenr")).setInteger(medium.visiblenr);
        haupt.field(QStringLiteral("laufzeit")).setString(medium.laufzeit);
        haupt.field(QStringLiteral("verliehen")).setString(medium.verliehen);
        haupt.field(QStringLiteral("verliehen_an")).setString(medium.verliehenAn);
        haupt.post();
    }
    transaction.commit();
    haupt.close();
}

void setMediumField(const QString& collectionPath, int nummer, const QString& column,
                    const QVariant& value) {
    Database database;
    database.open(collectionPath);
    // The column name is put into the statement text, while the value and nummer are bound to the
    // placeholders.
    database.execSQL(QStringLiteral("update haupt set %1 = ? where nummer = ?").arg(column),
                     {value, nummer});
}

void addTracks(const QString& collectionPath, int nummer, int count) {
    Database database;
    database.open(collectionPath);
    // Each pass adds one sprachen row and one untertitel row, so count 2 gives the medium two rows
    // in each table; count 0 adds nothing.
    for (int i = 0; i < count; ++i) {
        database.execSQL(
            QStringLiteral("insert into sprachen (nummer, sprache, tonformat) values (?, ?, ?)"),
            {nummer, QStringLiteral("Deutsch"), QStringLiteral("DD 5.1")});
        database.execSQL(
            QStringLiteral("insert into untertitel (nummer, sprache, attribute) values (?, ?, ?)"),
            {nummer, QStringLiteral("Englisch"), QString()});
    }
}

int rowsOfMedium(const QString& collectionPath, const QString& table, int nummer) {
    Database database;
    database.open(collectionPath);
    Table rows(database,
               {QStringLiteral("select *from %1 where nummer = %2").arg(table).arg(nummer)});
    rows.open();
    // The number of rows in the named table that belong to the medium.
    return rows.recordCount();
}

const std::vector<TestMedium>& threeMedia() {
    // Built once and returned by reference, so an index such as [1] for Alien means the same
    // medium in every test. nummer and visiblenr run in different orders: by visiblenr the list
    // reads Alien, Heat, Matrix. Only Alien is lent.
    static const std::vector<TestMedium> media{
        {1, QStringLiteral("Matrix"), QStringLiteral("Wachowski"), 3, QStringLiteral("131"),
         QStringLiteral("Nein"), QString()},
        {2, QStringLiteral("Alien"), QStringLiteral("Scott"), 1, QStringLiteral("117"),
         QStringLiteral("Ja"), QStringLiteral("Anna")},
        {3, QStringLiteral("Heat"), QStringLiteral("Mann"), 2, QStringLiteral("170"),
         QStringLiteral("Nein"), QString()},
    };
    return media;
}

std::vector<TestMedium> numberedMedia(int count) {
    std::vector<TestMedium> media;
    // nummer and visiblenr both run from 1 to count, and the titles are "Film 1", "Film 2" and so
    // on; a count of 0 or less gives no media.
    for (int nummer = 1; nummer <= count; ++nummer) {
        TestMedium medium;
        medium.nummer = nummer;
        medium.titel = QStringLiteral("Film %1").arg(nummer);
        medium.visiblenr = nummer;
        media.push_back(medium);
    }
    return media;
}

std::unique_ptr<Settings> settingsInFile(const QString& path) {
    return std::make_unique<Settings>(std::make_unique<QSettings>(path, QSettings::IniFormat));
}

// Uses the caller's open connection and reads the loan columns from the row the table stands on
// after open.
StoredLoan readStoredLoan(Database& database, int nummer) {
    Table medium(database, {QStringLiteral("select *from haupt where nummer = %1").arg(nummer)});
    medium.open();
    return {medium.field(QStringLiteral("verliehen")).asString(),
            medium.field(QStringLiteral("verliehen_an")).asString(),
            medium.field(QStringLiteral("verliehen_datum")).asString(),
            medium.field(QStringLiteral("verliehen_kommentar")).asString()};
}

std::vector<PrgRow> readPrgRows(const QString& collectionPath) {
    Database database;
    database.open(collectionPath);
    Table prg(database, {QStringLiteral("select *from prg")});
    prg.open();
    std::vector<PrgRow> rows;
    // Collects every row of prg in the order the table returns them.
    for (prg.first(); !prg.eof(); prg.next()) {
        rows.push_back({prg.field(QStringLiteral("XPos")).asInteger(),
                        prg.field(QStringLiteral("YPos")).asInteger(),
                        prg.field(QStringLiteral("Width")).asInteger(),
                        prg.field(QStringLiteral("Height")).asInteger(),
                        prg.field(QStringLiteral("FullScreen")).asInteger()});
    }
    return rows;
}

void replacePrgRows(const QString& collectionPath, const std::vector<PrgRow>& rows) {
    Database database;
    database.open(collectionPath);
    // Empties prg first, so afterwards the file holds exactly the given placement rows.
    database.execSQL(QStringLiteral("delete from prg"));
    for (const PrgRow& row : rows) {
        database.execSQL(QStringLiteral("insert into prg (XPos, YPos, Width, Height, FullScreen, "
                                        "Form2X, Form2Y, Form3X, Form3Y, Form4X, Form4Y) "
                                        "values (?, ?, ?, ?, ?, -1, -1, -1, -1, -1, -1)"),
                         {row.x, row.y, row.width, row.height, row.fullscreen});
    }
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that can't be opened reads as an empty array, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly replaces the file's whole content. If the file can't be opened, nothing is written
    // and nothing is reported.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}
