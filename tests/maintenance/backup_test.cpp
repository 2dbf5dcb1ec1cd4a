#include "backup.h"
#include "collectionfixtures.h"
#include "fileerror.h"
#include "maintenancecollection.h"
#include "recordingprogress.h"
#include "scriptedprompts.h"
#include "tmpfsmount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString sameFolderText =
    u"Die Datenbank kann nicht in den gewählten Ordner kopiert werden, da dieser die aktuell "
    u"verwendete MOVIES.MDB enthält."_s;
const QString noSpaceText =
    u"Das Ziellaufwerk bietet nicht genug freien Speicher für die Operation."_s;
const QString copyErrorText = u"Während des Kopiervorganges ist ein Fehler aufgetreten."_s;
const QString successText = u"Der Vorgang wurde erfolgreich abgeschlossen."_s;

QByteArray contentsOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

qint64 plentyOfSpace(const QString&) {
    return std::numeric_limits<qint64>::max();
}

class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        createAndOpen(scratch.database, path, buildNewCollection);
        // Several hundred KByte, a size that is no multiple of the block size.
        addMedia(scratch.database, 150, 3001);
        ASSERT_NE(QFileInfo(path).size() % 10000, 0);
    }

    void backup(const FreeSpace& freeSpace = freeSpaceOf) {
        backupDatabase(path, prompts, progress, freeSpace);
    }

    ScratchCollection scratch;
    const QString path = scratch.filePath(u"movies.mdb"_s);
    const QString target = scratch.filePath(u"sicherung"_s);
    ScriptedPrompts prompts;
    RecordingProgress progress;
};

TEST_F(BackupTest, CopiesTheOpenCollectionByteForByte) {
    ASSERT_TRUE(QDir().mkpath(target));
    // An earlier backup of that name is replaced without asking.
    QFile earlier(target + u"/movies.mdb"_s);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(20, 'x'));
    earlier.close();

    prompts.chooseFolderAnswer(target);
    prompts.answer(Answer::Ok);
    backup();
    EXPECT_EQ(prompts.folderTitles(), QStringList{u"Ordner suchen"_s});
    EXPECT_EQ(prompts.folderStarts(), QStringList{QString()});
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), successText);
    EXPECT_EQ(contentsOf(target + u"/movies.mdb"_s), contentsOf(path));
    EXPECT_EQ(filesIn(target), QStringList{u"movies.mdb"_s});
    EXPECT_TRUE(scratch.database.isOpen());
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
    EXPECT_EQ(progress.totals, std::vector<qint64>{QFileInfo(path).size()});
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.back(), QFileInfo(path).size());
}

TEST_F(BackupTest, CancellingTheFolderChoiceDoesNothing) {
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
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, RefusingTheOwnFolder,
    ::testing::Values(
        SameFolderCase{"Plain", [](const QString& folder) -> QString { return folder; }},
        SameFolderCase{"TrailingSeparator",
                       [](const QString& folder) -> QString { return folder + u'/'; }},
        SameFolderCase{"DotSegments",
                       [](const QString& folder) -> QString {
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

TEST_F(BackupTest, RefusesATargetWithoutEnoughFreeSpace) {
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
    EXPECT_EQ(progress.ended, progress.begun);
    EXPECT_TRUE(scratch.database.isOpen());
    EXPECT_EQ(mediaCount(scratch.database), 150);
}

TEST_F(BackupTest, AReadOnlyTargetIsAFileError) {
    TmpfsMount mount(target, 8 * 1024 * 1024, TmpfsMount::Access::ReadOnly);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    prompts.chooseFolderAnswer(target);
    EXPECT_THROW(backup(), FileError);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_TRUE(filesIn(target).isEmpty());
    EXPECT_EQ(mediaCount(scratch.database), 150);
}

TEST_F(BackupTest, AnUnreadableSourceIsAFileError) {
    ASSERT_TRUE(QDir().mkpath(target));
    prompts.chooseFolderAnswer(target);
    EXPECT_THROW(backupDatabase(scratch.filePath(u"fehlt.mdb"_s), prompts, progress, plentyOfSpace),
                 FileError);
    EXPECT_TRUE(filesIn(target).isEmpty());
}

}  // namespace
