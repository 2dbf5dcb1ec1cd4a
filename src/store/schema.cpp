/*
 * Creates the tables of a new collection file from its layout definitions and upgrades older files
 * in place. A table is built in two steps: a CREATE TABLE naming only the table, then one ALTER
 * TABLE ADD COLUMN per column, all passed as Jet SQL to Database::execSQL. updateto16 first looks
 * at haupt through its Table object and notes which columns are missing. Only then does it add or
 * retype columns and convert data, in a fixed order and inside one transaction. Record-by-record
 * changes use Table's edit/post cycle, and the guard classes close the table objects and restore
 * haupt's statement even when a step throws.
 */
#include "schema.h"

#include "collectionlayout.h"
#include "records.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString addColumnStatement(QLatin1StringView table, const ColumnDefinition& column) {
    // Example: table "haupt" and column "fsk" give "ALTER TABLE haupt ADD COLUMN fsk " followed by
    // the column's jetType. The names go in unquoted.
    return u"ALTER TABLE "_s + table + u" ADD COLUMN "_s + column.name + u' ' + column.jetType;
}

void createEmptyTable(Database& database, const TableDefinition& table) {
    // The table is created without columns; createTable and createCollectionSchema add them
    // afterwards with addColumns.
    database.execSQL(u"CREATE TABLE "_s + table.name);
}

void addColumns(Database& database, const TableDefinition& table) {
    for (const ColumnDefinition& column : table.columns) {
        database.execSQL(addColumnStatement(table.name, column));
    }
}

void createTable(Database& database, const TableDefinition& table) {
    createEmptyTable(database, table);
    addColumns(database, table);
}

const ColumnDefinition& hauptColumn(QLatin1StringView name) {
    // The lookup compares names exactly, with case. The names passed in are expected to be in
    // hauptColumns, and Q_ASSERT checks this only in builds that keep assertions.
    const auto* found = std::ranges::find(hauptColumns, name, &ColumnDefinition::name);
    Q_ASSERT(found != std::end(hauptColumns));
    return *found;
}

void addHauptColumns(Database& database, std::initializer_list<QLatin1StringView> names) {
    for (const QLatin1StringView name : names) {
        database.execSQL(addColumnStatement(hauptLayout.name, hauptColumn(name)));
    }
}

void alterHauptColumn(Database& database, QLatin1StringView name) {
    const ColumnDefinition& column = hauptColumn(name);
    // Retypes the column to the type the current layout gives it.
    database.execSQL(u"ALTER TABLE haupt ALTER COLUMN "_s + column.name + u' ' + column.jetType);
}

bool hasTextType(const Database& database, QLatin1StringView column) {
    // Looks at the columns the file actually has, ignoring case. A column that is absent counts as
    // not text.
    const auto columns = database.columns(hauptLayout.name);
    const auto found = std::ranges::find_if(columns, [column](const ColumnInfo& info) {
        return info.name.compare(column, Qt::CaseInsensitive) == 0;
    });
    return found != columns.end() && found->type.type == FieldType::Text;
}

// Opens a table object with a statement and closes it when the scope ends, also after an
// error, so that no half-read recordset is left open while the next statement alters its table.
class OpenedTable {
public:
    OpenedTable(Table& table, QStringList statement) : table_(table) {
        table_.setSql(std::move(statement));
        // setSql comes before open(), so the table opens with this statement. open() returns at
        // once on a table that is already open, and the callers close it with an earlier guard
        // before reusing it.
        table_.open();
    }
    ~OpenedTable() { table_.close(); }
    OpenedTable(const OpenedTable&) = delete;
    OpenedTable& operator=(const OpenedTable&) = delete;

private:
    Table& table_;
};

// Keeps the statement haupt had before the upgrade and puts it back at the end, haupt closed.
class HauptStatementKeeper {
public:
    // The statement is copied before haupt is closed, so the destructor can put it back unchanged.
    explicit HauptStatementKeeper(Table& haupt) : haupt_(haupt), saved_(haupt.sql()) {
        haupt_.close();
    }
    ~HauptStatementKeeper() {
        // Closes before restoring, so haupt ends closed whatever statement the upgrade steps left
        // on it.
        haupt_.close();
        haupt_.setSql(saved_);
    }
    HauptStatementKeeper(const HauptStatementKeeper&) = delete;
    HauptStatementKeeper& operator=(const HauptStatementKeeper&) = delete;

private:
    Table& haupt_;
    QStringList saved_;
};

