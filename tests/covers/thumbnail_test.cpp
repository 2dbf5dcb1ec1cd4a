/*
 * Tests three thumbnail functions. thumbnailSize fits a picture into the thumbnail box while
 * keeping its shape. makeThumbnail reads a picture file and returns a JPEG or an error.
 * generate_thumbnail writes that JPEG into the cover_thumb field of a table row. Generated
 * pictures in four coloured quarters show by their corners that the whole picture was drawn and
 * turned upright. File cases cover JPEG and BMP input, huge, progressive and cut JPEGs, embedded
 * previews and unreadable files, and the last fixture runs against a test collection's haupt
 * table.
 */
#include "thumbnail.h"

#include "table.h"
#include "testcollection.h"
#include "testpictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <ostream>

namespace {

// --- Geometry -------------------------------------------------------------------------------

struct GeometryCase {
    const char* name;
    QSize picture;
    QSize thumbnail;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

class ThumbnailGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ThumbnailGeometryTest, FitsTheBoxWithThePicturesAspectRatio) {
    EXPECT_EQ(thumbnailSize(GetParam().picture), GetParam().thumbnail);
}

// The cases put the box at 265×169. Portrait 1000×1420 at 169 rows is 119.0 wide. SlightlyTooWide
// at 169 rows would be 269 wide, so the width is held at 265 and the height becomes 1000 ×
// 265/1590 = 166.67, expected as 167. Halves round to even, a thin strip keeps at least one row or
// column, and an empty picture gives an empty size.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ThumbnailGeometryTest,
    ::testing::Values(GeometryCase{"Portrait", {1000, 1420}, {119, 169}},
                      // 169 * 2 = 338 is too wide; 265 / 2 = 132.5 goes to the even 132.
                      GeometryCase{"Landscape", {2000, 1000}, {265, 132}},
                      GeometryCase{"Square", {1000, 1000}, {169, 169}},
                      // 268.71 rounds to 269, above 265.
                      GeometryCase{"SlightlyTooWide", {1590, 1000}, {265, 167}},
                      // 265.4 rounds to 265, which still fits.
                      GeometryCase{"JustFitsTheWidth", {2654, 1690}, {265, 169}},
                      GeometryCase{"WidthHalfGoesDownToEven", {500, 1000}, {84, 169}},
                      GeometryCase{"WidthHalfGoesUpToEven", {1500, 1000}, {254, 169}},
                      GeometryCase{"HeightHalfGoesDownToEven", {530, 5}, {265, 2}},
                      GeometryCase{"ThinStripKeepsOneRow", {10000, 10}, {265, 1}},
                      GeometryCase{"ThinColumnKeepsOneColumn", {10, 10000}, {1, 169}},
                      GeometryCase{"NoPicture", {0, 0}, {}}));

// --- Picture files --------------------------------------------------------------------------

// A picture in four coloured quarters, so that a thumbnail shows whether all of it was drawn.
QImage quarters(const QSize& size) {
    // With odd sizes the right and bottom quarters take the extra column or row, so the four
    // rectangles cover every pixel.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight,
                     Qt::yellow);
    return image;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QImage decodeJpeg(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // QImageReader on a buffer detects the format from the bytes, so this checks that the result
    // really is a JPEG.
    EXPECT_EQ(reader.format(), QByteArrayLiteral("jpeg"));
    return reader.read();
}

// The first entry of the first quantisation table: libjpeg scales the standard table's 16 to
// 3 at quality 90 (8 at its default 75).
int firstQuantisationStep(const QByteArray& jpeg) {
    // In the JPEG standard, 0xFFDB starts a quantisation table segment. The two marker bytes are
    // followed by two length bytes and one precision/id byte, so the first table entry sits at
    // offset 5. The function returns -1 when no table is found.
    const qsizetype table = jpeg.indexOf(QByteArrayLiteral("\xFF\xDB"));
    return table < 0 ? -1 : static_cast<unsigned char>(jpeg.at(table + 5));
}

