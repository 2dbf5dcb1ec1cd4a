/*
 * Tests DatabaseCommands::createEmptyDatabase and upgradeDatabase against a scratch collection
 * holding one medium titled Alien. createEmptyDatabase asks for a file name and refuses the file
 * that is open, however its path is spelled. It asks before overwriting any other existing file,
 * writes a new empty collection and reports success. In every case the current database must stay
 * open with its data, which expectCurrentDatabaseOpen checks after each test. Parameterized suites
 * run the same checks over several chosen names, and upgradeDatabase is tried on the oldest
 * release format and on a broken file, where it must throw without claiming success.
 */
#include "databasecommands.h"
#include "collectionfixtures.h"
#include "dberror.h"
#include "scriptedprompts.h"
#include "table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

const QString refusal =
    u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen Sie ein anderes "
    u"Ausgabeziel."_s;
const QString overwriteQuestion =
    u"Eine Datei mit dem gewünschten Namen existiert bereits. Soll diese überschrieben werden?"_s;

void buildCollectionWithOneMedium(Database& database) {
    buildNewCollection(database);
    addMedia(database, {{{u"nummer"_s, 1}, {u"titel"_s, u"Alien"_s}, {u"visiblenr"_s, 1}}});
}

// Returns an empty array when the file cannot be opened, so a comparison also catches a file that
// was removed.
QByteArray contentsOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DatabaseCommandsTest : public ::testing::Test {
protected:
    QString currentFile() const { return scratch.path(); }

    void expectCurrentDatabaseOpen() {
        EXPECT_TRUE(scratch.database.isOpen());
        EXPECT_EQ(scratch.database.path(), currentFile());
        EXPECT_EQ(columnValues(scratch.database, u"select *from haupt"_s, u"titel"_s),
                  std::vector<std::string>{"Alien"});
    }

    TestCollection scratch{buildCollectionWithOneMedium};
    ScriptedPrompts prompts;
    // commands takes scratch and prompts by reference, so it is declared after both; members are
    // built in declaration order.
    DatabaseCommands commands{scratch.database, scratch.tables, prompts};
};

// name labels the generated test, chosen is the file dialog's answer, and created is the file name
// the command must write and report.
struct NewFileCase {
    const char* name;
    const char* chosen;
    const char* created;
};

// Lets googletest print the chosen name in failure output instead of the struct's raw bytes.
void PrintTo(const NewFileCase& c, std::ostream* out) {
    *out << c.chosen;
}

struct SpellingCase {
    const char* name;
    const char* chosen;
};

void PrintTo(const SpellingCase& c, std::ostream* out) {
    *out << c.chosen;
}

// Used as the name generator so each instance is named by its case, for example
// CreatingANewFile/WritesAnEmptyCollectionAndReturnsToTheOpenOne/WithoutExtension.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class CreatingANewFile : public DatabaseCommandsTest,
                         public ::testing::WithParamInterface<NewFileCase> {};

TEST_P(CreatingANewFile, WritesAnEmptyCollectionAndReturnsToTheOpenOne) {
    // The chosen file answers the save dialog and Ok then closes the success message.
    prompts.chooseFile(scratch.filePath(QString::fromLatin1(GetParam().chosen)));
    prompts.answer(Answer::Ok);

    commands.createEmptyDatabase();

    ASSERT_EQ(prompts.fileRequests().size(), 1U);
    EXPECT_EQ(prompts.fileRequests().front().title, u"Leere Datenbank erstellen"_s);
    EXPECT_EQ(prompts.fileRequests().front().filter, u"Alle Dateien (*.*)|*.*"_s);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), u"Die Datenbank %1 wurde erfolgreich erstellt."_s.arg(
                                      QLatin1StringView(GetParam().created)));
    expectCurrentDatabaseOpen();

    Database created;
    // The new file is opened separately to check its full table set, haupt's columns against the
    // layout, and the single prg row with Width 992.
    created.open(scratch.filePath(QString::fromLatin1(GetParam().created)));
    EXPECT_EQ(sortedTableNames(created), newCollectionTableNames());
    EXPECT_EQ(fileColumns(created, u"haupt"_s), layoutColumns(hauptLayout));
    EXPECT_EQ(columnValues(created, u"select *from prg"_s, u"Width"_s),
              std::vector<std::string>{"992"});
}

// "neu" has no extension and is expected to become neu.mdb; a name that already has an extension,
// in any letter case, is kept as chosen.
INSTANTIATE_TEST_SUITE_P(
    Names, CreatingANewFile,
    ::testing::Values(NewFileCase{"WithoutExtension", "neu", "neu.mdb"},
                      NewFileCase{"OtherExtension", "sammlung.db", "sammlung.db"},
                      NewFileCase{"UpperCaseExtension", "Filme.MDB", "Filme.MDB"}),
    caseName<NewFileCase>);

