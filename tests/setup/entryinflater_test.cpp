/*
 * Checks how compressed entry streams are inflated, both into memory with inflateStream and onto
 * disk with inflateToFile. In memory, a result carries either the bytes or an error text. The
 * tests build their streams with archiverecords::deflated, compare the round trip, probe the
 * optional size bound and cut streams short. On disk, a finished entry must fully replace an older
 * file, and a broken stream must leave the older file as it was, with nothing else added to the
 * folder.
 */
#include "entryinflater.h"
#include "archivewriter.h"
#include "setupfiles.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

// Gives repeatable filler of `size` bytes. Each byte is bits 16 to 19 of a linear congruential
// state added to 'a', so every byte is one of the letters 'a' to 'p' and the same bytes come back
// on every run.
QByteArray varied(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>((state >> 16) % 16 + 'a');
    }
    return bytes;
}

TEST(EntryInflaterTest, InflatesStreamsOfEveryRatio) {
    // Zeros inflate far beyond the first guess of the output's size and make it grow.
    for (const QByteArray& content :
         {QByteArray(), QByteArray("x"), varied(300 * 1024), QByteArray(10 * 1024 * 1024, '\0')}) {
        // Level 0 stores the data without compressing it, so streams whose output is no larger
        // than their input are covered too.
        for (const int level : {0, 1, 9}) {
            SCOPED_TRACE(testing::Message() << content.size() << " level " << level);
            const InflatedBytes inflated = inflateStream(archiverecords::deflated(content, level));
            EXPECT_EQ(inflated.error, QString());
            EXPECT_TRUE(inflated.bytes == content);
        }
    }
}

TEST(EntryInflaterTest, AcceptsExactlyTheBoundAndNotOneByteMore) {
    const QByteArray content(200 * 1024, 'a');
    const QByteArray stream = archiverecords::deflated(content);

    // The bound is inclusive: 200 KiB of 'a' inflates to exactly 204800 bytes, which passes a
    // bound of 204800 and fails one of 204799. A failure returns no partial bytes.
    EXPECT_EQ(inflateStream(stream, content.size()).bytes.size(), content.size());
    const InflatedBytes over = inflateStream(stream, content.size() - 1);
    EXPECT_FALSE(over.error.isEmpty());
    EXPECT_TRUE(over.bytes.isEmpty());
}

TEST(EntryInflaterTest, ReportsAStreamThatEndsEarly) {
    const QByteArray stream = archiverecords::deflated(varied(4096));
    // Lengths 0, 1 and 2 cut into the very start of the stream, half cuts its data, and size minus
    // one drops only its last byte. Each cut must be reported as an error, not taken as a shorter
    // result.
    for (const qsizetype length :
         {qsizetype{0}, qsizetype{1}, qsizetype{2}, stream.size() / 2, stream.size() - 1}) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(inflateStream(stream.first(length)).error.isEmpty());
    }
}

TEST(EntryInflaterTest, WritesTheFileWholeAndReplacesAnOldOne) {
    QTemporaryDir folder;
    // The old content is longer than the new one, so any leftover tail would show in the
    // comparison below.
    const QString path = writeFile(folder, QStringLiteral("movies.mdb"), "old and longer content");

    const ExtractionResult result =
        inflateToFile(archiverecords::deflated("new"), folder.path(), QStringLiteral("movies.mdb"));

    EXPECT_TRUE(result.complete());
    EXPECT_EQ(readFile(path), QByteArray("new"));
    EXPECT_FALSE(QFileInfo(path).isExecutable());
    // Only the one name remains, so no temporary file is left next to the target.
    EXPECT_EQ(filesBelow(folder.path()), QStringList{QStringLiteral("movies.mdb")});
}

TEST(EntryInflaterTest, LeavesTheOldFileWhenTheStreamIsBroken) {
    QTemporaryDir folder;
    const QString path = writeFile(folder, QStringLiteral("Zelluvo.exe"), "old program");
    QByteArray stream = archiverecords::deflated(varied(100 * 1024));
    // Dropping only the last byte is enough to break the stream.
    stream.chop(1);

    const ExtractionResult result =
        inflateToFile(stream, folder.path(), QStringLiteral("Zelluvo.exe"));

    EXPECT_EQ(result.status, ExtractionStatus::InflateError);
    EXPECT_EQ(readFile(path), QByteArray("old program"));
    // The folder still holds just the one file, so nothing half-written is left behind.
    EXPECT_EQ(filesBelow(folder.path()), QStringList{QStringLiteral("Zelluvo.exe")});
}

}  // namespace
