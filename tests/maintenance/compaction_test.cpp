/*
 * Tests compactionReport's wording and compactDatabase, which compacts the open collection through
 * a copy beside it with the ".compact" suffix, shows one message through the prompts and reports
 * progress. The fixture builds a collection of 300 media; tests delete rows to free space,
 * compact, then check the file size, the message, that the database is still open and usable, and
 * that no ".compact" file remains. Other tests put obstacles in the way, such as a leftover copy,
 * a folder in the copy's place or a read-only mount, and check that the collection stays open and
 * whole.
 */
#include "compaction.h"
#include "collectionfixtures.h"
#include "leftovers.h"
#include "maintenancecollection.h"
#include "recordingprogress.h"
#include "scriptedprompts.h"
#include "tmpfsmount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Expected whenever compacting fails; the collection must stay whole.
const QString failureText = u"Beim Bereinigen der Datenbank ist ein Fehler aufgetreten."_s;
// Expected when the file did not shrink.
const QString noGainText =
    u"Die Datenbank wurde bereinigt. Allerdings konnte dadurch kein zusätzlicher Speicherplatz "
    u"gewonnen werden."_s;

// File sizes in bytes before and after compacting, and the exact text expected for them.
struct ReportCase {
    qint64 before;
    qint64 after;
    const char* report;
};

class CompactionReport : public ::testing::TestWithParam<ReportCase> {};

// Gains below 1024 are given in bytes, larger ones in whole KByte rounded down: 15000 minus 10000
// is 5000, and 5000 / 1024 gives 4. 1023 stays "1023 Bytes", 1024 becomes "1 KByte", and a gain of
// 1 still reads "Bytes". A zero or negative gain gives the no-gain text.
TEST_P(CompactionReport, SaysTheGainInBytesOrWholeKByte) {
    EXPECT_EQ(compactionReport(GetParam().before, GetParam().after),
              QString::fromUtf8(GetParam().report));
}

INSTANTIATE_TEST_SUITE_P(
    Gains, CompactionReport,
    ::testing::Values(
        ReportCase{10800, 10000,
                   "Die Datenbank wurde bereinigt. 800 Bytes Speicherplatz konnten dadurch "
                   "gewonnen werden."},
        ReportCase{15000, 10000,
                   "Die Datenbank wurde bereinigt. 4 KByte Speicherplatz konnten dadurch "
                   "gewonnen werden."},
        ReportCase{11023, 10000,
                   "Die Datenbank wurde bereinigt. 1023 Bytes Speicherplatz konnten dadurch "
                   "gewonnen werden."},
        ReportCase{11024, 10000,
                   "Die Datenbank wurde bereinigt. 1 KByte Speicherplatz konnten dadurch "
                   "gewonnen werden."},
        ReportCase{10001, 10000,
                   "Die Datenbank wurde bereinigt. 1 Bytes Speicherplatz konnten dadurch "
                   "gewonnen werden."},
        ReportCase{10000, 10000,
                   "Die Datenbank wurde bereinigt. Allerdings konnte dadurch kein zusätzlicher "
                   "Speicherplatz gewonnen werden."},
        ReportCase{10000, 12000,
                   "Die Datenbank wurde bereinigt. Allerdings konnte dadurch kein zusätzlicher "
                   "Speicherplatz gewonnen werden."}));

class CompactionTest : public ::testing::Test {
protected:
    // Each test starts with 300 media.
    void SetUp() override { addDescribedMedia(scratch.database, 300, 2000); }

    void compact() { compactDatabase(scratch.database, prompts, progress); }

    TestCollection scratch{buildNewCollection};
    const QString path = scratch.path();
    ScriptedPrompts prompts;
    RecordingProgress progress;
};

TEST_F(CompactionTest, DeletedMediaGiveTheirSpaceBackInKByte) {
    // Keeps media 1 to 10, freeing most of the file for compacting.
    scratch.database.execSQL(u"DELETE FROM haupt WHERE nummer > 10"_s);
    const qint64 before = QFileInfo(path).size();
    prompts.answer(Answer::Ok);
    compact();

    const qint64 after = QFileInfo(path).size();
    ASSERT_LT(after, before);
    // At least 1 KByte gained, so the message takes its KByte form.
    ASSERT_GE((before - after) / 1024, 1);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Information);
    // Built with the same integer division by 1024 that the report uses.
    EXPECT_EQ(prompts.lastText(),
              u"Die Datenbank wurde bereinigt. %1 KByte Speicherplatz "
              u"konnten dadurch gewonnen werden."_s.arg((before - after) / 1024));
    EXPECT_TRUE(scratch.database.isOpen());
    EXPECT_EQ(mediaCount(scratch.database), 10);
    // The working copy is gone after a successful run.
    EXPECT_FALSE(QFileInfo::exists(path + u".compact"_s));
}

TEST_F(CompactionTest, AFreshlyCompactedFileGainsNothing) {
    prompts.answer(Answer::Ok);
    compact();
    prompts.answer(Answer::Ok);
    // The second run finds nothing to free and so shows the no-gain text as its message.
    compact();
    ASSERT_EQ(prompts.messages().size(), 2U);
    EXPECT_EQ(prompts.messages()[1].kind, MessageKind::Information);
    EXPECT_EQ(prompts.lastText(), noGainText);
    EXPECT_EQ(mediaCount(scratch.database), 300);
}

