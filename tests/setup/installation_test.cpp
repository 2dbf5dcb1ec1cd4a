/*
 * Runs the whole installation of a setup program into a temporary folder and checks the files, the
 * collection and the settings it leaves. The fixture builds a setup program carrying a current
 * collection and a small shell script. Each test then prepares the folder and the settings, calls
 * install with a request built from the program's own archive header, and looks at the result.
 * Collections are told apart by a marker row from addOldMedium and by the genres table that only
 * an upgraded collection has. Failures are checked for where they stop: before or after the
 * settings are written.
 */
#include "installation.h"
#include "archiveheader.h"
#include "archivewriter.h"
#include "database.h"
#include "installfiles.h"
#include "setupfiles.h"
#include "table.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

// A runnable script, so both the installed program's content and its executable bit can be
// checked.
const QByteArray kProgram = "#!/bin/sh\necho Zelluvo 2.25\n";

class InstallationTest : public testing::Test {
protected:
    // Keeps the carried collection's bytes in `collection`, so a test can compare an installed
    // file with exactly what the setup program carried.
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString carried = temp.filePath(QStringLiteral("carried.mdb"));
        makeCurrentCollection(carried);
        collection = readFile(carried);
        setup = makeSetupProgram(temp, QStringLiteral("2.25"), collection, kProgram);
        ASSERT_FALSE(setup.isEmpty());
    }

    // Builds the request from the header read from `setupFile`, the install folder, all three
    // shortcut choices off and three shortcut folders inside the temporary folder. A missing
    // header is reported but replaced by a default one, so the test goes on and fails at install.
    InstallRequest request(const QString& setupFile) const {
        const std::optional<ArchiveHeader> header = readArchiveHeader(setupFile);
        EXPECT_TRUE(header.has_value());
        return {
            setupFile,
            header.value_or(ArchiveHeader{}),
            folder,
            {false, false, false},
            {temp.filePath(QStringLiteral("Desktop")),
             temp.filePath(QStringLiteral("applications")), temp.filePath(QStringLiteral("bin"))}};
    }

    QTemporaryDir temp;
    // Ends with a slash, because the tests append entry names to it directly.
    QString folder = temp.filePath(QStringLiteral("Programme/Zelluvo")) + QLatin1Char('/');
    QByteArray collection;
    QString setup;
    std::unique_ptr<Settings> settings =
        settingsInFile(temp.filePath(QStringLiteral("Zelluvo.conf")));
};

// A medium only an older collection holds, to tell it from the carried one.
void addOldMedium(const QString& path) {
    Database database;
    database.open(path);
    database.execSQL(QStringLiteral("INSERT INTO haupt (nummer, titel) VALUES (1, 'Alt')"));
}

bool hasOldMedium(const QString& path) {
    // True when the collection holds the row that addOldMedium inserts.
    Database database;
    database.open(path);
    Table haupt(database, {QStringLiteral("select *from haupt where titel = 'Alt'")});
    haupt.open();
    return !haupt.eof();
}

TEST_F(InstallationTest, AFreshSystemGetsBothFilesAndRegistersTheCollection) {
    // The folder exists but is empty, so both entries are written, including the collection that
    // is written only when missing.
    EXPECT_EQ(install(request(setup), *settings), InstallOutcome::Installed);

    EXPECT_EQ(filesBelow(folder),
              QStringList({QStringLiteral("movies.mdb"), QStringLiteral("zelluvo")}));
    EXPECT_EQ(readFile(folder + QStringLiteral("zelluvo")), kProgram);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("zelluvo")).isExecutable());
    EXPECT_TRUE(hasGenres(folder + QStringLiteral("movies.mdb")));
    EXPECT_EQ(settings->value(QStringLiteral("Version")), QStringLiteral("2.25"));
    EXPECT_EQ(settings->value(QStringLiteral("Database")), folder + QStringLiteral("movies.mdb"));
    // No shortcut was chosen, and none was made.
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("Desktop"))));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("applications"))));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("bin"))));
}

TEST_F(InstallationTest, InstallingOverAnInstallationKeepsTheCollectionAndReplacesTheProgram) {
    makeCollectionBeforeUpgrade(folder + QStringLiteral("movies.mdb"));
    addOldMedium(folder + QStringLiteral("movies.mdb"));
    writeFile(temp, QStringLiteral("Programme/Zelluvo/zelluvo"), "#!/bin/sh\necho alt\n");
    settings->setValue(QStringLiteral("Version"), QStringLiteral("2.24"));
    settings->setValue(QStringLiteral("Database"), folder + QStringLiteral("movies.mdb"));

    // The older collection in the folder keeps its marker row because its entry is written only
    // when missing. The genres table shows it was upgraded in place.
    EXPECT_EQ(install(request(setup), *settings), InstallOutcome::Installed);

    EXPECT_TRUE(hasOldMedium(folder + QStringLiteral("movies.mdb")));
    EXPECT_TRUE(hasGenres(folder + QStringLiteral("movies.mdb")));
    EXPECT_EQ(readFile(folder + QStringLiteral("zelluvo")), kProgram);
    EXPECT_EQ(settings->value(QStringLiteral("Version")), QStringLiteral("2.25"));
}

