/*
 * Tests backupDatabase, which asks for a target folder through the prompts, checks that folder,
 * copies the collection file while reporting to a Progress, and ends with one message. The fixture
 * fills a scratch collection with media. Each test scripts the folder answer and usually an Ok
 * answer, calls backup, then checks the recorded messages, the progress counts and the files in
 * the target. Tests that need a kill, a file-size limit or a chroot fork a child, so the effect
 * stays in that process; the parent reads the result from the wait status. Tests that need a mount
 * skip when it cannot be made.
 */
#include "backup.h"
#include "bindmount.h"
#include "collectionfixtures.h"
#include "fileerror.h"
#include "leftovers.h"
#include "maintenancecollection.h"
#include "processenvironment.h"
#include "recordingprogress.h"
#include "scriptedprompts.h"
#include "tmpfsmount.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The exact texts the backup shows, compared with prompts.lastText(); any change to the program's
// wording must be made here too.
const QString sameFolderText =
    u"Die Datenbank kann nicht in den gewählten Ordner kopiert werden, da dieser die aktuell "
    u"verwendete MOVIES.MDB enthält."_s;
// Expected when the measured free space of the target is too small for the collection.
const QString noSpaceText =
    u"Das Ziellaufwerk bietet nicht genug freien Speicher für die Operation."_s;
// Expected when writing fails once the copy has begun, as with a size limit or a full file system.
const QString copyErrorText = u"Während des Kopiervorganges ist ein Fehler aufgetreten."_s;
const QString successText = u"Der Vorgang wurde erfolgreich abgeschlossen."_s;
// Expected when the target file is the collection itself, such as a hard link to it.
const QString collectionTargetText =
    u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen Sie ein anderes "
    u"Ausgabeziel."_s;

// Yields an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray contentsOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists files only, hidden ones included, so a leftover partial copy shows up, but folders such as
// mount points do not.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Reports the largest qint64 for any folder, so the free-space check always passes and the test
// reaches the copy itself.
qint64 plentyOfSpace(const QString&) {
    return std::numeric_limits<qint64>::max();
}

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several hundred KByte, a size that is no multiple of the block size.
        addDescribedMedia(scratch.database, 150, 3001);
        // With a size that is not a multiple of 10000, the last chunk of the copy is partial, and
        // the last progress step must still equal the exact file size.
        ASSERT_NE(QFileInfo(path).size() % 10000, 0);
    }

    // By default the real free space is measured; tests that must get past that check pass
    // plentyOfSpace.
    void backup(const FreeSpace& freeSpace = freeSpaceOf) {
        backupDatabase(path, prompts, progress, leftovers, freeSpace);
    }

    // Members are built in declaration order, and path, settingsFolder and target all come from
    // scratch, so scratch must stay first.
    TestCollection scratch{buildNewCollection};
    const QString path = scratch.path();
    const QString settingsFolder = scratch.filePath(u"einstellungen"_s);
    // The folder for the leftover note is not created here; tests that look at it create it first.
    const Leftovers leftovers = Leftovers::inSettingsFolder(settingsFolder);
    const QString target = scratch.filePath(u"sicherung"_s);
    ScriptedPrompts prompts;
    RecordingProgress progress;
};

TEST_F(BackupTest, CopiesTheOpenCollectionByteForByte) {
    ASSERT_TRUE(QDir().mkpath(target));
    // An earlier backup of that name is replaced without asking.
    QFile earlier(target + u"/movies.mdb"_s);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Twenty bytes that differ from the collection, so a byte-for-byte match below shows the old
    // file was replaced.
    earlier.write(QByteArray(20, 'x'));
    earlier.close();

    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    backup();
    EXPECT_EQ(prompts.folderTitles(), QStringList{u"Ordner suchen"_s});
    // The folder dialog is opened once, with an empty start folder.
    EXPECT_EQ(prompts.folderStarts(), QStringList{QString()});
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), successText);
    EXPECT_EQ(contentsOf(target + u"/movies.mdb"_s), contentsOf(path));
    EXPECT_EQ(filesIn(target), QStringList{u"movies.mdb"_s});
    EXPECT_TRUE(scratch.database.isOpen());
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
    // One begin, with the collection's size as its total; the last step reaches that total
    // exactly.
    EXPECT_EQ(progress.totals, std::vector<qint64>{QFileInfo(path).size()});
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.back(), QFileInfo(path).size());
}

// Ends its process as a kill would, once the copy is under way.
class KillingProgress : public Progress {
public:
    void begin(const QString&, qint64, Cancelling) override {}
    // The first advance with a positive count sends SIGKILL to its own process. That signal cannot
    // be caught, so none of backupDatabase's cleanup runs and the half-written copy stays, as
    // after a real kill. It is only used in a forked child.
    void advance(qint64 done) override {
        if (done > 0) {
            ::kill(::getpid(), SIGKILL);
        }
    }
    bool cancelled() const override { return false; }
    void end() override {}
};

