#pragma once

#include <QString>
#include <ostream>
#include <vector>

class Database;

// What the main window keeps in the collection besides the media: its placement in table "prg"
// and the loans in the media's rows.

// The placement row of table "prg": XPos, YPos, Width, Height, FullScreen.
struct PrgRow {
    int x;
    int y;
    int width;
    int height;
    int fullscreen;

    bool operator==(const PrgRow&) const = default;
};
inline void PrintTo(const PrgRow& row, std::ostream* out) {
    *out << '(' << row.x << ", " << row.y << ", " << row.width << ", " << row.height << ", "
         << row.fullscreen << ')';
}
// The four lending columns of a medium's row.
struct StoredLoan {
    QString verliehen;
    QString borrower;
    QString date;
    QString remark;

    bool operator==(const StoredLoan&) const = default;
};
inline void PrintTo(const StoredLoan& loan, std::ostream* out) {
    *out << '(' << loan.verliehen.toStdString() << ", " << loan.borrower.toStdString() << ", "
         << loan.date.toStdString() << ", " << loan.remark.toStdString() << ')';
}
StoredLoan readStoredLoan(Database& database, int nummer);

std::vector<PrgRow> readPrgRows(const QString& collectionPath);
void replacePrgRows(const QString& collectionPath, const std::vector<PrgRow>& rows);
