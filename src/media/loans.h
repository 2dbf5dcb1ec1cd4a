#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

class Database;
class Progress;

// What the lending dialog records for a medium.
struct Loan {
    QString borrower;
    QString date;
    QString remark;

    bool operator==(const Loan&) const = default;
};

// Marks the media as lent in their `haupt` rows, all or nothing, with progress; the texts are
// stored cut to their columns' widths, and the loan is returned as stored. Nothing when the
// user cancelled: then nothing changed.
std::optional<Loan> lendMedia(Database& database, std::span<const int> nummers, const Loan& loan,
                              Progress& progress);

// `retournieren`'s record part for the media, all or nothing, with progress: "Nein" and the
// three lending columns emptied, whether a medium was lent or not. False when the user
// cancelled: then nothing changed.
bool takeBackMedia(Database& database, std::span<const int> nummers, Progress& progress);

// A medium's title and visible number as its record holds them; empty for a missing medium.
struct MediumTitle {
    QString titel;
    QString visiblenr;
};
MediumTitle readMediumTitle(Database& database, int nummer);

// A medium marked as lent, with its loan.
struct LentMedium {
    QString titel;
    QString borrower;
    QString date;
    QString remark;
    int nummer = 0;

    bool operator==(const LentMedium&) const = default;
};

// What the lent media can be ordered by, ascending.
enum class LentOrder { Title, Borrower, Date, Remark, Nummer };

// The media marked as lent, in `order`, or as the collection holds them without one.
std::vector<LentMedium> readLentMedia(Database& database, std::optional<LentOrder> order);