TEST_F(BackupTest, AKilledBackupLeavesAHalfCopyThatTheNextStartRemoves) {
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    // The kill ends only the child; the parent keeps its fixture and checks what the child left on
    // disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prompts.chooseFolderAnswer(target);
        KillingProgress killing;
        // plentyOfSpace lets the child reach the copy. No answer is scripted, because the child
        // dies before any message.
        backupDatabase(path, prompts, killing, leftovers, plentyOfSpace);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Reaching _exit(0) would mean the copy finished without calling advance with a positive
    // count.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The half copy is the target name with the ".teil" suffix, and it is the only file left.
    ASSERT_EQ(filesIn(target), QStringList{u"movies.mdb.teil"_s});

    // Files of other names in the folders are the user's.
    QFile other(target + u"/eigene.teil"_s);
    // A file with the same suffix but another name must survive the removal.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // Given the collection's path, the removal deletes the half copy in the target and the note in
    // the settings folder.
    leftovers.removeAfterKill(path);
    EXPECT_EQ(filesIn(target), QStringList{u"eigene.teil"_s});
    EXPECT_TRUE(filesIn(settingsFolder).isEmpty());
    // The collection itself still holds all 150 media.
    EXPECT_EQ(mediaCount(scratch.database), 150);
}

TEST_F(BackupTest, AFileSizeLimitEndsTheCopyWithTheCopyErrorAndLeavesNothing) {
    ASSERT_TRUE(QDir().mkpath(target));
    const qint64 size = QFileInfo(path).size();
    // The child answers by its exit status: 0 when it told the copy error and left nothing.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Resets SIGXFSZ to its default before ignoreFileSizeSignal. While the signal is ignored,
        // a write past the limit fails with an error instead of ending the process, so the
        // backup's own error handling is exercised.
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        // Soft and hard limit are both half the collection's size, so the copy fails partway
        // through.
        const rlimit limit{static_cast<rlim_t>(size / 2), static_cast<rlim_t>(size / 2)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        prompts.chooseFolderAnswer(target);
        prompts.answer(Answer::Ok);
        backup(plentyOfSpace);
        // The parent cannot see the child's prompts, so the child returns the verdict as exit
        // status 0 or 1.
        const bool told = prompts.lastText() == copyErrorText;
        ::_exit(told && filesIn(target).isEmpty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Ending by a signal would mean the size-limit signal still ended the process.
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(filesIn(target).isEmpty());
}

// After a completed backup, no note may stay in the settings folder.
TEST_F(BackupTest, AFinishedBackupLeavesNoNote) {
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    backup(plentyOfSpace);
    EXPECT_EQ(prompts.lastText(), successText);
    EXPECT_TRUE(filesIn(settingsFolder).isEmpty());
}

TEST_F(BackupTest, CancellingTheFolderChoiceDoesNothing) {
    // nullopt is a cancelled folder dialog: no message, no progress.
    prompts.chooseFolderAnswer(std::nullopt);
    backup();
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(progress.begun, 0);
}

struct SameFolderCase {
    const char* name;
    // The chosen folder, built from the collection's folder.
    QString (*spelling)(const QString& folder);
};

class RefusingTheOwnFolder : public BackupTest,
                             public ::testing::WithParamInterface<SameFolderCase> {};

TEST_P(RefusingTheOwnFolder, RefusesAndWritesNothing) {
    const QString folder = scratch.folder.path();
    const QStringList before = filesIn(folder);
    const QByteArray original = contentsOf(path);
    prompts.chooseFolderAnswer(GetParam().spelling(folder));
    prompts.answer(Answer::Ok);
    backup(plentyOfSpace);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), sameFolderText);
    EXPECT_EQ(filesIn(folder), before);
    EXPECT_EQ(contentsOf(path), original);
    EXPECT_EQ(progress.begun, 0);
}

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // gtest appends this name to each instance, so each case's name must be unique and made of
    // letters, digits or underscores.
    return info.param.name;
}

// Four spellings of the collection's own folder: as given, with a trailing slash, through ".." and
// "." segments, and through a symbolic link. Each must be refused.
INSTANTIATE_TEST_SUITE_P(
    Spellings, RefusingTheOwnFolder,
    ::testing::Values(
        SameFolderCase{"Plain", [](const QString& folder) -> QString { return folder; }},
        SameFolderCase{"TrailingSeparator",
                       [](const QString& folder) -> QString { return folder + u'/'; }},
        SameFolderCase{"DotSegments",
                       [](const QString& folder) -> QString {
                           // The sub folder must exist for "unter/.." to resolve through the file
                           // system.
                           QDir(folder).mkdir(u"unter"_s);
                           return folder + u"/unter/../."_s;
                       }},
        SameFolderCase{"Link",
                       [](const QString& folder) -> QString {
                           const QString link = folder + u"/verweis"_s;
                           QFile::link(folder, link);
                           return link;
                       }}),
    caseName<SameFolderCase>);

