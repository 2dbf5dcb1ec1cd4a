/*
 * Tests the print module against a real PDF writer. It is expected to convert millimetres to
 * device pixels with ties rounded to the even neighbour, read the page size and orientation from
 * the writer, and measure text with Arial metrics. It should also draw text, filled and outlined
 * rectangles, stretched pictures and lines at millimetre positions. The drawn file is read back
 * through helpers for page count, title, embedded fonts, word boxes and a rasterised page, and
 * each check compares those readings with the millimetres given.
 */
#include "printmodule.h"
#include "pdfreading.h"
#include "printcolours.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>

namespace {

// At 600 dpi a millimetre is 600 / 25.4 ≈ 23.622 pixels, the scale used by the pixel cases and the
// page checks below.
constexpr int kDpi = 600;
constexpr double kMmPerInch = 25.4;
// Advance of "M" in Arial (and the metric-compatible Liberation Sans), in em units.
constexpr double kArialMAdvance = 1706.0 / 2048.0;
// A point is 1/72 inch, so 25.4 / 72 ≈ 0.3528 mm.
constexpr double kPointInMm = kMmPerInch / 72.0;

class PrintModuleTest : public ::testing::Test {
protected:
    // A4 with zero margins, so the module's page size equals the full sheet of 210 x 297 mm in
    // portrait.
    std::unique_ptr<QPdfWriter> writer(QPageLayout::Orientation orientation) {
        auto pdf = std::make_unique<QPdfWriter>(file());
        pdf->setResolution(kDpi);
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
        return pdf;
    }
    QString file() const { return folder_.filePath(QStringLiteral("module.pdf")); }

    // Holds the output file, which is deleted together with the folder when the fixture ends.
    QTemporaryDir folder_;
};

struct PixelCase {
    double mm;
    double pixelsPerMm;
    int pixels;
};

class MillimetresToPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(MillimetresToPixels, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(millimetresToPixels(GetParam().mm, GetParam().pixelsPerMm), GetParam().pixels);
}

// With 2.5 pixels per mm, odd millimetres land exactly on halves: 2.5→2, 7.5→8, 12.5→12, 17.5→18,
// so ties go to the even integer. At 600 dpi, 10 mm = 236.22 → 236 and 278 mm = 6566.93 → 6567.
INSTANTIATE_TEST_SUITE_P(Cases, MillimetresToPixels,
                         ::testing::Values(PixelCase{1, 2.5, 2}, PixelCase{3, 2.5, 8},
                                           PixelCase{5, 2.5, 12}, PixelCase{7, 2.5, 18},
                                           PixelCase{11.5, 1.0, 12}, PixelCase{12.5, 1.0, 12},
                                           PixelCase{10, kDpi / kMmPerInch, 236},
                                           PixelCase{278, kDpi / kMmPerInch, 6567},
                                           PixelCase{0, kDpi / kMmPerInch, 0}));

TEST_F(PrintModuleTest, ReadsThePageInMillimetresAndPixels) {
    auto pdf = writer(QPageLayout::Portrait);
    const PrintModule module(*pdf);
    EXPECT_EQ(module.pageWidthMm(), 210);
    EXPECT_EQ(module.pageHeightMm(), 297);
    EXPECT_DOUBLE_EQ(module.horizontalPixelsPerMm(), kDpi / kMmPerInch);
    EXPECT_DOUBLE_EQ(module.verticalPixelsPerMm(), kDpi / kMmPerInch);
    // 10 mm × 23.622 = 236.2 → 236 and 195 mm × 23.622 = 4606.3 → 4606.
    EXPECT_EQ(module.xPixels(10), 236);
    EXPECT_EQ(module.yPixels(195), 4606);
}

// The orientation changes after the module is built but before begin(), and the swapped size shows
// afterwards, so begin() must read the page layout again.
TEST_F(PrintModuleTest, TakesTheOrientationSetBeforeTheDocumentBegins) {
    auto pdf = writer(QPageLayout::Portrait);
    PrintModule module(*pdf);
    pdf->setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(module.begin(QStringLiteral("Probe")));
    EXPECT_EQ(module.pageWidthMm(), 297);
    EXPECT_EQ(module.pageHeightMm(), 210);
    module.end();
}

TEST_F(PrintModuleTest, MeasuresTextInArialMetrics) {
    auto pdf = writer(QPageLayout::Portrait);
    PrintModule module(*pdf);
    module.setFont(QStringLiteral("Arial"), 8, false);
    const double m = module.textWidthMm(QStringLiteral("M"));
    // An 8 pt "M" is 0.833 × 8 × 0.3528 ≈ 2.35 mm, and widths must add up across repeated glyphs
    // within 0.02 mm.
    EXPECT_NEAR(m, kArialMAdvance * 8 * kPointInMm, 0.02);
    EXPECT_NEAR(module.textWidthMm(QStringLiteral("MMMMMMMMMM")), 10 * m, 0.02);
    EXPECT_NEAR(module.textWidthPixels(QStringLiteral("M")), m * module.horizontalPixelsPerMm(),
                1e-6);
    module.setFont(QStringLiteral("Arial"), 12, false);
    EXPECT_NEAR(module.textWidthMm(QStringLiteral("M")), 1.5 * m, 0.02);
    const double regular = module.textWidthMm(QStringLiteral("Darsteller"));
    module.setFont(QStringLiteral("Arial"), 12, true);
    // The bold face of the same size must be clearly wider, by over half a millimetre for this
    // word.
    EXPECT_GT(module.textWidthMm(QStringLiteral("Darsteller")), regular + 0.5);
}

TEST_F(PrintModuleTest, PlacesTextWithItsTopLeftAtTheGivenMillimetres) {
    {
        // The module and writer are destroyed at the end of this block, before the file is read
        // back.
        auto pdf = writer(QPageLayout::Portrait);
        // The callback receives the title passed to begin(); here it becomes the PDF title checked
        // below.
        PrintModule module(*pdf, [&pdf](const QString& title) { pdf->setTitle(title); });
        ASSERT_TRUE(module.begin(QStringLiteral("Zelluvo Probe")));
        module.setFont(QStringLiteral("Arial"), 12, false);
        module.outText(20, 30, QStringLiteral("Links"));
        module.textCenterX(50, QStringLiteral("Mitte"));
        module.newPage();
        module.outText(100, 200, QStringLiteral("Zweite"));
        module.end();
    }
    EXPECT_EQ(pdfPageCount(file()), 2);
    EXPECT_EQ(pdfTitle(file()), QStringLiteral("Zelluvo Probe"));
    // Arial is expected to be embedded as Liberation Sans; on failure every embedded font name is
    // printed.
    EXPECT_TRUE(pdfFontNames(file()).contains(QStringLiteral("LiberationSans")))
        << pdfFontNames(file()).join(u' ').toStdString();

    const std::vector<PdfWord> first = pdfWords(file(), 1);
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[0].text, QStringLiteral("Links"));
    // The glyph box starts at the pen's left and the font's top.
    EXPECT_NEAR(first[0].box.left(), 20, 0.3);
    EXPECT_NEAR(first[0].box.top(), 30, 0.3);
    EXPECT_EQ(first[1].text, QStringLiteral("Mitte"));
    // textCenterX centres on the 210 mm page width, so the word's middle lies at 105 mm.
    EXPECT_NEAR(first[1].box.center().x(), 105, 0.3);
    EXPECT_NEAR(first[1].box.top(), 50, 0.3);
    const std::vector<PdfWord> second = pdfWords(file(), 2);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_NEAR(second[0].box.left(), 100, 0.3);
    EXPECT_NEAR(second[0].box.top(), 200, 0.3);
}

