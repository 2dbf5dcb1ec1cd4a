/*
 * Reads and replaces the state that the main window keeps in a collection file, so tests can set
 * it up before a start and check it afterwards. Loans are read through a connection the caller
 * already has open. The placement rows of table prg are read and replaced through a connection
 * that each function opens on the path.
 */
#include "storedstate.h"

#include "database.h"
#include "table.h"

StoredLoan readStoredLoan(Database& database, int nummer) {
    Table medium(database, {QStringLiteral("select *from haupt where nummer = %1").arg(nummer)});
    medium.open();
    // The four fields are read from the row the table stands on after open.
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
    // All placement rows are deleted first, so the table ends up holding exactly the given rows.
    // The Form columns are filled with -1.
    database.execSQL(QStringLiteral("delete from prg"));
    for (const PrgRow& row : rows) {
        database.execSQL(QStringLiteral("insert into prg (XPos, YPos, Width, Height, FullScreen, "
                                        "Form2X, Form2Y, Form3X, Form3Y, Form4X, Form4Y) "
                                        "values (?, ?, ?, ?, ?, -1, -1, -1, -1, -1, -1)"),
                         {row.x, row.y, row.width, row.height, row.fullscreen});
    }
}