TEST_F(BackupTest, RefusesTheOwnFolderReachedThroughASecondMount) {
    // A bind mount makes the folder reachable under a path that no spelling of the collection's
    // folder matches; only the file system's identity of the folder ties the two.
    const BindMount mount(scratch.folder.path(), scratch.filePath(u"zweiter-weg"_s));
    if (!mount.isMounted()) {
        // Making a mount usually needs privileges; without them the test is skipped with the
        // mount's error.
        GTEST_SKIP() << mount.error().toStdString();
    }
    const QByteArray original = contentsOf(path);
    prompts.chooseFolderAnswer(scratch.filePath(u"zweiter-weg"_s));
    prompts.answer(Answer::Ok);
    backup(plentyOfSpace);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.lastText(), sameFolderText);
    EXPECT_EQ(contentsOf(path), original);
    EXPECT_EQ(progress.begun, 0);
    // The open file is still the one under the collection's name.
    EXPECT_EQ(mediaCount(scratch.database), 150);
}

TEST_F(BackupTest, RefusesATargetThatIsAHardLinkOfTheCollection) {
    ASSERT_TRUE(QDir().mkpath(target));
    // A hard link in another folder names the same file as the collection, so a check by folder
    // alone does not catch it.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(target + u"/movies.mdb"_s).constData()),
              0);
    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    backup(plentyOfSpace);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.lastText(), collectionTargetText);
    // The link is left in place and nothing else is written.
    EXPECT_EQ(filesIn(target), QStringList{u"movies.mdb"_s});
    EXPECT_EQ(progress.begun, 0);
}

TEST_F(BackupTest, FindsTheFreeSpaceWhereTheMountTableDoesNotNameTheFolder) {
    // In a chroot, as in many containers, no mount of the table holds the folder: the table
    // names the mounts below the new root only. The child process answers by its exit status
    // whether the space it found holds the collection.
    ASSERT_TRUE(QDir().mkpath(target));
    // /proc is bound inside the future root, so after chroot a mount table can be read there.
    const BindMount processes(u"/proc"_s, scratch.filePath(u"proc"_s));
    if (!processes.isMounted()) {
        GTEST_SKIP() << processes.error().toStdString();
    }
    const qint64 size = QFileInfo(path).size();
    // Encoded before the fork, so the child only makes system calls on ready data.
    const QByteArray root = QFile::encodeName(scratch.folder.path());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // chroot needs privileges; exit status 2 makes the parent skip instead of fail.
        if (::chroot(root.constData()) != 0 || ::chdir("/") != 0) {
            ::_exit(2);
        }
        ::_exit(freeSpaceOf(u"/sicherung"_s) > size ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 2 means chroot or chdir failed in the child.
    if (WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "chroot ist hier nicht erlaubt";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(BackupTest, RefusesATargetWithoutEnoughFreeSpace) {
    // A 64 KiB tmpfs is smaller than the collection of several hundred KByte, and the real free
    // space is measured here, so the backup is refused before copying.
    TmpfsMount mount(target, 64 * 1024);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    backup();
    EXPECT_EQ(prompts.lastText(), noSpaceText);
    EXPECT_TRUE(filesIn(target).isEmpty());
    EXPECT_EQ(progress.begun, 0);
}

TEST_F(BackupTest, AShortWriteLeavesNothingBehind) {
    // The same small tmpfs, but plentyOfSpace passes the check, so the copy itself runs out of
    // space partway through.
    TmpfsMount mount(target, 64 * 1024);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    backup(plentyOfSpace);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), copyErrorText);
    EXPECT_TRUE(filesIn(target).isEmpty());
    // Progress is closed as often as it was begun, even though the copy failed.
    EXPECT_EQ(progress.ended, progress.begun);
    EXPECT_TRUE(scratch.database.isOpen());
    EXPECT_EQ(mediaCount(scratch.database), 150);
}

TEST_F(BackupTest, AReadOnlyTargetIsAFileError) {
    // 8 MiB is enough room, so the only obstacle is the read-only mount.
    TmpfsMount mount(target, 8 * 1024 * 1024, TmpfsMount::Access::ReadOnly);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    prompts.chooseFolderAnswer(target);
    try {
        backup();
        // Reached only when backupDatabase returns instead of throwing.
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The file the user chose, and the system's cause in German.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  u"Die Datei \"%1/movies.mdb\" kann nicht angelegt werden: Das Dateisystem ist "
                  u"nur lesbar"_s.arg(target));
    }
    // The error is thrown, not shown: no message, and no file in the target.
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_TRUE(filesIn(target).isEmpty());
    EXPECT_EQ(mediaCount(scratch.database), 150);
}

TEST_F(BackupTest, AnUnreadableSourceIsAFileError) {
    ASSERT_TRUE(QDir().mkpath(target));
    prompts.chooseFolderAnswer(target);
    // A missing source throws FileError before anything is written to the target.
    EXPECT_THROW(backupDatabase(scratch.filePath(u"fehlt.mdb"_s), prompts, progress, leftovers,
                                plentyOfSpace),
                 FileError);
    EXPECT_TRUE(filesIn(target).isEmpty());
}

}  // namespace
