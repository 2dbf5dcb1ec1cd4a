#pragma once

#include <QString>
#include <vector>

class Table;

// The windows that show favourites; the numbers are the `formularnummer` values.
enum class FavouritesWindow { Main = 0, Add = 1, Edit = 2 };

// One row of `favoriten`.
struct Favourite {
    int nummer = 0;
    int formularnummer = 0;
    QString name;
    QString pfad;
    QString symbol;

    bool operator==(const Favourite&) const = default;
};

// What the user enters for a new or changed favourite.
struct FavouriteEntry {
    int formularnummer = 0;
    QString name;
    QString pfad;
};

// "WEBLINK" when the link starts with "http" in any case, else "PRGLINK".
QString symbolFor(const QString& pfad);

// Every favourite in the order of the table object's statement; the object is closed afterwards.
std::vector<Favourite> readFavourites(Table& favoritendb);

// The favourites of one window, in the table object's order.
std::vector<Favourite> favouritesOf(Table& favoritendb, FavouritesWindow window);

// The link of the favourite with the number, read in the table object's order; empty when it
// is gone.
QString linkOf(Table& favoritendb, int nummer);

// Appends a favourite numbered one after the last row of "select *from favoriten" (1 for none)
// and returns its number. The table object's statement is put back afterwards.
int addFavourite(Table& favoritendb, const FavouriteEntry& entry);

// Rewrites the favourite's window, name, link and symbol; nothing when it is gone.
void changeFavourite(Table& favoritendb, int nummer, const FavouriteEntry& entry);

void removeFavourite(Table& favoritendb, int nummer);
