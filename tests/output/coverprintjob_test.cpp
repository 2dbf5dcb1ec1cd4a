/*
 * Checks coverRectangle and printCover for each CoverTarget. The picture must be stretched into
 * the target's rectangle in millimetres, on one landscape A4 page that carries the print title,
 * with a thin frame around the rectangle. printed() prints into a portrait, marginless PDF writer.
 * The result is measured with the external pdfinfo tool and rendered back to an image by
 * pdfPageImage. Pixels just inside and just outside each edge of the rectangle are then tested for
 * the cover colour, for white, or for the frame's grey.
 */
#include "coverprintjob.h"
#include "pdfreading.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <cmath>
#include <ostream>

namespace {

// At 100 dpi one pixel is 0.254 mm, so a point 1 mm inside an edge lies about 4 pixels in and
// clear of rounding.
constexpr int kDpi = 100;
constexpr double kMmPerInch = 25.4;
const QColor kCoverColour(200, 30, 40);

// "Page size" of pdfinfo in points.
QSizeF pdfPageSize(const QString& path) {
    // If pdfinfo is missing or prints no page size, the regex finds nothing and an empty size
    // comes back, which fails the size checks below.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s*([0-9.]+) x ([0-9.]+) pts"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                           : QSizeF();
}

// Millimetres to the nearest pixel: 297 mm at 100 dpi is 297 * 100 / 25.4 = 1169.3, so 1169.
int pixelsOf(double mm, int dpi = kDpi) {
    return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

// Each channel may differ by up to 6 from the cover colour after the trip through PDF and
// rendering.
bool isCover(const QColor& colour) {
    return std::abs(colour.red() - kCoverColour.red()) <= 6 &&
           std::abs(colour.green() - kCoverColour.green()) <= 6 &&
           std::abs(colour.blue() - kCoverColour.blue()) <= 6;
}

bool isWhite(const QColor& colour) {
    // Lightness 250 or above counts as white.
    return colour.lightness() >= 250;
}

struct TargetCase {
    CoverTarget target;
    CoverRectangle rectangle;
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << "target " << static_cast<int>(c.target);
}

class CoverPrintJob : public ::testing::TestWithParam<TargetCase> {
protected:
    // The cover printed on a portrait A4 writer without margins, as a printer hands it over.
    QString printed(const QImage& picture, CoverTarget target) {
        const QString path = folder_.filePath(QStringLiteral("cover.pdf"));
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        // Portrait and without margins, as a printer hands the device over. The landscape page
        // checked below must therefore come from printCover itself.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // The callback stores the title printCover gives the job in the PDF, where pdfTitle reads
        // it back.
        EXPECT_TRUE(printCover(
            pdf, [&pdf](const QString& title) { pdf.setTitle(title); }, picture, target));
        return path;
    }

    QTemporaryDir folder_;
};

TEST_P(CoverPrintJob, StretchesThePictureIntoTheTargetsRectangleOnOneLandscapePage) {
    const CoverRectangle expected = GetParam().rectangle;
    const CoverRectangle place = coverRectangle(GetParam().target);
    EXPECT_EQ(place.left, expected.left);
    EXPECT_EQ(place.top, expected.top);
    EXPECT_EQ(place.right, expected.right);
    EXPECT_EQ(place.bottom, expected.bottom);

    // A small picture of another shape than the rectangle: stretched, it fills it all.
    QImage picture(40, 90, QImage::Format_RGB32);
    picture.fill(kCoverColour);
    const QString path = printed(picture, GetParam().target);

    EXPECT_EQ(pdfPageCount(path), 1);
    EXPECT_EQ(pdfTitle(path), QStringLiteral("Zelluvo CoverPrint"));
    const QSizeF page = pdfPageSize(path);
    // A4 landscape in points, 297 mm and 210 mm at 72 points per inch: 841.89 by 595.28.
    EXPECT_NEAR(page.width(), 841.89, 0.5);
    EXPECT_NEAR(page.height(), 595.28, 0.5);

    const QImage shown = pdfPageImage(path, 1, kDpi);
    // 297 mm by 210 mm at 100 dpi is 1169 by 827 pixels, with one pixel allowed for rounding.
    ASSERT_NEAR(shown.width(), pixelsOf(297), 1);
    ASSERT_NEAR(shown.height(), pixelsOf(210), 1);
    // For DvdAmaray, (10 + 283) / 2 = 146.5 mm.
    const double middleX = (expected.left + expected.right) / 2.0;
    const double middleY = (expected.top + expected.bottom) / 2.0;
    // Just inside each edge the picture, just outside the white page.
    for (const auto& [x, y] :
         {std::pair{expected.left + 1.0, middleY}, std::pair{expected.right - 1.0, middleY},
          std::pair{middleX, expected.top + 1.0}, std::pair{middleX, expected.bottom - 1.0},
          std::pair{expected.left + 1.0, expected.top + 1.0},
          std::pair{expected.right - 1.0, expected.bottom - 1.0}}) {
        EXPECT_TRUE(isCover(shown.pixelColor(pixelsOf(x), pixelsOf(y))))
            << x << " mm, " << y << " mm";
    }
    // One millimetre outside each edge the page must be white, so the picture does not spill past
    // the rectangle.
    for (const auto& [x, y] :
         {std::pair{expected.left - 1.0, middleY}, std::pair{expected.right + 1.0, middleY},
          std::pair{middleX, expected.top - 1.0}, std::pair{middleX, expected.bottom + 1.0}}) {
        EXPECT_TRUE(isWhite(shown.pixelColor(pixelsOf(x), pixelsOf(y))))
            << x << " mm, " << y << " mm";
    }
}

TEST_P(CoverPrintJob, FramesTheRectangle) {
    const CoverRectangle expected = GetParam().rectangle;
    // A white picture leaves only the frame to see. It is the printer's thinnest line, a light
    // grey on a raster coarser than the printer's.
    constexpr int kFineDpi = 300;
    // Frame pixels must be darker than 240; white is 250 or above, so a frame too faint to tell
    // from paper fails.
    constexpr int kFrameLightness = 240;
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Rendered at 300 dpi, where one pixel is about 0.085 mm, fine enough to hold the thin frame
    // line.
    const QImage shown = pdfPageImage(printed(picture, GetParam().target), 1, kFineDpi);
    ASSERT_FALSE(shown.isNull());
    const auto at = [](double mm) { return pixelsOf(mm, kFineDpi); };

    // The darkest pixel within two pixels of an edge, across it.
    const auto darkestAcross = [&shown](int x, int y, bool vertical) {
        int darkest = 255;
        for (int step = -2; step <= 2; ++step) {
            const QPoint near = vertical ? QPoint(x + step, y) : QPoint(x, y + step);
            darkest = std::min(darkest, shown.pixelColor(near).lightness());
        }
        return darkest;
    };
    const int middleX = at((expected.left + expected.right) / 2.0);
    const int middleY = at((expected.top + expected.bottom) / 2.0);
    EXPECT_LT(darkestAcross(at(expected.left), middleY, true), kFrameLightness);
    EXPECT_LT(darkestAcross(at(expected.right), middleY, true), kFrameLightness);
    EXPECT_LT(darkestAcross(middleX, at(expected.top), false), kFrameLightness);
    EXPECT_LT(darkestAcross(middleX, at(expected.bottom), false), kFrameLightness);
    // The centre, 1 mm inside the left edge and 1 mm outside the right and bottom edges must be
    // white. This shows that the frame is only a line and that the white picture leaves the inside
    // blank.
    for (const QPoint& blank :
         {QPoint(middleX, middleY), QPoint(at(expected.left + 1), middleY),
          QPoint(at(expected.right + 1), middleY), QPoint(middleX, at(expected.bottom + 1))}) {
        EXPECT_TRUE(isWhite(shown.pixelColor(blank))) << blank.x() << ", " << blank.y();
    }
}

// The expected rectangle for each target, compared field by field with coverRectangle and then
// used for every pixel check.
INSTANTIATE_TEST_SUITE_P(Targets, CoverPrintJob,
                         ::testing::Values(TargetCase{CoverTarget::DvdAmaray, {10, 10, 283, 194}},
                                           TargetCase{CoverTarget::CdFront, {10, 10, 132, 131}},
                                           TargetCase{CoverTarget::CdBack, {10, 10, 161, 128}}));

}  // namespace