bool near(QRgb actual, QColor expected) {
    // Each channel may differ by less than 40, which leaves room for JPEG's lossy colours.
    constexpr int kTolerance = 40;
    return qAbs(qRed(actual) - expected.red()) < kTolerance &&
           qAbs(qGreen(actual) - expected.green()) < kTolerance &&
           qAbs(qBlue(actual) - expected.blue()) < kTolerance;
}

class ThumbnailFileTest : public ::testing::Test {
protected:
    QString save(const QImage& image, const QString& fileName) {
        const QString path = folder.filePath(fileName);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }

    QString writeBytes(const QString& fileName, const QByteArray& bytes) {
        const QString path = folder.filePath(fileName);
        writeFile(path, bytes);
        return path;
    }

    // Every file a test writes lives here and is removed with the fixture.
    QTemporaryDir folder;
};

struct PictureCase {
    const char* name;
    const char* fileName;
    QSize picture;
    QSize thumbnail;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class ThumbnailOfPictureTest : public ThumbnailFileTest,
                               public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ThumbnailOfPictureTest, IsAJpegOfTheWholePictureStretchedToTheThumbnailSize) {
    // The file name's extension picks the format that image.save writes, so the same quarters
    // become a JPEG or a BMP.
    const QString path = save(quarters(GetParam().picture), QString::fromUtf8(GetParam().fileName));

    const ThumbnailResult result = makeThumbnail(path);

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // 3 is the step that quality 90 gives, so the thumbnail is written at that quality whatever
    // the input format.
    EXPECT_EQ(firstQuantisationStep(result.jpeg), 3);
    const QImage thumbnail = decodeJpeg(result.jpeg);
    ASSERT_EQ(thumbnail.size(), GetParam().thumbnail);
    // The samples sit two pixels in from each edge, well inside each corner quarter even at 119
    // wide.
    const int right = thumbnail.width() - 3;
    const int bottom = thumbnail.height() - 3;
    EXPECT_TRUE(near(thumbnail.pixel(2, 2), Qt::red));
    EXPECT_TRUE(near(thumbnail.pixel(right, 2), Qt::green));
    EXPECT_TRUE(near(thumbnail.pixel(2, bottom), Qt::blue));
    EXPECT_TRUE(near(thumbnail.pixel(right, bottom), Qt::yellow));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ThumbnailOfPictureTest,
    ::testing::Values(PictureCase{"PortraitJpeg", "portrait.jpg", {1000, 1420}, {119, 169}},
                      PictureCase{"LandscapeJpeg", "landscape.JPEG", {2000, 1000}, {265, 132}},
                      PictureCase{"PortraitBmp", "portrait.bmp", {1000, 1420}, {119, 169}},
                      PictureCase{"SmallerThanTheThumbnail", "small.jpg", {50, 71}, {119, 169}}));

