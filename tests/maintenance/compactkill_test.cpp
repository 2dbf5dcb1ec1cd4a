#include "collectionfile.h"
#include "collectionfixtures.h"
#include "killedchild.h"
#include "leftovers.h"
#include "maintenancecollection.h"
#include "table.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Runs the compacting child on the file while watching its folder; at the `killAt`-th file
// event in the folder (0: never) the child is killed at once.
ChildRun runChild(const QString& path, int killAt) {
    return runChildKilledAt(QCoreApplication::applicationDirPath() + u"/compactchild"_s, {path},
                            QFileInfo(path).absolutePath(), IN_ALL_EVENTS, killAt);
}

void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to));
}

// Every medium of the pristine collection, by number and title.
std::vector<std::string> mediaOf(const QString& path) {
    Database database;
    openCollection(database, path);
    return columnValues(database, u"select *from haupt order by nummer"_s, u"titel"_s);
}

TEST(KilledCompaction, LeavesTheWholeCollectionAtEveryMoment) {
    QTemporaryDir folder;
    QTemporaryDir store;
    const QString pristine = store.filePath(u"vorlage.mdb"_s);
    const QString path = folder.filePath(u"movies.mdb"_s);
    {
        Database database;
        openNewCollection(database, pristine, buildNewCollection);
        addDescribedMedia(database, 3000, 1500);
        // Half of the space goes free, so compacting has work to do.
        database.execSQL(u"DELETE FROM haupt WHERE nummer % 2 = 0"_s);
    }
    ASSERT_GT(QFileInfo(pristine).size(), 4 * 1024 * 1024);
    const std::vector<std::string> media = mediaOf(pristine);
    ASSERT_EQ(media.size(), 1500U);

    copyFile(pristine, path);
    const ChildRun full = runChild(path, 0);
    ASSERT_TRUE(full.exitedNormally);
    ASSERT_GE(full.events, 20) << "too few file events to spread the kills over";
    ASSERT_LT(QFileInfo(path).size(), QFileInfo(pristine).size());

    constexpr int moments = 24;
    int killed = 0;
    for (int round = 0; killed < moments && round < 3 * moments; ++round) {
        // A copy left by the run before stays: the next run must cope with it.
        copyFile(pristine, path);
        const int killAt = 1 + (round % moments) * (full.events - 1) / moments;
        const ChildRun run = runChild(path, killAt);
        killed += run.killed ? 1 : 0;
        const std::string moment =
            "killed at file event " + std::to_string(killAt) + " of " + std::to_string(full.events);
        ASSERT_EQ(integrityOf(path), u"ok"_s) << moment;
        ASSERT_EQ(mediaOf(path), media) << moment;
    }
    std::printf("%d Dateiereignisse je Lauf, %d Läufe getötet\n", full.events, killed);
    EXPECT_GE(killed, 20);
    // What the last killed run left goes at the next start.
    Leftovers(folder.filePath(u"notiz"_s)).removeAfterKill(path);
    EXPECT_FALSE(QFileInfo::exists(path + u".compact"_s));
    EXPECT_EQ(mediaOf(path), media);

    const ChildRun last = runChild(path, 0);
    EXPECT_TRUE(last.exitedNormally);
    EXPECT_FALSE(QFileInfo::exists(path + u".compact"_s));
    EXPECT_EQ(mediaOf(path), media);
}

}  // namespace