TEST_F(CompactionTest, ShowsProgressByTheSizeOfTheCopy) {
    scratch.database.execSQL(u"DELETE FROM haupt WHERE nummer > 100"_s);
    const qint64 before = QFileInfo(path).size();
    prompts.answer(Answer::Ok);
    compact();
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
    // The single total is the file's size before compacting; the steps only rise and never pass
    // it.
    EXPECT_EQ(progress.totals, std::vector<qint64>{before});
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_TRUE(std::is_sorted(progress.steps.begin(), progress.steps.end()));
    EXPECT_LE(progress.steps.back(), before);
}

TEST_F(CompactionTest, ThroughASymbolicLinkCompactsTheFileAndKeepsTheLink) {
    const QString link = scratch.filePath(u"verweis.mdb"_s);
    ASSERT_TRUE(QFile::link(path, link));
    scratch.database.execSQL(u"DELETE FROM haupt WHERE nummer > 10"_s);
    // The database is reopened through the link, so compacting works on the link's path.
    scratch.database.open(link);
    const qint64 before = QFileInfo(path).size();
    prompts.answer(Answer::Ok);
    compact();

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The link must still point to the real file, not have been replaced by the compacted copy.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), path);
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_FALSE(QFileInfo::exists(path + u".compact"_s));
    EXPECT_FALSE(QFileInfo::exists(link + u".compact"_s));
    // What is written after compacting reaches the file the link leads to.
    scratch.database.execSQL(u"DELETE FROM haupt WHERE nummer > 5"_s);
    scratch.database.close();
    // Opened by the real path, to show the later delete went into the file the link leads to.
    Database file;
    file.open(path);
    EXPECT_EQ(mediaCount(file), 5);
}

TEST_F(CompactionTest, TheCompactedFileKeepsItsPermissions) {
    for (const QFile::Permissions permissions :
         {QFile::ReadOwner | QFile::WriteOwner,
          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup}) {
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
        prompts.answer(Answer::Ok);
        compact();
        // The owner's, the group's and the others' rights; the user's follow from them.
        constexpr int kStoredRights = 0x7077;
        EXPECT_EQ(QFileInfo(path).permissions().toInt() & kStoredRights,
                  permissions.toInt() & kStoredRights);
        EXPECT_EQ(mediaCount(scratch.database), 300);
    }
}

TEST_F(CompactionTest, ACopyLeftByAKilledRunIsRemovedAtTheNextStartAlsoBehindALink) {
    const QString link = scratch.filePath(u"verweis.mdb"_s);
    ASSERT_TRUE(QFile::link(path, link));
    // Closed so the collection is not in use, as at a fresh start after a kill.
    scratch.database.close();
    QFile leftover(path + u".compact"_s);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write(QByteArray(5000, 'x'));
    leftover.close();
    // Called with the link, the leftover next to the real file must still be found. The note file
    // is never created.
    Leftovers(scratch.filePath(u"notiz"_s)).removeAfterKill(link);
    EXPECT_FALSE(QFileInfo::exists(path + u".compact"_s));
    EXPECT_EQ(integrityOf(path), u"ok"_s);
}

TEST_F(CompactionTest, ACopyLeftByAnInterruptedRunIsRemoved) {
    QFile leftover(path + u".compact"_s);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write(QByteArray(5000, 'x'));
    leftover.close();
    prompts.answer(Answer::Ok);
    // A leftover copy found when compacting starts must not make the run fail; it is removed or
    // replaced.
    compact();
    EXPECT_NE(prompts.lastText(), failureText);
    EXPECT_FALSE(QFileInfo::exists(path + u".compact"_s));
    EXPECT_EQ(integrityOf(path), u"ok"_s);
    EXPECT_EQ(mediaCount(scratch.database), 300);
}

TEST_F(CompactionTest, ACopyThatCannotBeWrittenLeavesTheCollectionOpenAndWhole) {
    // A folder in the copy's place cannot be removed or written over.
    ASSERT_TRUE(QDir().mkpath(path + u".compact/besetzt"_s));
    // Opening indexes the medium tables; the dump to compare with has them too.
    scratch.database.open(path);
    // Taken after the reopen, so both dumps include the indexes that opening creates.
    const std::vector<std::string> original = dumpCollection(scratch.database);
    prompts.answer(Answer::Ok);
    compact();
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), failureText);
    // Progress is ended once, even though compacting failed.
    EXPECT_EQ(progress.ended, 1);
    EXPECT_TRUE(scratch.database.isOpen());
    EXPECT_EQ(dumpCollection(scratch.database), original);
    EXPECT_EQ(integrityOf(path), u"ok"_s);
}

TEST_F(CompactionTest, AReadOnlyFolderLeavesTheCollectionOpenAndWhole) {
    const QString mountPoint = scratch.filePath(u"nurlesen"_s);
    // The collection is copied into a tmpfs that is then made read-only, so no copy can be written
    // beside it.
    TmpfsMount mount(mountPoint, 8 * 1024 * 1024);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    const QString mounted = mountPoint + u"/movies.mdb"_s;
    scratch.database.execSQL(u"DELETE FROM haupt WHERE nummer > 10"_s);
    scratch.database.close();
    ASSERT_TRUE(QFile::copy(path, mounted));
    ASSERT_TRUE(mount.makeReadOnly());
    Database database;
    database.open(mounted);

    prompts.answer(Answer::Ok);
    compactDatabase(database, prompts, progress);
    EXPECT_EQ(prompts.lastText(), failureText);
    EXPECT_TRUE(database.isOpen());
    // The failed run leaves the database open with its 10 media.
    EXPECT_EQ(mediaCount(database), 10);
    EXPECT_EQ(integrityOf(mounted), u"ok"_s);
}

}  // namespace
