/*
 * Checks viewPicture and viewPictureSize for every entry of kPictures. Each pixmap has its layout
 * size times the device pixel ratio and covers part of its area. Each picture fits its place in
 * the layout, shows the expected colours at sample points and differs from every other picture of
 * the same size. One test also lays all pictures out on a sheet and saves it when the screenshot
 * directory variable is set.
 */
#include "viewpictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>

namespace {

struct NamedPicture {
    ViewPicture picture;
    const char* name;
};

// Gives each picture a name for test names and failure messages. The sheet test places entry 0 on
// its own wide row, so that entry must stay first.
constexpr std::array kPictures = {
    NamedPicture{ViewPicture::NoCover, "NoCover"},
    NamedPicture{ViewPicture::StarFull, "StarFull"},
    NamedPicture{ViewPicture::StarHalf, "StarHalf"},
    NamedPicture{ViewPicture::StarEmpty, "StarEmpty"},
    NamedPicture{ViewPicture::Fsk0, "Fsk0"},
    NamedPicture{ViewPicture::Fsk6, "Fsk6"},
    NamedPicture{ViewPicture::Fsk12, "Fsk12"},
    NamedPicture{ViewPicture::Fsk16, "Fsk16"},
    NamedPicture{ViewPicture::Fsk18, "Fsk18"},
    NamedPicture{ViewPicture::FskJk, "FskJk"},
    NamedPicture{ViewPicture::FskUngeprueft, "FskUngeprueft"},
    NamedPicture{ViewPicture::FskAbove12, "FskAbove12"},
    NamedPicture{ViewPicture::FskUpTo12, "FskUpTo12"},
    NamedPicture{ViewPicture::Region0, "Region0"},
    NamedPicture{ViewPicture::Region1, "Region1"},
    NamedPicture{ViewPicture::Region2, "Region2"},
    NamedPicture{ViewPicture::Region3, "Region3"},
    NamedPicture{ViewPicture::Region4, "Region4"},
    NamedPicture{ViewPicture::Region5, "Region5"},
    NamedPicture{ViewPicture::Region6, "Region6"},
    NamedPicture{ViewPicture::ArrowUp, "ArrowUp"},
    NamedPicture{ViewPicture::ArrowDown, "ArrowDown"},
    NamedPicture{ViewPicture::ArrowLeft, "ArrowLeft"},
    NamedPicture{ViewPicture::ArrowRight, "ArrowRight"},
    NamedPicture{ViewPicture::Bullet, "Bullet"},
    NamedPicture{ViewPicture::Close, "Close"},
};

// Share of the pixels that the picture covers.
double coveredShare(const QImage& image) {
    // Any pixel with a nonzero alpha counts as covered, however faint it is.
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return double(covered) / (image.width() * image.height());
}

// Each parameter is a picture together with a device pixel ratio.
class ViewPictureTest : public ::testing::TestWithParam<std::tuple<NamedPicture, qreal>> {};

TEST_P(ViewPictureTest, IsDrawnAtItsLayoutSizeTimesTheRatio) {
    const auto [named, ratio] = GetParam();
    const QSize size = viewPictureSize(named.picture);

    const QPixmap pixmap = viewPicture(named.picture, ratio);

    ASSERT_FALSE(pixmap.isNull());
    // At ratio 2 a 16x16 star becomes a 32x32 pixmap, while its device-independent size stays
    // 16x16.
    EXPECT_EQ(pixmap.size(), size * ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(size));
    // Every picture fills a good part of its square; an unreadable resource leaves it clear.
    EXPECT_GT(coveredShare(pixmap.toImage()), 0.2);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, ViewPictureTest,
                         ::testing::Combine(::testing::ValuesIn(kPictures),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& instance) {
                             return std::string(std::get<0>(instance.param).name) +
                                    (std::get<1>(instance.param) == 1.0 ? "AtRatio1" : "AtRatio2");
                         });

TEST(ViewPictureSizeTest, FitsTheLayoutPlaces) {
    EXPECT_EQ(viewPictureSize(ViewPicture::NoCover), QSize(265, 169));
    EXPECT_EQ(viewPictureSize(ViewPicture::StarHalf), QSize(16, 16));
    // A badge at 7,18 ends above the text label at 8,68; the generic one at 22,32 too.
    EXPECT_LE(18 + viewPictureSize(ViewPicture::Fsk16).height(), 68);
    EXPECT_LE(32 + viewPictureSize(ViewPicture::FskAbove12).height(), 68);
    // The region picture at 396,421 stays inside the format box 384,344 129x113.
    const QRect region(QPoint(396, 421), viewPictureSize(ViewPicture::Region3));
    // The box spans x 384 to 512 and y 344 to 456. Placed at 396,421, the region picture may
    // therefore be at most 117 wide and 36 high.
    EXPECT_TRUE(QRect(384, 344, 129, 113).contains(region));
    EXPECT_EQ(viewPictureSize(ViewPicture::ArrowDown), QSize(12, 12));
    EXPECT_EQ(viewPictureSize(ViewPicture::Close), QSize(12, 12));
}

struct ColourCase {
    ViewPicture picture;
    QPoint point;  // in layout pixels
    QColor colour;
};

// Each channel may differ by up to 24 to allow for antialiasing, but the pixel must be fully
// opaque, so a transparent sample fails.
bool near(const QColor& actual, const QColor& expected) {
    return std::abs(actual.red() - expected.red()) <= 24 &&
           std::abs(actual.green() - expected.green()) <= 24 &&
           std::abs(actual.blue() - expected.blue()) <= 24 && actual.alpha() == 255;
}

TEST(ViewPictureColourTest, BadgesAndStarsCarryTheirColours) {
    const QColor gold(0xf6, 0xb4, 0x00);
    const QColor grey(0xdd, 0xe0, 0xe5);
    // Badge body left of the writing.
    const QPoint body(7, 26);
    // Sampling 7,8 and 8,8 shows the half star gold on its left and grey on its right.
    const std::array cases = {
        ColourCase{ViewPicture::StarFull, {7, 8}, gold},
        ColourCase{ViewPicture::StarFull, {8, 8}, gold},
        ColourCase{ViewPicture::StarHalf, {7, 8}, gold},
        ColourCase{ViewPicture::StarHalf, {8, 8}, grey},
        ColourCase{ViewPicture::StarEmpty, {8, 8}, grey},
        ColourCase{ViewPicture::Fsk0, body, Qt::white},
        ColourCase{ViewPicture::Fsk6, body, QColor(0xff, 0xd2, 0x0a)},
        ColourCase{ViewPicture::Fsk12, body, QColor(0x2f, 0x9e, 0x48)},
        ColourCase{ViewPicture::Fsk16, body, QColor(0x1f, 0x6f, 0xd1)},
        ColourCase{ViewPicture::Fsk18, body, QColor(0xd8, 0x26, 0x2e)},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const ColourCase& c : cases) {
            const QImage image = viewPicture(c.picture, ratio).toImage();
            // The point is in layout pixels and is scaled by the ratio, so both ratios sample the
            // same spot of the picture.
            const QColor actual = image.pixelColor(c.point * ratio);
            EXPECT_TRUE(near(actual, c.colour))
                << "picture " << int(c.picture) << " at ratio " << ratio << ": "
                << actual.name(QColor::HexArgb).toStdString() << " instead of "
                << c.colour.name().toStdString();
        }
    }
}

