#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

class Database;
class Progress;
class Table;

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
// The statement of `haupt` is put back afterwards.
struct MediumTitle {
    QString titel;
    QString visiblenr;
};
MediumTitle readMediumTitle(Table& haupt, int nummer);

// One row of the lending overview.
struct LentMedium {
    QString titel;
    QString borrower;
    QString date;
    QString remark;
    int nummer = 0;

    bool operator==(const LentMedium&) const = default;
};

// The column of `haupt` the overview sorts by for a click on one of its column captions;
// nothing for a caption the overview does not have.
std::optional<QString> overviewOrderColumn(const QString& caption);

// The lent media in ascending order of the column; `haupt` is closed meanwhile and reopened if
// it was open. `orderColumn` must come from overviewOrderColumn.
std::vector<LentMedium> readLentMedia(Table& overview, Table& haupt, const QString& orderColumn);