TEST_F(ThumbnailFileTest, FineDetailIsAveragedNotPicked) {
    // A one-pixel checkerboard scaled down smoothly is an even grey; picking pixels would leave
    // black and white.
    QImage board(1000, 1420, QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            board.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    const ThumbnailResult result = makeThumbnail(save(board, QStringLiteral("board.bmp")));

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QImage thumbnail = decodeJpeg(result.jpeg);
    for (const QPoint at : {QPoint(10, 10), QPoint(60, 84), QPoint(100, 150)}) {
        EXPECT_NEAR(qGray(thumbnail.pixel(at)), 128, 12);
    }
}

TEST_F(ThumbnailFileTest, HugeJpegIsDecodedScaledDown) {
    // Uniform, so the file stays small. A full decode would need 100 MB, far above the limit
    // set here; the reduced scale needs less than 2 MB.
    QImage huge(10000, 10000, QImage::Format_Grayscale8);
    huge.fill(90);
    const QString path = save(huge, QStringLiteral("huge.jpg"));
    huge = QImage();
    const int previousLimit = QImageReader::allocationLimit();
    // The limit is in megabytes. 16 is below the 100 MB a full decode needs, but at an eighth of
    // each side 1250×1250 one-byte pixels come to about 1.6 MB.
    QImageReader::setAllocationLimit(16);

    const ThumbnailResult result = makeThumbnail(path);

    // Restored before the assertions, because a failing ASSERT would return before this line and
    // leave the limit at 16 for later tests.
    QImageReader::setAllocationLimit(previousLimit);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QImage thumbnail = decodeJpeg(result.jpeg);
    EXPECT_EQ(thumbnail.size(), QSize(169, 169));
    EXPECT_NEAR(qGray(thumbnail.pixel(84, 84)), 90, 3);
}

TEST_F(ThumbnailFileTest, APhonePhotoIsTurnedUprightAsItsOrientationMarkSays) {
    // Stored lying on its side, marked to be turned a quarter clockwise.
    QBuffer stored;
    stored.open(QIODevice::WriteOnly);
    // Written into memory as 1420×1000 at quality 95, so the orientation mark can be spliced into
    // the bytes before they reach a file.
    ASSERT_TRUE(quarters({1420, 1000}).save(&stored, "JPEG", 95));
    const QString path =
        writeBytes(QStringLiteral("phone.jpg"), withExifOrientation(stored.data(), 6));

    const ThumbnailResult result = makeThumbnail(path);

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QImage thumbnail = decodeJpeg(result.jpeg);
    ASSERT_EQ(thumbnail.size(), QSize(119, 169));
    const int right = thumbnail.width() - 3;
    const int bottom = thumbnail.height() - 3;
    // Turned a quarter clockwise, the stored left column becomes the top row: blue at top left,
    // red at top right, and yellow and green below.
    EXPECT_TRUE(near(thumbnail.pixel(2, 2), Qt::blue));
    EXPECT_TRUE(near(thumbnail.pixel(right, 2), Qt::red));
    EXPECT_TRUE(near(thumbnail.pixel(2, bottom), Qt::yellow));
    EXPECT_TRUE(near(thumbnail.pixel(right, bottom), Qt::green));
}

// A progressive JPEG's several scans each refine the whole picture, so a cut file may still decode
// to a full-size but coarse image.
QByteArray progressiveJpeg(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArrayLiteral("jpeg"));
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
}

TEST_F(ThumbnailFileTest, ProgressiveJpegIsReadToItsLastScan) {
    const QByteArray intact = progressiveJpeg(quarters({1000, 1420}));
    const QString whole = writeBytes(QStringLiteral("progressive.jpg"), intact);
    // Cut after three quarters of its bytes. makeThumbnail must fail rather than use what the
    // earlier scans give.
    const QString cut = writeBytes(QStringLiteral("cut.jpg"), intact.left(intact.size() * 3 / 4));

    const ThumbnailResult fromWhole = makeThumbnail(whole);

    ASSERT_TRUE(fromWhole.ok()) << fromWhole.error.toStdString();
    EXPECT_EQ(decodeJpeg(fromWhole.jpeg).size(), QSize(119, 169));
    EXPECT_FALSE(makeThumbnail(cut).ok());
}

TEST_F(ThumbnailFileTest, EveryCutOfAJpegIsAnError) {
    for (const QByteArray& intact : {readAll(save(quarters({300, 426}), QStringLiteral("a.jpg"))),
                                     progressiveJpeg(quarters({300, 426}))}) {
        // Every seventh length up to 800 bytes covers the headers closely, then every 331st length
        // steps through the picture data. Length 0 makes an empty file.
        for (qsizetype length = 0; length < intact.size(); length += length < 800 ? 7 : 331) {
            const QString cut = writeBytes(QStringLiteral("cut.jpg"), intact.left(length));
            EXPECT_FALSE(makeThumbnail(cut).ok()) << "cut after " << length << " bytes";
        }
    }
}

// An intact JPEG with a preview picture, complete with its own end marker, in an APP1 segment
// right after the start marker, as cameras write them.
QByteArray withEmbeddedPreview(const QByteArray& intact) {
    QBuffer preview;
    preview.open(QIODevice::WriteOnly);
    QImage(16, 16, QImage::Format_RGB32).save(&preview, "JPEG");
    // The payload starts with the six-byte EXIF identifier, and the preview's own start and end
    // markers follow inside it.
    const QByteArray payload = QByteArrayLiteral("Exif\0\0") + preview.data();
    QByteArray segment = QByteArrayLiteral("\xFF\xE1");
    // The segment length is big-endian and counts its own two bytes, e.g. a 700-byte payload gives
    // 702, written as bytes 0x02 0xBE.
    segment.append(static_cast<char>((payload.size() + 2) >> 8));
    segment.append(static_cast<char>((payload.size() + 2) & 0xFF));
    // Inserted after the first two bytes, the start-of-image marker, so it becomes the first
    // segment.
    return intact.left(2) + segment + payload + intact.mid(2);
}

