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
    QByteArray storedThumbnail(int nummer) {
        return collection.stored(nummer, QStringLiteral("cover_thumb")).toByteArray();
    }

    TestCollection collection{threeMedia()};
    const QTemporaryDir& dir_ = collection.folder;
    Table& haupt = collection.tables.haupt;
};

TEST_F(MissingThumbnailTest, StoresTheThumbnailOfTheCoverAndPutsTheStatementBack) {
    const QString cover = dir_.filePath(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(writePlainJpeg(cover, {530, 338}, Qt::darkGreen));
    const QStringList listStatement = haupt.sql();

    const QByteArray made = storeMissingThumbnail(haupt, 2, cover);

    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(QImage::fromData(made, "JPEG").size(), QSize(265, 169));
    EXPECT_EQ(storedThumbnail(2), made);
    EXPECT_TRUE(storedThumbnail(1).isEmpty());
    EXPECT_EQ(haupt.sql(), listStatement);
    EXPECT_FALSE(haupt.isOpen());
}

TEST_F(MissingThumbnailTest, MissingUnreadableOrUnknownGivesNothingAndStoresNothing) {
    const QString notAPicture = dir_.filePath(QStringLiteral("cover.jpg"));
    writeFileBytes(notAPicture, QByteArrayLiteral("\xFF\xD8 this is no picture"));
    const QString good = dir_.filePath(QStringLiteral("good.jpg"));
    ASSERT_TRUE(writePlainJpeg(good, {40, 40}, Qt::red));

    EXPECT_TRUE(
        storeMissingThumbnail(haupt, 2, dir_.filePath(QStringLiteral("gone.jpg"))).isEmpty());
    EXPECT_TRUE(storeMissingThumbnail(haupt, 2, notAPicture).isEmpty());
    EXPECT_TRUE(storeMissingThumbnail(haupt, 2, QString()).isEmpty());
    EXPECT_TRUE(storedThumbnail(2).isEmpty());
    // A medium that is gone gets nothing, and no row appears for it.
    EXPECT_TRUE(storeMissingThumbnail(haupt, 99, good).isEmpty());
    EXPECT_EQ(collection.rowsOfMedium(QStringLiteral("haupt"), 99), 0);
}

}  // namespace
