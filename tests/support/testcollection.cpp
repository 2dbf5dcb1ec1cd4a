/*
 * Builds collection database files for tests. A file is created empty and opened, then a
 * CollectionBuild gives it its tables and media rows are inserted; the build and each bulk insert
 * run in one transaction. TestCollection keeps one connection open on a file in its own temporary
 * folder and sends its helpers to shared free functions. The functions that take a path do the
 * same work on a connection opened only for that call. Read-back values come as text, blob, or an
 * invalid QVariant for NULL.
 */
#include "testcollection.h"

#include "records.h"
#include "schema.h"
#include "table.h"

#include <QStringList>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace {

// The column name is spliced into the SQL text; the value and nummer are bound as parameters.
void setColumn(Database& database, int nummer, const QString& column, const QVariant& value) {
    database.execSQL(u"UPDATE haupt SET %1 = ? WHERE nummer = ?"_s.arg(column), {value, nummer});
}

// Each pass adds one sprachen row and one untertitel row with fixed values, so count 2 gives the
// medium two identical rows in each table.
void insertTracks(Database& database, int nummer, int count) {
    for (int i = 0; i < count; ++i) {
        database.execSQL(u"INSERT INTO sprachen (nummer, sprache, tonformat) VALUES (?, ?, ?)"_s,
                         {nummer, u"Deutsch"_s, u"DD 5.1"_s});
        database.execSQL(u"INSERT INTO untertitel (nummer, sprache, attribute) VALUES (?, ?, ?)"_s,
                         {nummer, u"Englisch"_s, QString()});
    }
}

// The table name and nummer are formatted into the query, and the rows are counted after the query
// is opened.
int countRowsOfMedium(Database& database, const QString& table, int nummer) {
    Table rows(database, {u"select *from %1 where nummer = %2"_s.arg(table).arg(nummer)});
    rows.open();
    return rows.recordCount();
}

}  // namespace

void buildNewCollection(Database& database) {
    createCollectionSchema(database);
}

void buildCurrentCollection(Database& database) {
    createCollectionSchema(database);
    // CollectionTables is built on the fresh schema because updateto16 needs it as an argument.
    CollectionTables tables(database);
    updateto16(database, tables);
}

void openNewCollection(Database& database, const QString& path, CollectionBuild build) {
    Database::createEmpty(path);
    database.open(path);
    // The engine syncs each statement on its own; one commit makes a collection in a moment.
    Database::Transaction transaction(database);
    build(database);
    transaction.commit();
}

void addMedia(Database& database, const std::vector<MediumValues>& media) {
    Database::Transaction transaction(database);
    for (const MediumValues& values : media) {
        QStringList columns;
        QVariantList parameters;
        // Columns and values follow the pair order of each medium, so media may list different
        // columns. For {nummer 1, titel "Matrix"} the statement is INSERT INTO haupt (nummer,
        // titel) VALUES (?, ?).
        for (const auto& [column, value] : values) {
            columns << column;
            parameters << value;
        }
        const QStringList marks(columns.size(), u"?"_s);
        database.execSQL(
            u"INSERT INTO haupt (%1) VALUES (%2)"_s.arg(columns.join(u", "_s), marks.join(u", "_s)),
            parameters);
    }
    transaction.commit();
}

TestCollection::TestCollection(const std::vector<MediumValues>& media) {
    // Members are built in declaration order, so folder exists before path() uses it. The build is
    // buildCurrentCollection by default.
    openNewCollection(database, path());
    addMedia(media);
}

TestCollection::TestCollection(CollectionBuild build) {
    openNewCollection(database, path(), build);
}

TestCollection::~TestCollection() {
    // The order of the members ensures it as well; said here, as the file goes with the folder
    // and no connection may be left on it then.
    database.close();
}

void TestCollection::addMedium(const MediumValues& values) {
    ::addMedia(database, {values});
}

void TestCollection::addMedia(const std::vector<MediumValues>& media) {
    ::addMedia(database, media);
}

void TestCollection::set(int nummer, const QString& column, const QVariant& value) {
    setColumn(database, nummer, column, value);
}

void TestCollection::addTracks(int nummer, int count) {
    insertTracks(database, nummer, count);
}