class RefusingTheOpenFile : public DatabaseCommandsTest,
                            public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(RefusingTheOpenFile, KeepsTheOpenDatabase) {
    // The sub folder must exist so that "sub/../movies.mdb" resolves to the open file.
    QDir(scratch.folder.path()).mkdir(u"sub"_s);
    // The open file's bytes are taken first so the test can tell that it was neither deleted nor
    // rewritten.
    const QByteArray before = contentsOf(currentFile());
    prompts.chooseFile(scratch.filePath(QString::fromLatin1(GetParam().chosen)));
    prompts.answer(Answer::Ok);

    commands.createEmptyDatabase();

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), refusal);
    EXPECT_EQ(contentsOf(currentFile()), before);
    expectCurrentDatabaseOpen();
}

// The folder spelled another way must not let the open file be deleted.
INSTANTIATE_TEST_SUITE_P(Spellings, RefusingTheOpenFile,
                         ::testing::Values(SpellingCase{"SameName", "movies.mdb"},
                                           SpellingCase{"WithoutExtension", "movies"},
                                           SpellingCase{"ThroughParentFolder", "sub/../movies.mdb"},
                                           SpellingCase{"ThroughCurrentFolder", "./movies"}),
                         caseName<SpellingCase>);

TEST_F(DatabaseCommandsTest, LeavesAnExistingFileWhenTheUserSaysNo) {
    const QString existing = scratch.filePath(u"alt.mdb"_s);
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nicht anfassen");
    }
    prompts.chooseFile(existing);
    // No must leave the existing file's bytes untouched, and the overwrite question is the only
    // message shown.
    prompts.answer(Answer::No);

    commands.createEmptyDatabase();

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Confirmation);
    EXPECT_EQ(prompts.messages().front().buttons, Buttons::YesNo);
    EXPECT_EQ(prompts.lastText(), overwriteQuestion);
    EXPECT_EQ(contentsOf(existing), QByteArray("nicht anfassen"));
    expectCurrentDatabaseOpen();
}

TEST_F(DatabaseCommandsTest, ReplacesAnExistingFileWhenTheUserSaysYes) {
    const QString existing = scratch.filePath(u"alt.mdb"_s);
    {
        Database other;
        // alt.mdb is built as a full collection holding Alien, so an empty haupt afterwards proves
        // it was replaced; the block closes other before the command runs.
        openNewCollection(other, existing, buildCollectionWithOneMedium);
    }
    prompts.chooseFile(existing);
    prompts.answer(Answer::Yes);
    // Two answers are queued: Yes for the overwrite question, then Ok for the success message.
    prompts.answer(Answer::Ok);

    commands.createEmptyDatabase();

    ASSERT_EQ(prompts.messages().size(), 2U);
    EXPECT_EQ(prompts.messages().front().text, overwriteQuestion);
    EXPECT_EQ(prompts.lastText(), u"Die Datenbank alt.mdb wurde erfolgreich erstellt."_s);
    Database replaced;
    replaced.open(existing);
    EXPECT_TRUE(columnValues(replaced, u"select *from haupt"_s, u"titel"_s).empty());
    expectCurrentDatabaseOpen();
}

TEST_F(DatabaseCommandsTest, DoesNothingWhenTheDialogIsCancelled) {
    prompts.chooseFile(std::nullopt);

    commands.createEmptyDatabase();

    EXPECT_TRUE(prompts.messages().empty());
    // Only the open file is in the folder, so cancelling created nothing.
    EXPECT_EQ(QDir(scratch.folder.path()).entryList(QDir::Files), QStringList{u"movies.mdb"_s});
    expectCurrentDatabaseOpen();
}

TEST_F(DatabaseCommandsTest, ReportsAFailedCreationAndKeepsTheOpenDatabase) {
    // The folder "fehlt" does not exist, so writing fails; the DbError must propagate before any
    // success message is shown.
    prompts.chooseFile(scratch.filePath(u"fehlt/neu.mdb"_s));

    EXPECT_THROW(commands.createEmptyDatabase(), DbError);

    EXPECT_TRUE(prompts.messages().empty());
    expectCurrentDatabaseOpen();
}

TEST(UpgradeCommand, UpgradesTheOpenDatabaseAndSaysSo) {
    TestCollection old{buildOldestRelease};
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    DatabaseCommands commands(old.database, old.tables, prompts);

    commands.upgradeDatabase();

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(),
              u"Die Aktualisierung wurde durchgeführt. Das Datenbankformat entspricht der "
              u"aktuellsten Version."_s);
    // Both lists are sorted so the test checks only which columns exist, not their order.
    EXPECT_EQ(sorted(fileColumns(old.database, u"haupt"_s)), sorted(layoutColumns(hauptLayout)));
}

TEST_F(DatabaseCommandsTest, DoesNotClaimSuccessWhenTheUpgradeFails) {
    // Without haupt the upgrade cannot succeed, so it must throw before reporting anything.
    scratch.database.execSQL(u"DROP TABLE haupt"_s);

    EXPECT_THROW(commands.upgradeDatabase(), DbError);

    EXPECT_TRUE(prompts.messages().empty());
}

}  // namespace
