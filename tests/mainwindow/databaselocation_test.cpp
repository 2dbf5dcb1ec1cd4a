/*
 * Tests how the collection file is found and opened. resolveDatabasePath prefers an "opendb="
 * first argument, then the registered path, then movies.mdb in the program folder, and returns no
 * location when none of them exists. fromCommandLine marks a run started with that argument.
 * openCollection is given existing but damaged files and must throw a DbError with a fixed
 * message, leave the connection closed and leave the file's bytes unchanged.
 */
#include "databaselocation.h"
#include "collectionfile.h"
#include "database.h"
#include "dberror.h"
#include "testcollection.h"
#include "testfiles.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

class ResolveDatabasePath : public testing::Test {
protected:
    // Each test gets a fresh temporary folder with a program subfolder and two one-byte files.
    // Resolution only needs the files to exist. The default file is placed only by the tests that
    // need it.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir(QStringLiteral("programm"));
        writeFileBytes(registered, "x");
        writeFileBytes(other, "x");
    }

    void placeDefaultFile() { writeFileBytes(defaultFile, "x"); }

    QTemporaryDir folder;
    const QString programFolder = folder.filePath(QStringLiteral("programm"));
    const QString defaultFile = folder.filePath(QStringLiteral("programm/movies.mdb"));
    const QString registered = folder.filePath(QStringLiteral("sammlung.mdb"));
    const QString other = folder.filePath(QStringLiteral("andere.mdb"));
    const QString missing = folder.filePath(QStringLiteral("fehlt.mdb"));
};

TEST_F(ResolveDatabasePath, UsesTheRegisteredFile) {
    placeDefaultFile();
    const auto location = resolveDatabasePath(registered, {}, programFolder);
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(location->path, registered);
    EXPECT_FALSE(location->fromCommandLine);
}

TEST_F(ResolveDatabasePath, CommandLineFileWinsAndIsMarked) {
    const auto location =
        resolveDatabasePath(registered, {QStringLiteral("opendb=") + other}, programFolder);
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(location->path, other);
    EXPECT_TRUE(location->fromCommandLine);
}

// The opendb argument counts only in first place; after "-x" it is ignored and the registered file
// is used.
TEST_F(ResolveDatabasePath, OnlyTheFirstArgumentCounts) {
    const auto location = resolveDatabasePath(
        registered, {QStringLiteral("-x"), QStringLiteral("opendb=") + other}, programFolder);
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(location->path, registered);
    EXPECT_FALSE(location->fromCommandLine);
}

TEST_F(ResolveDatabasePath, MissingFilesFallBackToTheProgramFolder) {
    placeDefaultFile();
    // A missing registered file, an empty setting, a setting naming a folder and a missing
    // command-line file all end at movies.mdb in the program folder.
    for (const auto& [name, setting, arguments] :
         {std::tuple{"missing registered file", missing, QStringList{}},
          std::tuple{"nothing registered", QString(), QStringList{}},
          std::tuple{"registered folder", folder.path(), QStringList{}},
          std::tuple{"missing command line file", registered,
                     QStringList{QStringLiteral("opendb=") + missing}}}) {
        SCOPED_TRACE(name);
        const auto location = resolveDatabasePath(setting, arguments, programFolder);
        ASSERT_TRUE(location.has_value());
        EXPECT_EQ(location->path, defaultFile);
    }
}

// Even after the fallback, a run started with opendb keeps fromCommandLine set.
TEST_F(ResolveDatabasePath, CommandLineRunStaysUnregisteredAfterTheFallback) {
    placeDefaultFile();
    const auto location =
        resolveDatabasePath(registered, {QStringLiteral("opendb=") + missing}, programFolder);
    ASSERT_TRUE(location.has_value());
    EXPECT_TRUE(location->fromCommandLine);
}

// Without the default file, neither a missing setting nor a missing command-line file gives a
// location.
TEST_F(ResolveDatabasePath, NoFileAnywhereIsNoLocation) {
    EXPECT_FALSE(resolveDatabasePath(missing, {}, programFolder).has_value());
    EXPECT_FALSE(
        resolveDatabasePath(QString(), {QStringLiteral("opendb=") + missing}, programFolder)
            .has_value());
}

// Files that exist but hold no usable collection.
struct DamagedFile {
    const char* name;
    // make builds the file's bytes and may use the scratch folder for intermediate files.
    // engineText is the part of the engine's error that the message must contain.
    QByteArray (*make)(const QString& scratchFolder);
    const char* engineText;
};

// Writes a real three-medium collection and returns its bytes, for cases that start from a valid
// file.
QByteArray validCollection(const QString& scratchFolder) {
    const QString path = scratchFolder + QStringLiteral("/valid.mdb");
    createCollection(path, threeMedia());
    return fileBytes(path);
}

const DamagedFile damagedFiles[] = {
    {"RandomBytes",
     [](const QString&) {
         QByteArray bytes;
         // The byte pattern is deterministic, so the case is the same on every run.
         for (int i = 0; i < 8192; ++i) {
             bytes.append(static_cast<char>((i * 7919 + 13) % 251));
         }
         return bytes;
     },
     "file is not a database"},
    {"TextFile",
     [](const QString&) {
         return QByteArray("Titel;Regie\nAlien;Scott\nHeat;Mann\n").repeated(40);
     },
     "file is not a database"},
    {"TruncatedCollection",
     [](const QString& scratch) { return validCollection(scratch).left(3 * 4096 + 100); },
     "malformed"},
    {"DatabaseWithoutHaupt",
     [](const QString& scratch) {
         // A real database holding only an unrelated table, so the failure comes from the missing
         // haupt table.
         const QString path = scratch + QStringLiteral("/other.sqlite");
         Database::createEmpty(path);
         Database database;
         database.open(path);
         database.execSQL(QStringLiteral("create table kunden (name text)"));
         database.close();
         return fileBytes(path);
     },
     "no such table: haupt"},
};

class OpenCollection : public testing::TestWithParam<DamagedFile> {};

TEST_P(OpenCollection, RefusesADamagedFileAndLeavesItAlone) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
    const QByteArray bytes = GetParam().make(folder.path());
    writeFileBytes(path, bytes);

    Database database;
    try {
        openCollection(database, path);
        // FAIL() ends the test, so reaching it means openCollection threw nothing.
        FAIL() << "opened a damaged file";
    } catch (const DbError& error) {
        // A German sentence naming the file first, the engine's text after it.
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Die Datei \"%1\" ist keine Zelluvo-Sammlung oder beschädigt.\n\n"
                           "Meldung der Datenbank: ")
                .arg(path)))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(GetParam().engineText)))
            << error.message().toStdString();
    }
    // After the refusal the connection is closed, and the file is byte for byte as it was written.
    EXPECT_FALSE(database.isOpen());
    EXPECT_EQ(fileBytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenCollection, testing::ValuesIn(damagedFiles), CaseName());

// A valid file is opened and left open on exactly the path given.
TEST(OpenCollectionOfAValidFile, LeavesTheConnectionOpen) {
    const TestCollection collection{threeMedia()};
    Database database;
    openCollection(database, collection.path());
    EXPECT_TRUE(database.isOpen());
    EXPECT_EQ(database.path(), collection.path());
}

TEST(DatabaseTexts, TellThatTheCollectionIsMissing) {
    EXPECT_EQ(missingDatabaseText(),
              QStringLiteral(
                  "MOVIES.MDB wurde nicht gefunden. Bitte installieren Sie das Programm neu."));
}

}  // namespace
