/*
 * Checks storeMissingThumbnail on a collection of three media. The function reads a cover file,
 * stores a scaled JPEG in the cover_thumb column of the given medium and returns the same bytes. A
 * missing file, bytes that are no picture, an empty path and an unknown medium each return empty
 * bytes and store nothing.
 */
#include "missingthumbnail.h"

#include "database.h"
#include "testcollection.h"
#include "testfiles.h"
#include "testpictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

class MissingThumbnailTest : public ::testing::Test {
protected:
    // Reads a medium's cover_thumb column as bytes; empty bytes mean nothing was stored.
    QByteArray storedThumbnail(int nummer) {
        return collection.stored(nummer, QStringLiteral("cover_thumb")).toByteArray();
    }

    TestCollection collection{threeMedia()};
    const QTemporaryDir& dir_ = collection.folder;
    Database& database = collection.database;
};

TEST_F(MissingThumbnailTest, StoresTheThumbnailOfTheCover) {
    const QString cover = dir_.filePath(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(writePlainJpeg(cover, {530, 338}, Qt::darkGreen));

    const QByteArray made = storeMissingThumbnail(database, 2, cover);

    ASSERT_FALSE(made.isEmpty());
    // The 530x338 cover comes back halved, at 265x169.
    EXPECT_EQ(QImage::fromData(made, "JPEG").size(), QSize(265, 169));
    EXPECT_EQ(storedThumbnail(2), made);
    // Medium 1 was never named, so only medium 2 gets the thumbnail.
    EXPECT_TRUE(storedThumbnail(1).isEmpty());
}

TEST_F(MissingThumbnailTest, MissingUnreadableOrUnknownGivesNothingAndStoresNothing) {
    const QString notAPicture = dir_.filePath(QStringLiteral("cover.jpg"));
    writeFileBytes(notAPicture, QByteArrayLiteral("\xFF\xD8 this is no picture"));
    const QString good = dir_.filePath(QStringLiteral("good.jpg"));
    ASSERT_TRUE(writePlainJpeg(good, {40, 40}, Qt::red));

    EXPECT_TRUE(
        storeMissingThumbnail(database, 2, dir_.filePath(QStringLiteral("gone.jpg"))).isEmpty());
    EXPECT_TRUE(storeMissingThumbnail(database, 2, notAPicture).isEmpty());
    EXPECT_TRUE(storeMissingThumbnail(database, 2, QString()).isEmpty());
    // None of the three failing calls left bytes in medium 2.
    EXPECT_TRUE(storedThumbnail(2).isEmpty());
    // A medium that is gone gets nothing, and no row appears for it.
    EXPECT_TRUE(storeMissingThumbnail(database, 99, good).isEmpty());
    // Storing must not create a haupt row for a medium that does not exist.
    EXPECT_EQ(collection.rowsOfMedium(QStringLiteral("haupt"), 99), 0);
}

}  // namespace