TEST_F(ThumbnailFileTest, AnEmbeddedPreviewIsNotTakenForTheEnd) {
    const QByteArray intact =
        withEmbeddedPreview(readAll(save(quarters({1000, 1420}), QStringLiteral("intact.jpg"))));
    const QString whole = writeBytes(QStringLiteral("preview.jpg"), intact);
    const QString cut = writeBytes(QStringLiteral("cut.jpg"), intact.left(intact.size() / 2));

    EXPECT_TRUE(makeThumbnail(whole).ok()) << makeThumbnail(whole).error.toStdString();
    // Cut at half, the file's first part still holds the small preview's end marker, yet it must
    // count as broken.
    EXPECT_FALSE(makeThumbnail(cut).ok());
}

struct BrokenCase {
    const char* name;
    const char* fileName;
    // Builds the file's bytes from an intact picture's bytes.
    QByteArray (*damage)(const QByteArray& intact);
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenPictureTest : public ThumbnailFileTest,
                          public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPictureTest, GivesAnErrorNamingTheFile) {
    const QString fileName = QString::fromUtf8(GetParam().fileName);
    // The intact picture takes the damaged file's extension, jpg or bmp, so the damage hits the
    // format under test.
    const QString intact = save(quarters({1000, 1420}),
                                QStringLiteral("intact.") + fileName.section(QLatin1Char('.'), -1));
    const QString path = writeBytes(fileName, GetParam().damage(readAll(intact)));

    const ThumbnailResult result = makeThumbnail(path);

    EXPECT_FALSE(result.ok());
    // A failure carries no JPEG bytes, and its message begins with the cover's path.
    EXPECT_TRUE(result.jpeg.isEmpty());
    EXPECT_TRUE(result.error.startsWith(
        QStringLiteral("Das Cover \"%1\" kann nicht gelesen werden: ").arg(path)))
        << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPictureTest,
    ::testing::Values(
        BrokenCase{"JpegCutInItsPictureData", "cut.jpg",
                   [](const QByteArray& intact) { return intact.left(intact.size() / 2); }},
        BrokenCase{"JpegCutInItsHeader", "header.jpg",
                   [](const QByteArray& intact) { return intact.left(300); }},
        BrokenCase{"JpegWithoutItsEndMarker", "noend.jpg",
                   [](const QByteArray& intact) { return intact.chopped(2); }},
        BrokenCase{"BmpCutInItsRows", "cut.bmp",
                   [](const QByteArray& intact) { return intact.left(intact.size() / 2); }},
        BrokenCase{"BmpCutInItsHeader", "header.bmp",
                   [](const QByteArray& intact) { return intact.left(20); }},
        BrokenCase{"TextNamedJpg", "text.jpg",
                   [](const QByteArray&) { return QByteArrayLiteral("Kein Bild, nur Text.\n"); }},
        BrokenCase{"EmptyFile", "empty.jpg", [](const QByteArray&) { return QByteArray(); }}));

TEST_F(ThumbnailFileTest, ANonPictureReportsTheDecodersMessage) {
    const QString path = writeBytes(QStringLiteral("text.jpg"), QByteArrayLiteral("Text\n"));
    QImageReader decoder(path);
    // Confirms that the decoder itself fails on the file, so its errorString is the text
    // makeThumbnail's message must end with.
    ASSERT_FALSE(decoder.size().isValid());

    EXPECT_TRUE(makeThumbnail(path).error.endsWith(decoder.errorString()));
}

