// The setup program as the build packs it, installing into a temporary home, and the installed
// program starting on the installed collection.
//
// The wizard runs in this process on the packed setup program's own file, answered through
// scripted prompts: a separate process could not be answered. The installed program then runs
// as a process of its own, offscreen, with its home and settings in the temporary folder.

#include "archivebytes.h"
#include "archiveheader.h"
#include "archivelayout.h"
#include "entryname.h"
#include "hoverlink.h"
#include "installfiles.h"
#include "programversion.h"
#include "scriptedprompts.h"
#include "setupwizard.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Gives each test a temporary home with its own config folder. The settings file and the install
// folder lie inside it; the install folder has a space in its name and ends with a slash.
class SetupEndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(config));
    }

    // Whether the process `pid` has the file `path` open.
    static bool holdsOpen(qint64 pid, const QString& path) {
        // Lists the process's descriptors under /proc, which are links to the opened files, and
        // compares each target with the canonical path, so a path reached through links still
        // matches. QDir::System also lists entries such as sockets or pipes that are not links to
        // existing files.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo& descriptor :
             descriptors.entryInfoList(QDir::AllEntries | QDir::System)) {
            if (descriptor.symLinkTarget() == canonical) {
                return true;
            }
        }
        return false;
    }

    QTemporaryDir home;
    QString config = home.filePath(QStringLiteral(".config"));
    QString settingsFile = config + QStringLiteral("/Tessaloft/Zelluvo.conf");
    QString installFolder =
        home.filePath(QStringLiteral("Programme/Zelluvo Filme")) + QLatin1Char('/');
};

TEST(PackedSetupTest, CarriesTheCollectionAndThenTheProgramOfThisRelease) {
    // The macro gives the path of the setup program as the build packed it.
    const QString packed = QStringLiteral(ZELLUVO_PACKED_SETUP);
    const std::optional<ArchiveHeader> header = readArchiveHeader(packed);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->versionText, QLatin1String(kProgramVersion));
    EXPECT_EQ(header->productText,
              QStringLiteral("Zelluvo - Version %1 (built %2)")
                  .arg(QLatin1String(kProgramVersion), QLatin1String(kProgramBuild)));
    ASSERT_EQ(header->entryCount, 2);

    QFile file(packed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const struct {
        const char* name;
        char writeMode;
    } entries[] = {{"movies.mdb", 0}, {"zelluvo", 1}};
    // Walks the records from the first entry offset. Each record is read in full and checked for
    // the entry marker, name and write mode, then skipped together with the compressed data whose
    // size it holds. The collection, written only if missing, must come before the program, which
    // is always written.
    qint64 position = header->firstEntryOffset;
    for (const auto& entry : entries) {
        ASSERT_TRUE(file.seek(position));
        const QByteArray record = file.read(archivelayout::kEntryRecordSize);
        ASSERT_TRUE(record.startsWith(archivelayout::kEntryMagic));
        EXPECT_EQ(entryname::fromField(QByteArrayView(record).sliced(archivelayout::kNameOffset,
                                                                     archivelayout::kNameSize)),
                  QLatin1String(entry.name));
        EXPECT_EQ(record.at(archivelayout::kWriteModeOffset), entry.writeMode) << entry.name;
        position += archivelayout::kEntryRecordSize +
                    archivebytes::readInt32(record, archivelayout::kCompressedSizeOffset);
    }
}

TEST_F(SetupEndToEndTest, ThePackedSetupInstallsAProgramThatStartsOnItsCollection) {
    ASSERT_TRUE(QDir().mkpath(installFolder));
    {
        // The wizard and its settings live only in this block, so both are gone before the
        // installed program starts.
        std::unique_ptr<Settings> settings = settingsInFile(settingsFile);
        ScriptedPrompts prompts;
        SetupWizard wizard(prompts, *settings, QStringLiteral(ZELLUVO_PACKED_SETUP),
                           {home.filePath(QStringLiteral("Desktop")),
                            home.filePath(QStringLiteral(".local/share/applications")),
                            home.filePath(QStringLiteral(".local/bin"))});
        // Follows the wizard's order: read the archive, show, confirm, choose the folder, start.
        // Each prompt answer is queued before the click that asks for it.
        ASSERT_TRUE(wizard.readArchive());
        wizard.show();
        ASSERT_TRUE(wizard.confirmUpdate());
        prompts.chooseFolderAnswer(installFolder);
        wizard.findChild<QToolButton*>(QStringLiteral("browseFolderButton"))->click();
        prompts.answer(Answer::Ok);
        wizard.findChild<HoverLink*>(QStringLiteral("startLink"))->click();

        // Only the success message was shown, so no warning or question came up on the way.
        ASSERT_EQ(prompts.messages().size(), 1U);
        EXPECT_EQ(prompts.lastText(),
                  QStringLiteral("Die Installation wurde erfolgreich durchgeführt. Vielen Dank "
                                 "für Ihr Vertrauen in unser Produkt."));
        EXPECT_EQ(settings->value(QStringLiteral("Version")), QString::fromLatin1(kProgramVersion));
        EXPECT_EQ(settings->value(QStringLiteral("Database")),
                  installFolder + QStringLiteral("movies.mdb"));
    }
    EXPECT_TRUE(QFileInfo(installFolder + QStringLiteral("zelluvo")).isExecutable());
    EXPECT_TRUE(hasGenres(installFolder + QStringLiteral("movies.mdb")));
    // The wizard also made the application menu entry inside the temporary home.
    EXPECT_TRUE(QFileInfo::exists(
        home.filePath(QStringLiteral(".local/share/applications/Tessaloft/Zelluvo.desktop"))));

    // The program opens the registered collection and then writes its path back to the settings,
    // which rewrites the settings file: from then on it must hold the installed collection open.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and the XDG folders point into the temporary home, so the program finds the settings
    // file written above and writes nowhere else. The offscreen platform lets it run without a
    // display.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(installFolder);
    // The program's own output goes straight to the test's output.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(installFolder + QStringLiteral("zelluvo"), {});
    ASSERT_TRUE(program.waitForStarted());

    const QString opened = installFolder + QStringLiteral("movies.mdb");
    // Waits up to 60 seconds for the program, still running, to hold the installed collection
    // open. The watcher rechecks whenever the settings folder changes, which the rewrite described
    // above causes.
    const bool holdsCollection = waitForChangeIn(
        QFileInfo(settingsFile).absolutePath(),
        [&] {
            return program.state() == QProcess::Running && holdsOpen(program.processId(), opened);
        },
        60000);
    // Taken before terminating, so a program that had already exited fails the test with its exit
    // code.
    const bool running = program.state() == QProcess::Running;
    program.terminate();
    // terminate sends SIGTERM; if the program has not ended after 10 seconds it is killed, so the
    // test cannot hang.
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
    EXPECT_TRUE(running) << "exit code " << program.exitCode();
    EXPECT_TRUE(holdsCollection);
    // Reads the settings file fresh after the program has ended, to see the path it wrote back.
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("Database")),
              opened);
}

}  // namespace
