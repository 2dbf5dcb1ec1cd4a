/*
 * Tests switchDatabase, which asks for a collection file, opens it in place of the current one,
 * upgrades it, records it under "Database" in the settings and keeps the list's table statement.
 * The fixture starts from a five-medium collection that is registered in an INI-backed settings
 * store, and opens haupt with a custom statement. A successful switch returns true, and a
 * cancelled or nonexistent choice returns false without any message. An unusable file or a failed
 * upgrade throws DbError and must leave the previous file open, registered and readable, with the
 * chosen file's bytes unchanged.
 */
#include "databaseswitch.h"
#include "collectionfixtures.h"
#include "dberror.h"
#include "maintenancecollection.h"
#include "scriptedprompts.h"
#include "settings.h"
#include "table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

const QString chooserFilter = u"Zevorazav (*.mdb)|*.mdb|Alle Dateien (*.*)|*.*"_s;

void buildFiveMedia(Database& database) {
    buildNewCollection(database);
    addDescribedMedia(database, 5, 10);
}

QByteArray contentsOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes shorter content replace the whole file, which the CutShort case relies on.
void writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class DatabaseSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.setValue(u"Database"_s, current);
        scratch.tables.haupt.setSql({u"select *from haupt"_s, u"order by titel DESC"_s});
        scratch.tables.haupt.open();
    }

    // Queues the file dialog's answer, then runs the switch with the fixture's database, tables,
    // settings and prompts.
    bool switchTo(const QString& fileName) {
        prompts.chooseFile(fileName);
        return switchDatabase(scratch.database, scratch.tables, settings, prompts);
    }

    // A file written by `build`, closed again.
    QString fileBuiltBy(const QString& name, void (*build)(Database&)) {
        // database is local, so the file is closed again when this returns and before any switch
        // opens it.
        const QString fileName = scratch.filePath(name);
        Database database;
        openNewCollection(database, fileName, build);
        return fileName;
    }

    void expectCurrentCollectionOpen() {
        EXPECT_TRUE(scratch.database.isOpen());
        EXPECT_EQ(scratch.database.path(), current);
        EXPECT_EQ(mediaCount(scratch.database), 5);
        EXPECT_EQ(settings.value(u"Database"_s), current);
    }

    TestCollection scratch{buildFiveMedia};
    const QString current = scratch.path();
    // The store lives in an INI file in the scratch folder, so a second QSettings can reread what
    // was written to disk.
    Settings settings{
        std::make_unique<QSettings>(scratch.filePath(u"Zelluvo.conf"_s), QSettings::IniFormat)};
    ScriptedPrompts prompts;
};

TEST_F(DatabaseSwitchTest, AFileOfTheOldestReleaseIsUpgradedAndRegistered) {
    const QString older = fileBuiltBy(u"alt.mdb"_s, buildOldestRelease);
    ASSERT_TRUE(switchTo(older));

    ASSERT_EQ(prompts.fileRequests().size(), 1U);
    EXPECT_EQ(prompts.fileRequests()[0].title, u"Datenbank suchen"_s);
    EXPECT_EQ(prompts.fileRequests()[0].filter, chooserFilter);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(scratch.database.path(), older);
    EXPECT_EQ(settings.value(u"Database"_s), older);
    // A fresh QSettings on the same file shows that the value reached the file, not only the
    // in-memory store.
    QSettings written(scratch.filePath(u"Zelluvo.conf"_s), QSettings::IniFormat);
    EXPECT_EQ(written.value(u"Database"_s).toString(), older);
    // These values are expected after upgrading the oldest-release data.
    EXPECT_EQ(columnValues(scratch.database, u"select *from haupt where nummer = 1"_s, u"dvdtyp"_s),
              std::vector<std::string>{"DVD-18"});
    EXPECT_EQ(
        columnValues(scratch.database, u"select *from haupt where verliehen = 'Ja'"_s, u"nummer"_s),
        std::vector<std::string>{"7"});
    // The list's statement stays for the new file.
    EXPECT_EQ(scratch.tables.haupt.sql(),
              (QStringList{u"select *from haupt"_s, u"order by titel DESC"_s}));
}