TEST_F(ThumbnailFileTest, TrailingBytesAfterTheEndMarkerAreHarmless) {
    const QString intact = save(quarters({1000, 1420}), QStringLiteral("intact.jpg"));
    const QString path =
        writeBytes(QStringLiteral("trailer.jpg"), readAll(intact) + QByteArray(1000, '\0'));

    const ThumbnailResult result = makeThumbnail(path);

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(decodeJpeg(result.jpeg).size(), QSize(119, 169));
}

TEST_F(ThumbnailFileTest, AMissingFileIsAnError) {
    EXPECT_FALSE(makeThumbnail(folder.filePath(QStringLiteral("fehlt.jpg"))).ok());
}

// --- Writing into a collection row ----------------------------------------------------------

class GenerateThumbnailTest : public ThumbnailFileTest {
protected:
    void SetUp() override { haupt().open(); }

    Table& haupt() { return collection.tables.haupt; }

    // Appends and posts one row, nummer 1, with the given bytes as its thumbnail. Tests then move
    // to it with first() and edit().
    void appendMedium(const QByteArray& thumbnail) {
        haupt().append();
        haupt().field(QStringLiteral("nummer")).setInteger(1);
        haupt().field(QStringLiteral("titel")).setString(QStringLiteral("Metropolis"));
        haupt().field(QStringLiteral("cover_thumb")).setBlob(thumbnail);
        haupt().post();
    }

    // The stored thumbnail, read back through a fresh open.
    QByteArray storedThumbnail() {
        // Reading after a close and an open shows what post() left in the table.
        haupt().close();
        haupt().open();
        haupt().first();
        return haupt().field(QStringLiteral("cover_thumb")).asBlob();
    }

    TestCollection collection;
    const QByteArray oldThumbnail = QByteArrayLiteral("alt");
};

TEST_F(GenerateThumbnailTest, WritesTheThumbnailIntoTheAppendedRow) {
    const QString cover = save(quarters({1000, 1420}), QStringLiteral("cover.jpg"));

    // generate_thumbnail runs between append and post, filling the row that is being appended.
    haupt().append();
    haupt().field(QStringLiteral("nummer")).setInteger(1);
    generate_thumbnail(cover, haupt());
    haupt().post();

    EXPECT_EQ(decodeJpeg(storedThumbnail()).size(), QSize(119, 169));
}

TEST_F(GenerateThumbnailTest, ReplacesTheThumbnailOfTheEditedRow) {
    appendMedium(oldThumbnail);
    const QString cover = save(quarters({2000, 1000}), QStringLiteral("cover.bmp"));

    haupt().first();
    haupt().edit();
    generate_thumbnail(cover, haupt());
    haupt().post();

    EXPECT_EQ(decodeJpeg(storedThumbnail()).size(), QSize(265, 132));
}

TEST_F(GenerateThumbnailTest, DoesNothingForAMissingFileOrAClosedTable) {
    appendMedium(oldThumbnail);
    const QString cover = save(quarters({1000, 1420}), QStringLiteral("cover.jpg"));

    haupt().first();
    haupt().edit();
    // A missing file, a folder and an empty path each leave the field as it was, without throwing.
    generate_thumbnail(folder.filePath(QStringLiteral("fehlt.jpg")), haupt());
    generate_thumbnail(folder.path(), haupt());
    generate_thumbnail(QString(), haupt());
    haupt().post();
    // On the closed table the call must change nothing either.
    haupt().close();
    generate_thumbnail(cover, haupt());

    EXPECT_EQ(storedThumbnail(), oldThumbnail);
}

TEST_F(GenerateThumbnailTest, AnUnreadablePictureThrowsAndLeavesTheRowAlone) {
    appendMedium(oldThumbnail);
    const QString cover = writeBytes(QStringLiteral("cover.jpg"), QByteArrayLiteral("Text\n"));

    haupt().first();
    haupt().edit();
    // Unlike a missing file, a file that exists but cannot be decoded throws ThumbnailError. The
    // post after it keeps the old bytes.
    EXPECT_THROW(generate_thumbnail(cover, haupt()), ThumbnailError);
    haupt().post();

    EXPECT_EQ(storedThumbnail(), oldThumbnail);
}

}  // namespace