TEST_F(InstallationTest, ARegisteredCollectionElsewhereIsUpgradedAndStaysRegistered) {
    const QString elsewhere = temp.filePath(QStringLiteral("Sammlung/filme.mdb"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
    makeCollectionBeforeUpgrade(elsewhere);
    addOldMedium(elsewhere);
    settings->setValue(QStringLiteral("Database"), elsewhere);

    EXPECT_EQ(install(request(setup), *settings), InstallOutcome::Installed);

    EXPECT_EQ(settings->value(QStringLiteral("Database")), elsewhere);
    EXPECT_TRUE(hasGenres(elsewhere));
    EXPECT_TRUE(hasOldMedium(elsewhere));
    // The folder had no collection, so the carried one is written there unchanged, while the
    // registered one elsewhere is the one upgraded.
    EXPECT_EQ(readFile(folder + QStringLiteral("movies.mdb")), collection);
}

TEST_F(InstallationTest, ARegisteredCollectionThatIsGoneGivesWayToTheInstalledOne) {
    settings->setValue(QStringLiteral("Database"), temp.filePath(QStringLiteral("weg.mdb")));
    // registerInstallation returns the collection path it stored. A registered file that no longer
    // exists gives way to the one in the install folder.
    EXPECT_EQ(registerInstallation(*settings, QStringLiteral("2.25"), folder),
              folder + QStringLiteral("movies.mdb"));
    EXPECT_EQ(settings->value(QStringLiteral("Database")), folder + QStringLiteral("movies.mdb"));
}

TEST_F(InstallationTest, ADamagedRecordStopsBeforeTheSettingsAndKeepsWhatCameBefore) {
    QByteArray bytes = readFile(setup);
    // Searches past the first "FILEC" for the second one and changes its first byte. The second
    // entry's record is damaged, so only the first entry, the collection, is written, as checked
    // below.
    const qsizetype second = bytes.indexOf("FILEC", bytes.indexOf("FILEC") + 1);
    ASSERT_GT(second, 0);
    bytes[second] = 'X';
    const QString damaged = writeFile(temp, QStringLiteral("damaged"), bytes);

    EXPECT_EQ(install(request(damaged), *settings), InstallOutcome::DamagedArchive);

    EXPECT_EQ(filesBelow(folder), QStringList({QStringLiteral("movies.mdb")}));
    // Nothing was written to the settings, so a damaged archive leaves no half-registered install.
    EXPECT_FALSE(settings->contains(QStringLiteral("Version")));
    EXPECT_FALSE(settings->contains(QStringLiteral("Database")));
}

TEST_F(InstallationTest, AnUpgradeErrorIsReportedAfterTheVersionIsRecorded) {
    // 1500 bytes of text: the file exists and is not empty, but it is no collection.
    const QString notACollection =
        writeFile(temp, QStringLiteral("kaputt.mdb"), QByteArray("keine Datenbank").repeated(100));
    settings->setValue(QStringLiteral("Database"), notACollection);

    // install must throw here; returning normally fails the test.
    try {
        install(request(setup), *settings);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // In German, naming the file, with the engine's text after it.
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral("Die Datei \"%1\" ist keine Zelluvo-Sammlung "
                                                   "oder beschädigt.\n\nMeldung der Datenbank: ")
                                        .arg(notACollection)))
            << error.what();
    }

    // The version was recorded and the registration kept before the upgrade failed.
    EXPECT_EQ(settings->value(QStringLiteral("Version")), QStringLiteral("2.25"));
    EXPECT_EQ(settings->value(QStringLiteral("Database")), notACollection);
}

TEST_F(InstallationTest, AProgramThatCannotBeWrittenStopsWithTheEntryNamed) {
    // A folder in the program's place cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("zelluvo/sub")));
    try {
        install(request(setup), *settings);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The message names the entry that could not be written, followed by the reason.
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral("Die Datei zelluvo konnte nicht geschrieben "
                                                   "werden: ")))
            << error.what();
    }
    // The failure comes before the settings are written, so no version is recorded.
    EXPECT_FALSE(settings->contains(QStringLiteral("Version")));
}

}  // namespace
