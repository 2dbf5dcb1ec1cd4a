/*
 * Reads and writes rows of `favoriten` through a shared Table object. Each read opens the object,
 * walks it from first row to eof and closes it. Callers then filter the resulting vector by window
 * or number. Each write swaps in its own statement with a StatementHandover for the call, then
 * opens, edits or appends, posts and closes. The symbol column is always derived from the link,
 * never taken from the user.
 */
#include "favourites.h"

#include "collectiontables.h"

namespace {

const QString kAllFavourites = QStringLiteral("select *from favoriten");

QStringList singleFavouriteStatement(int nummer) {
    // For nummer 7 this gives "select *from favoriten where nummer = 7".
    return {kAllFavourites + QStringLiteral(" where nummer = ") + QString::number(nummer)};
}

Favourite currentFavourite(Table& table) {
    // A window number that is no whole number belongs to no window.
    bool isNumber = false;
    // An empty or non-numeric `formularnummer` gives -1, which matches no FavouritesWindow value.
    const int window = table.field(QStringLiteral("formularnummer")).asString().toInt(&isNumber);
    return {table.field(QStringLiteral("nummer")).asInteger(), isNumber ? window : -1,
            table.field(QStringLiteral("name")).asString(),
            table.field(QStringLiteral("pfad")).asString(),
            table.field(QStringLiteral("symbol")).asString()};
}

void writeEntry(Table& table, const FavouriteEntry& entry) {
    table.field(QStringLiteral("formularnummer")).setString(QString::number(entry.formularnummer));
    table.field(QStringLiteral("name")).setString(entry.name);
    table.field(QStringLiteral("pfad")).setString(entry.pfad);
    // The symbol follows the link, so changing a link from a file to a web address also changes
    // how it opens.
    table.field(QStringLiteral("symbol")).setString(symbolFor(entry.pfad));
}

}  // namespace

QString symbolFor(const QString& pfad) {
    return pfad.left(4).toUpper() == QLatin1String("HTTP") ? QStringLiteral("WEBLINK")
                                                           : QStringLiteral("PRGLINK");
}

std::vector<Favourite> readFavourites(Table& favoritendb) {
    std::vector<Favourite> favourites;
    favoritendb.open();
    // A table with no rows is at eof right after `first`, so the result is empty.
    for (favoritendb.first(); !favoritendb.eof(); favoritendb.next()) {
        favourites.push_back(currentFavourite(favoritendb));
    }
    favoritendb.close();
    return favourites;
}

std::vector<Favourite> favouritesOf(Table& favoritendb, FavouritesWindow window) {
    std::vector<Favourite> shown;
    // The vector is a temporary, so its elements can be moved out.
    for (Favourite& favourite : readFavourites(favoritendb)) {
        if (favourite.formularnummer == static_cast<int>(window)) {
            shown.push_back(std::move(favourite));
        }
    }
    return shown;
}

QString linkOf(Table& favoritendb, int nummer) {
    // A linear scan over every row; with duplicate numbers, the first in statement order wins.
    for (const Favourite& favourite : readFavourites(favoritendb)) {
        if (favourite.nummer == nummer) {
            return favourite.pfad;
        }
    }
    return {};
}

int addFavourite(Table& favoritendb, const FavouriteEntry& entry) {
    const StatementHandover handover(favoritendb, {kAllFavourites});
    favoritendb.open();
    // The number is one more than the last row in the statement's order. A last row with number 12
    // gives 13, and an empty table gives 1.
    int nummer = 1;
    if (favoritendb.recordCount() > 0) {
        favoritendb.last();
        nummer = favoritendb.field(QStringLiteral("nummer")).asInteger() + 1;
    }
    favoritendb.append();
    writeEntry(favoritendb, entry);
    favoritendb.field(QStringLiteral("nummer")).setInteger(nummer);
    // The new number is set after `writeEntry` and before `post`, so the row is stored complete.
    favoritendb.post();
    favoritendb.close();
    return nummer;
}

void changeFavourite(Table& favoritendb, int nummer, const FavouriteEntry& entry) {
    const StatementHandover handover(favoritendb, singleFavouriteStatement(nummer));
    favoritendb.open();
    // Eof right after opening means the statement matched no row, so nothing is written.
    if (!favoritendb.eof()) {
        favoritendb.edit();
        writeEntry(favoritendb, entry);
        favoritendb.post();
    }
    favoritendb.close();
}

void removeFavourite(Table& favoritendb, int nummer) {
    const StatementHandover handover(favoritendb, singleFavouriteStatement(nummer));
    favoritendb.open();
    // A missing row is skipped without error, so removing the same number twice is harmless.
    if (!favoritendb.eof()) {
        favoritendb.deleteRecord();
    }
    favoritendb.close();
}
