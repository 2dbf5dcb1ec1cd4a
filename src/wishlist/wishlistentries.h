#pragma once

#include <QString>
#include <optional>
#include <vector>

class Table;

// What the user enters for a film on the wish list; the number is the list's business.
struct WishListValues {
    QString titel;
    QString releasedatum;
    double preis = 0;
    QString kauflink;
    QString internetlink;

    bool operator==(const WishListValues&) const = default;
};

// One row of the table `wunschliste`.
struct WishListEntry {
    int nummer = 0;
    WishListValues values;

    bool operator==(const WishListEntry&) const = default;
};

// The column the list is ordered by for a click on one of its captions ("Titel", "Release",
// "Preis"); nothing for a caption the list does not sort by.
std::optional<QString> wishListOrderColumn(const QString& caption);

// Every entry in ascending order of the column, which must come from wishListOrderColumn or be
// "releasedatum". The table is closed afterwards.
std::vector<WishListEntry> readWishList(Table& wunschliste, const QString& orderColumn);

// Appends an entry numbered one above the last number (1 for an empty list) and returns it as
// stored. The table is closed afterwards.
WishListEntry addWishListEntry(Table& wunschliste, const WishListValues& values);

// Gives the entry of that number the values; its number stays. A missing entry changes nothing.
void changeWishListEntry(Table& wunschliste, int nummer, const WishListValues& values);

// Deletes the entry of that number; one that is gone already deletes nothing.
void removeWishListEntry(Table& wunschliste, int nummer);
