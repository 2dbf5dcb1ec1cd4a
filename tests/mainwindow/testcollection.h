#pragma once

#include "settings.h"

class Database;

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <ostream>
#include <vector>

// A medium of a test collection; the fields the main window reads.
struct TestMedium {
    int nummer = 0;
    QString titel;
    QString regie;
    int visiblenr = 0;
    QString laufzeit;
    QString verliehen = QStringLiteral("Nein");
    QString verliehenAn;
};

// Writes a current collection file holding the media.
void createCollection(const QString& path, const std::vector<TestMedium>& media = {});

// Sets one column of a medium's row; `column` is a column name of the test's own.
void setMediumField(const QString& collectionPath, int nummer, const QString& column,
                    const QVariant& value);

// Gives a medium `count` audio rows and `count` subtitle rows.
void addTracks(const QString& collectionPath, int nummer, int count);

// The number of rows of `table` ("haupt", "sprachen", "untertitel") that belong to the medium.
int rowsOfMedium(const QString& collectionPath, const QString& table, int nummer);

// Three media whose title order differs from their number order.
const std::vector<TestMedium>& threeMedia();

// Media 1 to `count` titled "Film 1" and so on, each with its key as visible number.
std::vector<TestMedium> numberedMedia(int count);

// Settings kept in their own file instead of the user's.
std::unique_ptr<Settings> settingsInFile(const QString& path);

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

QByteArray fileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);