// This overload takes an explicit size. At ratio 2, a 217x144 size gives 434x288 device pixels.
TEST(ViewPictureStretchTest, DrawsAtAnySize) {
    // The info panel shows the no-cover picture in its 217x144 thumbnail box.
    const QPixmap pixmap = viewPicture(ViewPicture::NoCover, QSize(217, 144), 2.0);

    EXPECT_EQ(pixmap.size(), QSize(434, 288));
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(217, 144));
    // The background reaches every corner: stretched, not fitted with margins.
    const QImage image = pixmap.toImage();
    // 433 and 287 are the last device pixels in each direction.
    for (const QPoint corner : {QPoint(0, 0), QPoint(433, 0), QPoint(0, 287), QPoint(433, 287)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 255) << corner.x() << "," << corner.y();
    }
}

// All pictures side by side at their layout sizes, saved for a look when screenshots are wanted.
TEST(ViewPictureSheetTest, EveryPictureLooksDifferentFromTheOthers) {
    // The white background makes transparent parts of the pictures visible in the saved sheet.
    QWidget sheet;
    sheet.setStyleSheet(QStringLiteral("background: white"));
    auto* grid = new QGridLayout(&sheet);
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        // Entry 0 sits alone at row 0 and spans three columns. The others fill rows of seven from
        // row 2, and each picture row is followed by its row of names. Entry 8, for example, gets
        // (8 - 1) / 7 * 2 + 2 = 4 and column 0.
        const int row = i == 0 ? 0 : int(i - 1) / 7 * 2 + 2;
        const int column = i == 0 ? 0 : int(i - 1) % 7;
        auto* picture = new QLabel;
        picture->setPixmap(viewPicture(kPictures[i].picture, 1.0));
        grid->addWidget(picture, row, column, 1, i == 0 ? 3 : 1, Qt::AlignCenter);
        grid->addWidget(new QLabel(QString::fromLatin1(kPictures[i].name)), row + 1, column, 1,
                        i == 0 ? 3 : 1, Qt::AlignCenter);
    }
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        // The sheet is grabbed and saved only when a screenshot directory is given.
        ASSERT_TRUE(sheet.grab().save(QDir(screenshots).filePath(u"zelluvo-viewpictures.png"_qs)));
    }

    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        for (std::size_t j = i + 1; j < kPictures.size(); ++j) {
            const QSize size = viewPictureSize(kPictures[i].picture);
            // Only pictures of equal size are compared, since those of different sizes already
            // differ.
            if (viewPictureSize(kPictures[j].picture) != size) {
                continue;
            }
            EXPECT_NE(viewPicture(kPictures[i].picture, 1.0).toImage(),
                      viewPicture(kPictures[j].picture, 1.0).toImage())
                << kPictures[i].name << " and " << kPictures[j].name;
        }
    }
}

}  // namespace
