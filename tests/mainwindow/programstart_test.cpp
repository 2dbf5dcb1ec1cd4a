/*
 * Starts the program against prepared collection files and checks which collection it opens, what
 * it records in the "Database" setting, and what it reports when no usable collection exists. The
 * fixture's start() covers the normal path. The failure tests build Program directly from the
 * fixture's settings, prompts, mounts, browser and clock, so that start() can return false without
 * a main window. Before such a start the settings are synced and their file bytes kept. Afterwards
 * the bytes are compared, so any write made by the failed start shows up as a difference.
 */
#include "collectionlist.h"
#include "database.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

using ProgramStart = MainWindowFixture;

TEST_F(ProgramStart, RegistersTheCollectionItOpened) {
    // The stored path names a file that does not exist, so the start has to fall back to
    // movies.mdb in the program folder and store that file's absolute path.
    setSetting("Database", folder.filePath(QStringLiteral("fehlt.mdb")));
    const QString besideProgram = programFolder + QStringLiteral("/movies.mdb");
    createCollection(besideProgram, {threeMedia()[0]});
    MainWindow& window = start();
    EXPECT_EQ(setting("Database"), QFileInfo(besideProgram).absoluteFilePath());
    window.show();
    EXPECT_EQ(window.collectionList().model()->rowCount(), 1);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(ProgramStart, CommandLineCollectionIsOpenedButNotRegistered) {
    const QString other = folder.filePath(QStringLiteral("andere.mdb"));
    createCollection(other, {threeMedia()[1]});
    // The collection named after "opendb=" is opened for this run only.
    MainWindow& window = start({QStringLiteral("opendb=") + other});
    window.show();
    EXPECT_EQ(window.collectionList().model()->rowCount(), 1);
    // Column 1 holds the title; the one medium here is threeMedia()[1], whose title is Alien.
    EXPECT_EQ(window.collectionList().model()->index(0, 1).data().toString(),
              QStringLiteral("Alien"));
    // The setting is checked after close so that anything written while closing is included.
    window.close();
    EXPECT_EQ(setting("Database"), collectionPath);
}

TEST_F(ProgramStart, WithoutAnyCollectionTellsTheUserAndSavesNothing) {
    QFile::remove(collectionPath);
    const QByteArray settingsBefore = fileBytes(settingsPath);

    program = std::make_unique<Program>(*settings, prompts, mounts, browser, clock);
    // Scripts the answer to the error box that the failed start is expected to show.
    prompts.answer(Answer::Ok);
    EXPECT_FALSE(program->start({}, programFolder));

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.messages()[0].text,
              QStringLiteral(
                  "MOVIES.MDB wurde nicht gefunden. Bitte installieren Sie das Programm neu."));
    EXPECT_EQ(program->mainWindow(), nullptr);
    // Flushes pending writes, so a change made by the failed start would reach the file before the
    // comparison.
    settings->sync();
    EXPECT_EQ(fileBytes(settingsPath), settingsBefore);
    EXPECT_FALSE(QFileInfo::exists(collectionPath));
    EXPECT_EQ(kStartFailedExitCode, 1);
}

// One broken collection file. name labels the test case, make builds the file's bytes from a valid
// collection path, and engineText is the database engine's message that the error must quote.
struct UnusableFile {
    const char* name;
    QByteArray (*make)(const QString& validCollection);
    const char* engineText;
};

const UnusableFile unusableFiles[] = {
    {"RandomBytes",
     [](const QString&) {
         QByteArray bytes;
         for (int i = 0; i < 20000; ++i) {
             // Each byte is the top eight bits of a wrapping unsigned product, giving 20000 varied
             // bytes.
             bytes.append(static_cast<char>((i * 2654435761U) >> 24));
         }
         return bytes;
     },
     "file is not a database"},
    {"TruncatedCollection", [](const QString& valid) { return fileBytes(valid).left(5000); },
     "database disk image is malformed"},
    {"TextFile",
     [](const QString&) { return QByteArray("Meine Filme\r\n1. Alien\r\n2. Heat\r\n"); },
     "file is not a database"},
    {"DatabaseWithoutHaupt",
     [](const QString& valid) {
         // Drops the table in the valid collection file itself and then returns its bytes, so the
         // file stays a database but lacks haupt.
         Database database;
         database.open(valid);
         database.execSQL(QStringLiteral("drop table haupt"));
         database.close();
         return fileBytes(valid);
     },
     "no such table: haupt"},
};

// Gives gtest the case name to print for a parameter instead of a raw dump of the struct.
void PrintTo(const UnusableFile& file, std::ostream* out) {
    *out << file.name;
}

class UnusableCollection : public MainWindowFixture,
                           public testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableCollection, IsReportedWithTheEngineTextAndLeftUntouched) {
    // make runs before the write below, while collectionPath still holds the fixture's valid
    // collection that TruncatedCollection and DatabaseWithoutHaupt start from.
    const QByteArray bytes = GetParam().make(collectionPath);
    writeFileBytes(collectionPath, bytes);
    settings->sync();
    const QByteArray settingsBefore = fileBytes(settingsPath);

    program = std::make_unique<Program>(*settings, prompts, mounts, browser, clock);
    prompts.answer(Answer::Ok);
    EXPECT_FALSE(program->start({}, programFolder));

    ASSERT_EQ(prompts.messages().size(), 1U);
    const ScriptedPrompts::Message& message = prompts.messages()[0];
    EXPECT_EQ(message.kind, MessageKind::Error);
    EXPECT_TRUE(message.text.contains(QString::fromUtf8(GetParam().engineText)))
        << message.text.toStdString();
    // The lower-case file name must appear too, so the message names the file as well as the
    // engine's error.
    EXPECT_TRUE(message.text.contains(QStringLiteral("movies.mdb"))) << message.text.toStdString();
    EXPECT_EQ(program->mainWindow(), nullptr);
    // Destroying the program first means that whatever its destruction writes is included in the
    // byte comparison.
    program.reset();
    EXPECT_EQ(fileBytes(collectionPath), bytes);
    settings->sync();
    EXPECT_EQ(fileBytes(settingsPath), settingsBefore);
}

// The fourth argument is gtest's name generator for the generated case names.
INSTANTIATE_TEST_SUITE_P(Cases, UnusableCollection, testing::ValuesIn(unusableFiles), CaseName());

}  // namespace
