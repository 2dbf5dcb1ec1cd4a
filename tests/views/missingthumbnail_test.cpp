#include "missingthumbnail.h"

#include "collectiontables.h"
#include "database.h"
#include "testcollection.h"
#include "testpictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

class MissingThumbnailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        createCollection(path_, threeMedia());
        database_.open(path_);
        tables_ = std::make_unique<CollectionTables>(database_);
    }

    QByteArray storedThumbnail(int nummer) {
        Table haupt(database_,
                    {QStringLiteral("select *from haupt where nummer = %1").arg(nummer)});
        haupt.open();
        return haupt.field(QStringLiteral("cover_thumb")).asBlob();
    }

    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("movies.mdb"));
    Database database_;
    std::unique_ptr<CollectionTables> tables_;
};

TEST_F(MissingThumbnailTest, StoresTheThumbnailOfTheCoverAndPutsTheStatementBack) {
    const QString cover = dir_.filePath(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(writePlainJpeg(cover, {530, 338}, Qt::darkGreen));
    const QStringList listStatement = tables_->haupt.sql();

    const QByteArray made = storeMissingThumbnail(tables_->haupt, 2, cover);

    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(QImage::fromData(made, "JPEG").size(), QSize(265, 169));
    EXPECT_EQ(storedThumbnail(2), made);
    EXPECT_TRUE(storedThumbnail(1).isEmpty());
    EXPECT_EQ(tables_->haupt.sql(), listStatement);
    EXPECT_FALSE(tables_->haupt.isOpen());
}

TEST_F(MissingThumbnailTest, MissingUnreadableOrUnknownGivesNothingAndStoresNothing) {
    const QString notAPicture = dir_.filePath(QStringLiteral("cover.jpg"));
    writeFileBytes(notAPicture, QByteArrayLiteral("\xFF\xD8 this is no picture"));
    const QString good = dir_.filePath(QStringLiteral("good.jpg"));
    ASSERT_TRUE(writePlainJpeg(good, {40, 40}, Qt::red));

    EXPECT_TRUE(storeMissingThumbnail(tables_->haupt, 2, dir_.filePath(QStringLiteral("gone.jpg")))
                    .isEmpty());
    EXPECT_TRUE(storeMissingThumbnail(tables_->haupt, 2, notAPicture).isEmpty());
    EXPECT_TRUE(storeMissingThumbnail(tables_->haupt, 2, QString()).isEmpty());
    EXPECT_TRUE(storedThumbnail(2).isEmpty());
    // A medium that is gone gets nothing, and no row appears for it.
    EXPECT_TRUE(storeMissingThumbnail(tables_->haupt, 99, good).isEmpty());
    EXPECT_EQ(rowsOfMedium(path_, QStringLiteral("haupt"), 99), 0);
}

}  // namespace
