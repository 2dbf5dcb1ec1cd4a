#pragma once

#include "collectiontables.h"
#include "database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <utility>
#include <vector>

// The values a test chooses for a medium's row of haupt, by column. Columns it leaves out stay
// as a new row gets them: empty (NULL).
using MediumValues = std::vector<std::pair<QString, QVariant>>;

// Gives an open, empty file its content, e.g. the tables of a collection of some release.
using CollectionBuild = void (*)(Database&);

// The tables of a new file as the program creates them, before the upgrade that runs when the
// file is first opened.
void buildNewCollection(Database& database);
// A current collection as the program makes one: the tables of a new file, then the upgrade.
void buildCurrentCollection(Database& database);

// Creates an empty file at `path`, opens `database` on it and runs `build`, in one transaction.
void openNewCollection(Database& database, const QString& path,
                       CollectionBuild build = buildCurrentCollection);

// Stores the media in haupt, in one transaction.
void addMedia(Database& database, const std::vector<MediumValues>& media);

// A collection file in a temporary folder of its own, open, with the program's table objects on
// it. The connection is closed before the folder goes.
class TestCollection {
public:
    // A current collection holding the media.
    explicit TestCollection(const std::vector<MediumValues>& media = {});
    // A collection of another layout, made by `build` on the empty file.
    explicit TestCollection(CollectionBuild build);
    ~TestCollection();
    TestCollection(const TestCollection&) = delete;
    TestCollection& operator=(const TestCollection&) = delete;

    // The collection file, "movies.mdb" in the folder.
    QString path() const { return filePath(QStringLiteral("movies.mdb")); }
    QString filePath(const QString& fileName) const { return folder.filePath(fileName); }

    void addMedium(const MediumValues& values);
    void addMedia(const std::vector<MediumValues>& media);
    // Sets one column of a medium's row.
    void set(int nummer, const QString& column, const QVariant& value);
    // Gives a medium `count` audio rows and `count` subtitle rows.
    void addTracks(int nummer, int count);

    // One column of the haupt row with this nummer; an invalid QVariant stands for NULL.
    QVariant stored(int nummer, const QString& column);
    // The values of one column of every row the query selects, in its order.
    std::vector<QVariant> column(const QString& query, const QString& name);
    int rowCount(const QString& table);
    // The number of rows of `table` ("haupt", "sprachen", "untertitel") that belong to the medium.
    int rowsOfMedium(const QString& table, int nummer);

    // Declared first, so that it goes last: the folder holds the file the connection has open.
    QTemporaryDir folder;
    Database database;
    CollectionTables tables{database};
};

// Writes a current collection file at `path` holding the media, and closes it again.
void createCollection(const QString& path, const std::vector<MediumValues>& media = {});

// For a file that a program under test has open: each call opens a connection of its own on
// the file at `path` and closes it again.
void setMediumField(const QString& path, int nummer, const QString& column, const QVariant& value);
void addTracks(const QString& path, int nummer, int count);
int rowsOfMedium(const QString& path, const QString& table, int nummer);

// A medium that is not lent, with the columns the collection list shows by default; director and
// borrower are empty texts, and so is the running time unless given.
MediumValues listedMedium(int nummer, const QString& titel, int visiblenr,
                          const QString& laufzeit = QStringLiteral(""));

// Three media whose title order differs from their number order; the second one is lent.
const std::vector<MediumValues>& threeMedia();

// Media 1 to `count` titled "Film 1" and so on, each with its key as visible number.
std::vector<MediumValues> numberedMedia(int count);
