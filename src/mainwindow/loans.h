#pragma once

#include <QString>
#include <optional>
#include <vector>

class Table;

// What the lending dialog records for a medium.
struct Loan {
    QString borrower;
    QString date;
    QString remark;

    bool operator==(const Loan&) const = default;
};

// Marks the medium as lent in its `haupt` row; the texts are stored cut to their columns'
// widths, and the loan is returned as stored. The statement of `haupt` is put back afterwards.
Loan lendMedium(Table& haupt, int nummer, const Loan& loan);

// `retournieren`'s record part: "Nein" and the three lending columns emptied, whether the
// medium was lent or not. The statement of `haupt` is put back afterwards.
void takeBackMedium(Table& haupt, int nummer);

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
