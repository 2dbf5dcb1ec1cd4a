/*
 * Checks that lending every medium of a collection is all-or-nothing when the lending process is
 * killed partway. It builds a pristine collection of kMedia numbered media, then runs the
 * lendchild helper once without a kill to count how many write events it causes on the watched
 * folder. Later rounds restore the pristine copy and kill the child at event numbers spread across
 * that count. After each round the lent count must be zero or kMedia, and the file must pass an
 * integrity check.
 */
#include "database.h"
#include "killedchild.h"
#include "maintenancecollection.h"
#include "table.h"
#include "testcollection.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

namespace {

constexpr int kMedia = 3000;

// The file's changes, not the reading of it.
constexpr std::uint32_t kWrites =
    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// Opens a fresh Database on each call and counts rows of haupt marked 'Ja'.
int lentMedia(const QString& path) {
    Database database;
    database.open(path);
    Table lent(database, {QStringLiteral("select *from haupt where verliehen = 'Ja'")});
    lent.open();
    return lent.recordCount();
}

void copyFile(const QString& from, const QString& to) {
    // QFile::copy fails if the target exists, so the old copy is removed first.
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to));
}

TEST(KilledLending, LendsAllOrNoneOfTheSelectedMedia) {
    QTemporaryDir folder;
    QTemporaryDir store;
    // The template and settings live outside the watched folder, so only the working copy's
    // changes are counted.
    const QString pristine = store.filePath(QStringLiteral("vorlage.mdb"));
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
    const QString settings = store.filePath(QStringLiteral("Zelluvo.conf"));
    createCollection(pristine, numberedMedia(kMedia));
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/lendchild");
    const auto run = [&](int killAt) {
        return runChildKilledAt(child, {path, settings}, folder.path(), kWrites, killAt);
    };

    copyFile(pristine, path);
    // With 0 the child is expected to run to a normal exit, which gives the total event count.
    const ChildRun full = run(0);
    ASSERT_TRUE(full.exitedNormally);
    ASSERT_EQ(lentMedia(path), kMedia);
    ASSERT_GE(full.events, 20) << "too few file events to spread the kills over";

    constexpr int moments = 24;
    int killed = 0;
    // Stops after 24 killed runs or 72 rounds; later rounds reuse the same kill moments via round
    // % moments.
    for (int round = 0; killed < moments && round < 3 * moments; ++round) {
        copyFile(pristine, path);
        // With 49 events, round 0 kills at 1 and round 23 at 1 + 23*48/24 = 47.
        const int killAt = 1 + (round % moments) * (full.events - 1) / moments;
        const ChildRun killedRun = run(killAt);
        killed += killedRun.killed ? 1 : 0;
        const std::string moment =
            "killed at file event " + std::to_string(killAt) + " of " + std::to_string(full.events);
        // Opening for writing first rolls back what a killed run left in its journal.
        const int lent = lentMedia(path);
        ASSERT_TRUE(lent == 0 || lent == kMedia) << moment << ": " << lent << " lent";
        ASSERT_EQ(integrityOf(path), QStringLiteral("ok")) << moment;
    }
    std::printf("%d Dateiereignisse je Lauf, %d Läufe getötet\n", full.events, killed);
    // Allows a few rounds where the child finished before the kill landed.
    EXPECT_GE(killed, 20);
}

}  // namespace