template <typename Change>
void changeEveryRecord(Table& table, Change change) {
    // Each record is posted before next(); next() would post a pending edit as well, but the
    // explicit post keeps each change tied to its record.
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        change(table);
        table.post();
    }
}

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // Examples: "12" gives 12, while "DVD-5" and "" give nothing.
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

constexpr std::array legacyMediaTypes{"DVD-5",    "DVD-9",     "DVD-10",     "DVD-18",
                                      "Video-CD", "SVideo-CD", "DivX-Video", "VHS"};
constexpr std::array legacyMasterings{"Original-DVD", "Kopie (1:1)", "Kopie (reauthored)",
                                      "Eigene Aufnahme"};

// The text an old release's numeric code stands for; nothing for texts and unknown codes.
template <std::size_t Count>
std::optional<QString> legacyText(const std::array<const char*, Count>& texts,
                                  const QString& stored) {
    const std::optional<int> code = wholeNumber(stored);
    // Example: "1" reads as "DVD-9". "8" is past the eight media types, and "-1" is below them, so
    // both give nothing and the stored text stays.
    if (!code || *code < 0 || *code >= static_cast<int>(Count)) {
        return std::nullopt;
    }
    return QString::fromLatin1(texts[static_cast<std::size_t>(*code)]);
}

// Old releases stored media type and mastering as numbers. The first record tells whether
// this file is one of them.
void convertLegacyCodes(Table& haupt) {
    haupt.first();
    // The first record decides for the whole table. An empty haupt, or one whose first dvdtyp is
    // not a whole number, counts as already converted and no record is touched.
    if (haupt.eof() || !wholeNumber(haupt.field(u"dvdtyp"_s).asString())) {
        return;
    }
    // The loop starts from the first record, where the check above left the cursor.
    for (; !haupt.eof(); haupt.next()) {
        const auto mediaType = legacyText(legacyMediaTypes, haupt.field(u"dvdtyp"_s).asString());
        const auto mastering = legacyText(legacyMasterings, haupt.field(u"mastering"_s).asString());
        // A record is only edited when at least one of the two columns maps to a text.
        if (!mediaType && !mastering) {
            continue;
        }
        haupt.edit();
        if (mediaType) {
            haupt.field(u"dvdtyp"_s).setString(*mediaType);
        }
        if (mastering) {
            haupt.field(u"mastering"_s).setString(*mastering);
        }
        haupt.post();
    }
}

// Loans used to live in the table verleih; now each medium carries its own.
void moveLegacyLoans(Database& database, CollectionTables& tables) {
    // The loan columns are added before haupt is opened here, so the fields exist when the records
    // are read.
    addHauptColumns(database, {"verliehen"_L1, "verliehen_an"_L1, "verliehen_datum"_L1,
                               "verliehen_kommentar"_L1});
    Table& loans = tables.temp_verleih;
    Table& haupt = tables.haupt;
    // verleih stays open for the whole function, ordered by nummer, and its guard closes it on
    // return or on an error.
    const OpenedTable openLoans(loans, {u"select *from verleih order by nummer"_s});
    {
        // Every medium is first marked "Nein", so only media with a loan row end as "Ja". The
        // block closes haupt before it is reopened for each loan.
        const OpenedTable allMedia(haupt, {u"select *from haupt order by nummer"_s});
        changeEveryRecord(haupt,
                          [](Table& medium) { medium.field(u"verliehen"_s).setString(u"Nein"_s); });
    }
    for (loans.first(); !loans.eof(); loans.next()) {
        // haupt is reopened on the single medium of each loan, and the guard closes it at the end
        // of each pass. Two loans for the same nummer leave the later one's details.
        const OpenedTable medium(
            haupt, singleMediumStatement(u"haupt"_s, loans.field(u"nummer"_s).asInteger()));
        // A loan of a medium deleted since has nobody to go to.
        if (haupt.eof()) {
            continue;
        }
        haupt.edit();
        haupt.field(u"verliehen"_s).setString(u"Ja"_s);
        // The old loan columns map to the new ones: verliehen_an to verliehen_an, verleihdatum to
        // verliehen_datum, bemerkungen to verliehen_kommentar.
        haupt.field(u"verliehen_an"_s).setString(loans.field(u"verliehen_an"_s).asString());
        haupt.field(u"verliehen_datum"_s).setString(loans.field(u"verleihdatum"_s).asString());
        haupt.field(u"verliehen_kommentar"_s).setString(loans.field(u"bemerkungen"_s).asString());
        haupt.post();
    }
}