QVariant TestCollection::stored(int nummer, const QString& column) {
    // this-> is needed because the parameter named column hides the member function. The pieces of
    // singleMediumStatement are joined with spaces into one query.
    const std::vector<QVariant> values =
        this->column(singleMediumStatement(u"haupt"_s, nummer).join(u' '), column);
    // When the query does not select exactly one row, the result is a text such as "<0 Zeilen>"
    // instead of a value. A comparison then fails and shows the row count.
    return values.size() == 1 ? values.front() : QVariant(u"<%1 Zeilen>"_s.arg(values.size()));
}

std::vector<QVariant> TestCollection::column(const QString& query, const QString& name) {
    Table table(database, {query});
    table.open();
    std::vector<QVariant> values;
    for (; !table.eof(); table.next()) {
        // NULL becomes an invalid QVariant and a blob stays as bytes. Every other type goes
        // through asString, so a number such as laufzeit comes back as text like "131".
        const Field field = table.field(name);
        if (field.isNull()) {
            values.emplace_back();
        } else if (field.type() == FieldType::Blob) {
            values.emplace_back(field.asBlob());
        } else {
            values.emplace_back(field.asString());
        }
    }
    return values;
}

int TestCollection::rowCount(const QString& table) {
    Table rows(database, {u"select *from "_s + table});
    rows.open();
    return rows.recordCount();
}

int TestCollection::rowsOfMedium(const QString& table, int nummer) {
    return countRowsOfMedium(database, table, nummer);
}

void createCollection(const QString& path, const std::vector<MediumValues>& media) {
    // The Database lives only for this call, so its connection is not kept after the file is
    // written.
    Database database;
    openNewCollection(database, path);
    addMedia(database, media);
}

void setMediumField(const QString& path, int nummer, const QString& column, const QVariant& value) {
    Database database;
    database.open(path);
    setColumn(database, nummer, column, value);
}

void addTracks(const QString& path, int nummer, int count) {
    Database database;
    database.open(path);
    insertTracks(database, nummer, count);
}

int rowsOfMedium(const QString& path, const QString& table, int nummer) {
    Database database;
    database.open(path);
    return countRowsOfMedium(database, table, nummer);
}

const std::vector<MediumValues>& threeMedia() {
    // The static list is built on the first call and then shared, so callers get the same vector
    // each time and must not expect a copy.
    static const std::vector<MediumValues> media{
        {{u"nummer"_s, 1},
         {u"titel"_s, u"Matrix"_s},
         {u"regie"_s, u"Wachowski"_s},
         {u"visiblenr"_s, 3},
         {u"laufzeit"_s, u"131"_s},
         {u"verliehen"_s, u"Nein"_s},
         {u"verliehen_an"_s, u""_s}},
        {{u"nummer"_s, 2},
         {u"titel"_s, u"Alien"_s},
         {u"regie"_s, u"Scott"_s},
         {u"visiblenr"_s, 1},
         {u"laufzeit"_s, u"117"_s},
         {u"verliehen"_s, u"Ja"_s},
         {u"verliehen_an"_s, u"Anna"_s}},
        {{u"nummer"_s, 3},
         {u"titel"_s, u"Heat"_s},
         {u"regie"_s, u"Mann"_s},
         {u"visiblenr"_s, 2},
         {u"laufzeit"_s, u"170"_s},
         {u"verliehen"_s, u"Nein"_s},
         {u"verliehen_an"_s, u""_s}},
    };
    return media;
}

MediumValues listedMedium(int nummer, const QString& titel, int visiblenr,
                          const QString& laufzeit) {
    return {{u"nummer"_s, nummer},       {u"titel"_s, titel},       {u"regie"_s, u""_s},
            {u"visiblenr"_s, visiblenr}, {u"laufzeit"_s, laufzeit}, {u"verliehen"_s, u"Nein"_s},
            {u"verliehen_an"_s, u""_s}};
}

std::vector<MediumValues> numberedMedia(int count) {
    std::vector<MediumValues> media;
    for (int nummer = 1; nummer <= count; ++nummer) {
        // For count 3 this gives nummer 1 to 3, titled "Film 1" to "Film 3", each with visiblenr
        // equal to nummer and laufzeit left empty.
        media.push_back(listedMedium(nummer, u"Film %1"_s.arg(nummer), nummer));
    }
    return media;
}