TEST_F(PrintModuleTest, FillsRectanglesAndStretchesPictures) {
    {
        auto pdf = writer(QPageLayout::Portrait);
        PrintModule module(*pdf);
        ASSERT_TRUE(module.begin(QStringLiteral("Probe")));
        module.setBrush(QColor(153, 204, 255), Qt::SolidPattern);
        // The four numbers are two corners in millimetres: the samples below at 20 mm down fall
        // inside 10..50 and 60..100 across.
        module.drawRect(10, 10, 50, 30);
        // Without a brush the second rectangle stays unfilled and the page shows white inside it,
        // while the wide pen darkens its top edge at 10 mm.
        module.setBrush(Qt::white, Qt::NoBrush);
        module.setLineStyle(10, Qt::SolidLine);
        module.drawRect(60, 10, 100, 30);
        // A 40 x 10 image, left half red and right half blue, drawn into a 100 x 20 mm box, so its
        // proportions are not kept.
        QImage picture(40, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = picture.width() / 2; x < picture.width(); ++x) {
                picture.setPixelColor(x, y, Qt::blue);
            }
        }
        module.printGraph(10, 40, 110, 60, picture);
        module.drawLine(10, 80, 110, 80);
        module.end();
    }
    // At 254 dpi a millimetre is ten pixels.
    const QImage page = pdfPageImage(file(), 1, 254);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(closeTo(page.pixelColor(300, 200), QColor(153, 204, 255)));
    EXPECT_TRUE(closeTo(page.pixelColor(800, 200), Qt::white));
    EXPECT_LT(page.pixelColor(800, 100).lightness(), 64);
    EXPECT_TRUE(closeTo(page.pixelColor(300, 500), Qt::red));
    EXPECT_TRUE(closeTo(page.pixelColor(900, 500), Qt::blue));
    EXPECT_TRUE(closeTo(page.pixelColor(900, 650), Qt::white));
    EXPECT_TRUE(closeTo(page.pixelColor(500, 800), Qt::black));
}

}  // namespace