// Files from before visible numbers existed: every medium shows its internal key.
void numberMediaByKey(Table& haupt) {
    const OpenedTable allMedia(haupt, {u"select *from haupt order by nummer"_s});
    changeEveryRecord(haupt, [](Table& medium) {
        // Example: the medium with nummer 17 gets visiblenr 17 and medienanzahl 1.
        medium.field(u"visiblenr"_s).setInteger(medium.field(u"nummer"_s).asInteger());
        medium.field(u"medienanzahl"_s).setInteger(1);
    });
}

void fillGenrePresets(Database& database) {
    // The table is created first, then each preset is inserted as a bound parameter, in the order
    // genrePresets() gives.
    createTable(database, genresLayout);
    for (const QString& preset : genrePresets()) {
        database.execSQL(u"INSERT INTO genres (genre_name) VALUES (?)"_s, {preset});
    }
}

// The oldest layout kept its text columns narrower; the widening goes through dao's own
// four-line statement, whose lines 3 and 4 name the column and its type.
void widenOldTextColumns(Table& dao) {
    for (const QLatin1StringView name :
         {"titel"_L1, "regie"_L1, "musik"_L1, "laufzeit"_L1, "datum"_L1, "genre"_L1, "fsk"_L1,
          "produzent"_L1, "buch"_L1, "visuelle_effekte"_L1, "kostueme"_L1}) {
        const ColumnDefinition& column = hauptColumn(name);
        // Index 2 and 3 are the third and fourth lines of dao's statement, so dao must hold at
        // least four lines. The statement is changed in place, and dao keeps the last column's
        // name and type after the loop.
        dao.sql()[2] = column.name;
        dao.sql()[3] = column.jetType;
        // Runs dao's statement with dao's own parameters through Database::execSQL.
        dao.executeSQL();
    }
}

}  // namespace

void createCollectionSchema(Database& database) {
    // All tables are created empty before any columns are added.
    for (const TableDefinition& table : newCollectionLayout) {
        createEmptyTable(database, table);
    }
    for (const TableDefinition& table : newCollectionLayout) {
        addColumns(database, table);
        // A table's initial row is inserted only after all of that table's columns exist.
        if (!table.initialRow.isEmpty()) {
            database.execSQL(table.initialRow);
        }
    }
}

