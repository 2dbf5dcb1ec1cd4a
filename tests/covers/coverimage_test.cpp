/*
 * Tests readCover, which reads a picture file into a CoverImage, and fitCoverInto. Pictures in
 * four coloured quarters, written with an EXIF orientation mark, show by their corner colours
 * whether the picture came out upright. readCover passes the upright whole size to a callback and
 * decodes at the size the callback returns. Further cases check the fitting arithmetic, a scan too
 * large to decode whole, and the error text for broken or missing files.
 */
#include "coverimage.h"

#include "testpictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <ostream>

namespace {

// Top left, top right, bottom left, bottom right, in the order cornersOf fills a Quarters.
const Quarters kQuarters{Qt::red, Qt::green, Qt::blue, Qt::yellow};

// The colours at the picture's four corners, a few pixels in.
Quarters cornersOf(const QImage& picture) {
    // width - 4 is three pixels in from the last column, width - 1. This matches the 3 used on the
    // left and top, so each sample sits the same distance from its edge.
    const int right = picture.width() - 4;
    const int bottom = picture.height() - 4;
    return {picture.pixelColor(3, 3), picture.pixelColor(right, 3), picture.pixelColor(3, bottom),
            picture.pixelColor(right, bottom)};
}

void expectCorners(const QImage& picture, const Quarters& expected) {
    const Quarters shown = cornersOf(picture);
    EXPECT_TRUE(nearColour(shown.topLeft, expected.topLeft)) << "top left";
    EXPECT_TRUE(nearColour(shown.topRight, expected.topRight)) << "top right";
    EXPECT_TRUE(nearColour(shown.bottomLeft, expected.bottomLeft)) << "bottom left";
    EXPECT_TRUE(nearColour(shown.bottomRight, expected.bottomRight)) << "bottom right";
}

class CoverImageTest : public ::testing::Test {
protected:
    // Writes the bytes into the temporary folder and returns the path. A failed open is only
    // reported, and the path still comes back.
    QString write(const QString& fileName, const QByteArray& bytes) {
        const QString path = folder_.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Removed with the fixture, taking every written file with it.
    QTemporaryDir folder_;
};

// --- Orientation ------------------------------------------------------------------------------

struct OrientationCase {
    const char* name;
    int orientation;
    QSize upright;
    Quarters corners;
};

void PrintTo(const OrientationCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverOrientationTest : public CoverImageTest,
                             public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(CoverOrientationTest, ComesOutUprightAsTheCameraMarkedIt) {
    const OrientationCase& c = GetParam();
    const QString path =
        write(QStringLiteral("photo.jpg"),
              withExifOrientation(jpegInQuarters({400, 300}, kQuarters), c.orientation));

    // Returning the whole size asks for the picture unscaled.
    const CoverImage cover = readCover(path, [](const QSize& whole) { return whole; });

    ASSERT_TRUE(cover.ok()) << cover.error.toStdString();
    EXPECT_EQ(cover.fullSize, c.upright);
    EXPECT_EQ(cover.picture.size(), c.upright);
    expectCorners(cover.picture, c.corners);
}

// The lambda names each instance after its case, e.g. HalfTurn. EXIF marks 6, 3 and 8 turn the
// picture a quarter clockwise, a half turn and a quarter anticlockwise. The quarter turns swap
// width and height.
INSTANTIATE_TEST_SUITE_P(
    Marks, CoverOrientationTest,
    ::testing::Values(
        OrientationCase{"AsStored", 1, {400, 300}, kQuarters},
        // The stored left column is the upright picture's top row.
        OrientationCase{
            "QuarterTurnClockwise", 6, {300, 400}, {Qt::blue, Qt::red, Qt::yellow, Qt::green}},
        OrientationCase{"HalfTurn", 3, {400, 300}, {Qt::yellow, Qt::blue, Qt::green, Qt::red}},
        OrientationCase{
            "QuarterTurnAnticlockwise", 8, {300, 400}, {Qt::green, Qt::yellow, Qt::red, Qt::blue}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(CoverImageTest, AskedSizeIsTheUprightPicturesSize) {
    const QString path = write(QStringLiteral("photo.jpg"),
                               withExifOrientation(jpegInQuarters({800, 600}, kQuarters), 6));
    QSize offered;

    // The callback is offered the size after turning: 600×800 for the 800×600 file marked 6. The
    // returned 150×200 is the size decoded, while fullSize keeps the whole picture's size.
    const CoverImage cover = readCover(path, [&offered](const QSize& whole) {
        offered = whole;
        return QSize(150, 200);
    });

    ASSERT_TRUE(cover.ok()) << cover.error.toStdString();
    EXPECT_EQ(offered, QSize(600, 800));
    EXPECT_EQ(cover.fullSize, QSize(600, 800));
    EXPECT_EQ(cover.picture.size(), QSize(150, 200));
    expectCorners(cover.picture, {Qt::blue, Qt::red, Qt::yellow, Qt::green});
}

// --- Size -------------------------------------------------------------------------------------

TEST_F(CoverImageTest, AScanTooLargeToDecodeWholeIsReadAtTheSizeAskedFor) {
    const QString path = folder_.filePath(QStringLiteral("scan.jpg"));
    ASSERT_TRUE(writeJpegInQuarters(path, {9000, 12000}, kQuarters));
    // Whole it would take 432 MB, more than the decoder allows.
    ASSERT_TRUE(QImageReader(path).read().isNull());

    const CoverImage cover = readCover(path, [](const QSize& whole) {
        // Fitting 12000 rows into 1536 is a factor of 0.128, and 9000 × 0.128 = 1152, so only a
        // 1152×1536 picture is decoded.
        return fitCoverInto(whole, {2732, 1536});
    });

    ASSERT_TRUE(cover.ok()) << cover.error.toStdString();
    EXPECT_EQ(cover.fullSize, QSize(9000, 12000));
    EXPECT_EQ(cover.picture.size(), QSize(1152, 1536));
    expectCorners(cover.picture, kQuarters);
}

struct FitCase {
    const char* name;
    QSize whole;
    QSize box;
    QSize fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class CoverFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CoverFitTest, ShrinksToTheBoxKeepingTheShape) {
    EXPECT_EQ(fitCoverInto(GetParam().whole, GetParam().box), GetParam().fitted);
}

// WiderThanTheBox: 2560/9600 of 100 rows is 26.67, which is expected as 26. ThinStripKeepsOneRow
// shrinks 10 rows by 0.01 but keeps one. NoBox shows that an empty box leaves the size as it is.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CoverFitTest,
    ::testing::Values(FitCase{"Smaller", {400, 560}, {2048, 1536}, {400, 560}},
                      FitCase{"JustFits", {2048, 1536}, {2048, 1536}, {2048, 1536}},
                      FitCase{"TallerThanTheBox", {9000, 12000}, {2732, 1536}, {1152, 1536}},
                      FitCase{"WiderThanTheBox", {9600, 100}, {2560, 2048}, {2560, 26}},
                      FitCase{"ThinStripKeepsOneRow", {100000, 10}, {1000, 1000}, {1000, 1}},
                      FitCase{"NoBox", {9000, 12000}, {}, {9000, 12000}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// --- Errors -----------------------------------------------------------------------------------

TEST_F(CoverImageTest, AFileThatIsNoPictureOrIsMissingGivesAnErrorNamingIt) {
    // Three ways to fail: text with a picture extension, a real JPEG cut after half its bytes, and
    // a path with no file behind it.
    const QString text = write(QStringLiteral("text.jpg"), QByteArrayLiteral("Kein Bild\n"));
    const QByteArray intact = jpegInQuarters({400, 300}, kQuarters);
    const QString cut = write(QStringLiteral("cut.jpg"), intact.left(intact.size() / 2));
    const QString missing = folder_.filePath(QStringLiteral("fehlt.jpg"));

    for (const QString& path : {text, cut, missing}) {
        const CoverImage cover = readCover(path, [](const QSize& whole) { return whole; });
        EXPECT_FALSE(cover.ok()) << path.toStdString();
        EXPECT_TRUE(cover.picture.isNull());
        EXPECT_TRUE(cover.error.startsWith(
            QStringLiteral("Das Cover \"%1\" kann nicht gelesen werden: ").arg(path)))
            << cover.error.toStdString();
    }
}

}  // namespace