TEST_F(DatabaseSwitchTest, NothingHappensUnlessAnExistingFileIsChosen) {
    prompts.chooseFile(std::nullopt);
    // Called directly because switchTo would queue another dialog answer; nullopt plays a
    // cancelled dialog.
    EXPECT_FALSE(switchDatabase(scratch.database, scratch.tables, settings, prompts));
    // fehlt.mdb does not exist, so the switch must decline without a message.
    EXPECT_FALSE(switchTo(scratch.filePath(u"fehlt.mdb"_s)));
    EXPECT_TRUE(prompts.messages().empty());
    expectCurrentCollectionOpen();
    EXPECT_TRUE(scratch.tables.haupt.isOpen());
}

struct UnusableFileCase {
    const char* name;
    // Writes the unusable file and returns its name.
    QString (*write)(DatabaseSwitchTest& test);
};

class RefusingAnUnusableFile : public DatabaseSwitchTest,
                               public ::testing::WithParamInterface<UnusableFileCase> {
public:
    // build and path are public so the case lambdas, which receive a DatabaseSwitchTest&, can
    // reach the protected helpers after a static_cast; the cast is valid only because these cases
    // run in this suite alone.
    QString build(const QString& name, void (*builder)(Database&)) {
        return fileBuiltBy(name, builder);
    }
    QString path(const QString& name) const { return scratch.filePath(name); }
};

TEST_P(RefusingAnUnusableFile, KeepsTheCurrentCollectionOpenAndWorking) {
    const QString unusable = GetParam().write(*this);
    const QByteArray before = contentsOf(unusable);
    // After the throw, the current collection must still be the registered one with its five
    // media.
    EXPECT_THROW(switchTo(unusable), DbError);
    expectCurrentCollectionOpen();
    // The list's table object still reads the current collection.
    scratch.tables.haupt.open();
    // Reopening the list's table object must still read the five media of the current file.
    EXPECT_EQ(scratch.tables.haupt.recordCount(), 5);
    EXPECT_EQ(contentsOf(unusable), before);
}

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusingAnUnusableFile,
    ::testing::Values(
        UnusableFileCase{"CutShort",
                         [](DatabaseSwitchTest& test) -> QString {
                             auto& self = static_cast<RefusingAnUnusableFile&>(test);
                             const QString file = self.build(u"kaputt.mdb"_s, buildFiveMedia);
                             const QByteArray whole = contentsOf(file);
                             // Keeps only the first half of a valid collection file, so its
                             // structure is cut off.
                             writeFile(file, whole.left(whole.size() / 2));
                             return file;
                         }},
        UnusableFileCase{
            "NoDatabase",
            [](DatabaseSwitchTest& test) -> QString {
                auto& self = static_cast<RefusingAnUnusableFile&>(test);
                const QString file = self.path(u"text.mdb"_s);
                // Several kilobytes of plain text under a collection file name.
                writeFile(file, QByteArray("Standard Jet DB, nur nicht hier\n").repeated(200));
                return file;
            }},
        UnusableFileCase{"NoCollection",
                         [](DatabaseSwitchTest& test) -> QString {
                             auto& self = static_cast<RefusingAnUnusableFile&>(test);
                             // A valid SQLite file that has no haupt table.
                             return self.build(u"fremd.mdb"_s, [](Database& database) {
                                 database.execSQL(u"CREATE TABLE kunden (name TEXT)"_s);
                             });
                         }}),
    caseName<UnusableFileCase>);

TEST_F(DatabaseSwitchTest, AFailedUpgradeGoesBackToThePreviousFile) {
    // Reads like a collection, but its haupt is a view the upgrade cannot change.
    const QString odd = fileBuiltBy(u"sicht.mdb"_s, [](Database& database) {
        // A view named haupt reads like the table, but the upgrade cannot alter it.
        database.execSQL(u"CREATE VIEW haupt AS SELECT 1 AS nummer"_s);
    });
    EXPECT_THROW(switchTo(odd), DbError);
    expectCurrentCollectionOpen();
}

}  // namespace