void updateto16(Database& database, CollectionTables& tables) {
    // One transaction for every step: a step that fails takes the earlier ones back with it, so
    // that the next run finds the file as it was instead of half upgraded.
    Database::Transaction upgrade(database);
    // The table names are read before anything is created, so the checks below describe the file
    // as it was found.
    const QStringList tableNames = database.tableNames();
    const bool hasWishList = tableNames.contains(u"wunschliste"_s);
    const bool hasGenres = tableNames.contains(u"genres"_s);

    // Declared after the transaction, the keeper is destroyed first: haupt is closed and its
    // statement restored before the transaction object ends.
    const HauptStatementKeeper keeper(tables.haupt);
    std::vector<QLatin1StringView> missing;
    bool visiblenrIsText = false;
    {
        Table& haupt = tables.haupt;
        // Every missing column is noted in this one pass, before any column is added, so the
        // decisions below use the file as found. The block closes haupt before the ALTER
        // statements run.
        const OpenedTable allMedia(haupt, {u"select *from haupt"_s});
        for (const QLatin1StringView column :
             {"fsk"_L1, "cover_thumb"_L1, "wertung"_L1, "verliehen"_L1, "originaltitel"_L1,
              "visiblenr"_L1, "uploaddone"_L1}) {
            if (!haupt.hasField(column)) {
                missing.push_back(column);
            }
        }
        // A visiblenr kept as text marks an older layout, which is retyped and renumbered further
        // down.
        visiblenrIsText =
            haupt.hasField(u"visiblenr"_s) && haupt.field(u"visiblenr"_s).type() == FieldType::Text;
        convertLegacyCodes(haupt);
    }
    const auto lacks = [&missing](QLatin1StringView column) {
        return std::ranges::find(missing, column) != missing.end();
    };

    // Each of these columns is added on its own, and only when it is missing.
    for (const QLatin1StringView column :
         {"fsk"_L1, "cover_thumb"_L1, "wertung"_L1, "uploaddone"_L1}) {
        if (lacks(column)) {
            addHauptColumns(database, {column});
        }
    }
    // A missing verliehen column means loans still sit in verleih; moveLegacyLoans adds the loan
    // columns and copies the loans over.
    if (lacks("verliehen"_L1)) {
        moveLegacyLoans(database, tables);
    }
    // A missing originaltitel brings the whole group of six columns. Otherwise only kommentar and
    // dvdextras are retyped, and only while kommentar is still text.
    if (lacks("originaltitel"_L1)) {
        addHauptColumns(database, {"originaltitel"_L1, "ean"_L1, "kommentar"_L1, "region"_L1,
                                   "dvdextras"_L1, "preis"_L1});
    } else if (hasTextType(database, "kommentar"_L1)) {
        alterHauptColumn(database, "kommentar"_L1);
        alterHauptColumn(database, "dvdextras"_L1);
    }
    if (!hasWishList) {
        createTable(database, wunschlisteLayout);
    }
    if (!hasGenres) {
        fillGenrePresets(database);
    }
    // Both visiblenr branches retype darsteller, add the entry-date and count columns, and number
    // each medium by its key. The second branch also adds visiblenr itself.
    if (visiblenrIsText) {
        alterHauptColumn(database, "visiblenr"_L1);
        alterHauptColumn(database, "darsteller"_L1);
        addHauptColumns(database, {"eingabedatum"_L1, "medienanzahl"_L1});
        numberMediaByKey(tables.haupt);
    }
    if (lacks("visiblenr"_L1)) {
        alterHauptColumn(database, "darsteller"_L1);
        addHauptColumns(database, {"visiblenr"_L1, "eingabedatum"_L1, "medienanzahl"_L1});
        numberMediaByKey(tables.haupt);
    }
    // Also reaches files whose visiblenr was already current but whose darsteller is still text.
    if (hasTextType(database, "darsteller"_L1)) {
        alterHauptColumn(database, "darsteller"_L1);
    }
    // Files without cover_thumb have the oldest layout, whose text columns are narrower.
    if (lacks("cover_thumb"_L1)) {
        widenOldTextColumns(tables.dao);
    }
    // Nothing is committed unless every step above returned.
    upgrade.commit();
}

const QStringList& genrePresets() {
    // A function-local static, built on the first call and shared by every later one.
    static const QStringList presets{u"Abenteuer"_s,
                                     u"Action"_s,
                                     u"Actionkomödie"_s,
                                     u"Actionthriller"_s,
                                     u"Anime"_s,
                                     u"Comedy"_s,
                                     u"Doku"_s,
                                     u"Drama"_s,
                                     u"Epos"_s,
                                     u"Erotik"_s,
                                     u"Familie"_s,
                                     u"Fantasy"_s,
                                     u"Fantasyepos"_s,
                                     u"Fantasykomödie"_s,
                                     u"Historienfilm"_s,
                                     u"Historiedrama"_s,
                                     u"Horror"_s,
                                     u"Horrorkomödie"_s,
                                     u"Klassiker"_s,
                                     u"Komödie"_s,
                                     u"Krieg"_s,
                                     u"Liebe"_s,
                                     u"Liebesdrama"_s,
                                     u"Liebeskomödie"_s,
                                     u"Martial Arts"_s,
                                     u"Musical"_s,
                                     u"Musik"_s,
                                     u"Parodie"_s,
                                     u"Romantik"_s,
                                     u"Science Fiction"_s,
                                     u"Serie"_s,
                                     u"Sport"_s,
                                     u"Thriller"_s,
                                     u"Tragikkomödie"_s,
                                     u"TV"_s,
                                     u"Western"_s,
                                     u"Westernkomödie"_s,
                                     u"Westernparodie"_s,
                                     u"Zeichentrick"_s};
    return presets;
}
