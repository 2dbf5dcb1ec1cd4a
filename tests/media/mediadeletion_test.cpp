/*
 * Tests deleteMedia, which removes the given media from haupt together with their sprachen and
 * untertitel rows and frees their visible numbers in a VisibleNumbers set. The fixture pairs a
 * collection with its file path, its database, the number set and a RecordingProgress. The checks
 * close the database and then count rows by path. The tests cover exact removal, a failure that
 * leaves everything in place, stepped progress for large batches and cancellation at any step.
 */
#include "mediadeletion.h"
#include "database.h"
#include "mediabatch.h"
#include "recordingprogress.h"
#include "testcollection.h"
#include "testfiles.h"
#include "testoutput.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

namespace {

// A collection in a folder of its own, and the visible numbers a deletion keeps in step with it.
class DeletionTest : public testing::Test {
protected:
    TestCollection collection;
    const QString path = collection.path();
    Database& database = collection.database;
    VisibleNumbers numbers;
    RecordingProgress progress;
};

class DeleteMedia : public DeletionTest {
protected:
    // Three media with two tracks each, and visible numbers 1 to 3 registered.
    void SetUp() override {
        collection.addMedia(threeMedia());
        for (const int nummer : {1, 2, 3}) {
            collection.addTracks(nummer, 2);
        }
        for (const int number : {1, 2, 3}) {
            numbers.addnumber(number);
        }
    }
};

TEST_F(DeleteMedia, RemovesExactlyTheMediaWithTheirTracks) {
    EXPECT_TRUE(deleteMedia(database, {1, 2}, numbers, progress));
    // The database is closed before the rows are counted by file path.
    database.close();
    for (const int nummer : {1, 2}) {
        for (const char* table : {"haupt", "sprachen", "untertitel"}) {
            EXPECT_EQ(rowsOfMedium(path, QString::fromLatin1(table), nummer), 0) << table << nummer;
        }
    }
    EXPECT_EQ(rowsOfMedium(path, QStringLiteral("haupt"), 3), 1);
    EXPECT_EQ(rowsOfMedium(path, QStringLiteral("sprachen"), 3), 2);
    EXPECT_EQ(rowsOfMedium(path, QStringLiteral("untertitel"), 3), 2);
    // Visible numbers 3 (nummer 1) and 1 (nummer 2) are free again.
    EXPECT_FALSE(numbers.contains(3));
    EXPECT_FALSE(numbers.contains(1));
    EXPECT_TRUE(numbers.contains(2));
}

// A trigger aborts the delete of nummer 2, so deleteMedia throws. Both media keep their rows, all
// three numbers stay registered, and the progress still ends once.
TEST_F(DeleteMedia, AFailureDeletesNothing) {
    // The second medium cannot be deleted: the first one comes back with its tracks.
    database.execSQL(
        QStringLiteral("create trigger gesperrt before delete on haupt when old.nummer = 2 "
                       "begin select raise(abort, 'gesperrt'); end"));
    EXPECT_ANY_THROW(deleteMedia(database, {1, 2}, numbers, progress));
    database.close();
    for (const int nummer : {1, 2}) {
        EXPECT_EQ(rowsOfMedium(path, QStringLiteral("haupt"), nummer), 1);
        EXPECT_EQ(rowsOfMedium(path, QStringLiteral("sprachen"), nummer), 2);
        EXPECT_EQ(rowsOfMedium(path, QStringLiteral("untertitel"), nummer), 2);
    }
    EXPECT_EQ(numbers.count(), 3);
    EXPECT_EQ(progress.ended, 1);
}

// More media than one step takes, each with tracks, some of them lent.
class DeleteManyMedia : public DeletionTest {
protected:
    // kMedia takes three steps: two full ones and a last one of 50 media.
    static constexpr int kMedia = 2 * kMediaPerStep + 50;

    // Each medium's visible number equals its nummer. Only the first and last media get tracks, so
    // both the first and the last step delete track rows.
    void SetUp() override {
        for (int nummer = 1; nummer <= kMedia; ++nummer) {
            numbers.addnumber(nummer);
            all.push_back(nummer);
        }
        collection.addMedia(numberedMedia(kMedia));
        collection.addTracks(1, 2);
        collection.addTracks(kMedia, 2);
    }

    std::vector<int> all;
};

TEST_F(DeleteManyMedia, CountsTheMediaInStepsAndDeletesThemAll) {
    EXPECT_TRUE(deleteMedia(database, all, numbers, progress));
    EXPECT_EQ(progress.texts,
              (std::vector<QString>{QStringLiteral("Die Filme werden gelöscht ...")}));
    EXPECT_EQ(progress.totals, (std::vector<qint64>{kMedia}));
    EXPECT_EQ(progress.cancellings, (std::vector<Cancelling>{Cancelling::Offered}));
    EXPECT_EQ(progress.steps, (std::vector<qint64>{kMediaPerStep, 2 * kMediaPerStep, kMedia}));
    EXPECT_EQ(progress.ended, 1);
    database.close();
    // Spot checks at the first, an in-between and the last nummer.
    for (const int nummer : {1, 150, kMedia}) {
        for (const char* table : {"haupt", "sprachen", "untertitel"}) {
            EXPECT_EQ(rowsOfMedium(path, QString::fromLatin1(table), nummer), 0) << table << nummer;
        }
    }
    EXPECT_EQ(numbers.count(), 0);
}

// Each cancelled run reports exactly cancelAfter steps. It leaves the file bytes and all kMedia
// numbers unchanged, and each of the three runs ends the progress once.
TEST_F(DeleteManyMedia, CancellingAtAnyStepLeavesEverythingAsItWas) {
    const QByteArray before = fileBytes(path);
    // Cancelled after the first step, a middle one and the last.
    for (const size_t cancelAfter : {1U, 2U, 3U}) {
        SCOPED_TRACE(cancelAfter);
        progress.cancelAfterSteps = cancelAfter;
        const size_t stepsBefore = progress.steps.size();
        EXPECT_FALSE(deleteMedia(database, all, numbers, progress));
        EXPECT_EQ(progress.steps.size() - stepsBefore, cancelAfter);
        EXPECT_EQ(numbers.count(), kMedia);
        EXPECT_EQ(fileBytes(path), before);
    }
    EXPECT_EQ(progress.ended, 3);
    database.close();
    EXPECT_EQ(rowsOfMedium(path, QStringLiteral("haupt"), kMedia), 1);
    EXPECT_EQ(rowsOfMedium(path, QStringLiteral("sprachen"), kMedia), 2);
}

}  // namespace
