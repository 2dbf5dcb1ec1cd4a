/*
 * Tests the info panel's pure helpers without a database. thumbnailPlacement fits a thumbnail into
 * a 217x144 canvas, and panelTexts builds the caption lines from a MediumRecord. fitDescription
 * and the two offset functions drive a description that scrolls. The parameterised cases carry
 * worked numbers for how half pixels are rounded.
 */
#include "coverplacement.h"
#include "descriptionscroll.h"
#include "mediumrecord.h"
#include "paneltexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct PlacementCase {
    const char* name;
    QSize thumbnail;
    QRect drawn;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ThumbnailPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The canvas is 217x144. A thumbnail wider than that ratio takes the full width and is centred
// vertically; a narrower one takes the full height and is centred horizontally. For example,
// 120x169 becomes 102 wide and (217 - 102) / 2 = 57.5 puts it at x 57. A size with no pixels gives
// an empty rectangle.
TEST_P(ThumbnailPlacementTest, FitsTheCanvasCentredWithTheAspectRatio) {
    EXPECT_EQ(thumbnailPlacement(GetParam().thumbnail), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Thumbnails, ThumbnailPlacementTest,
                         ::testing::Values(
                             // 144 * 265 / 169 = 225.8 is too wide; 217 / r = 138.4.
                             PlacementCase{"WideThumbnail", {265, 169}, {0, 3, 217, 138}},
                             PlacementCase{"NarrowThumbnail", {120, 169}, {57, 0, 102, 144}},
                             // 144 * 75 / 96 = 112.5 goes to the even 112, not to 113.
                             PlacementCase{"WidthHalfGoesToEven", {75, 96}, {52, 0, 112, 144}},
                             // 217 / 2 = 108.5 goes to the even 108, not to 109.
                             PlacementCase{"HeightHalfGoesToEven", {128, 64}, {0, 18, 217, 108}},
                             PlacementCase{"ExactlyTheCanvas", {217, 144}, {0, 0, 217, 144}},
                             PlacementCase{"NoPixels", {0, 0}, {}}));

// Fixes dvdtyp and mastering, so each test varies only the number and the stored picture format.
MediumRecord mediumWith(int visiblenr, const QString& bildformat) {
    MediumRecord medium;
    medium.visiblenr = visiblenr;
    medium.dvdtyp = QStringLiteral("DVD-9");
    medium.mastering = QStringLiteral("Original-DVD");
    medium.bildformat = bildformat;
    return medium;
}

TEST(PanelTextsTest, EmptyPanelShowsTheBareCaptions) {
    EXPECT_EQ(emptyPanelTexts(),
              (PanelTexts{QStringLiteral("Infos zur DVD"), QStringLiteral("Typ: "),
                          QStringLiteral("Bildformat: "), QStringLiteral("Sprachen: "),
                          QStringLiteral("Untertitel: ")}));
}

TEST(PanelTextsTest, LanguagesAreListedWithCommasAndWithoutATrailingSeparator) {
    MediumRecord medium = mediumWith(1, QStringLiteral("1"));
    PanelTexts texts = panelTexts(medium, HeadingNumber::AsStored);
    // With no tracks, each line ends at its colon with no trailing space.
    EXPECT_EQ(texts.audioLanguages, QStringLiteral("Sprachen:"));
    EXPECT_EQ(texts.subtitleLanguages, QStringLiteral("Untertitel:"));

    medium.audioTracks = {{QStringLiteral("Deutsch"), QStringLiteral("DD 5.1")},
                          {QStringLiteral("Englisch"), QStringLiteral("DTS")}};
    medium.subtitleLanguages = {QStringLiteral("Türkisch")};
    texts = panelTexts(medium, HeadingNumber::AsStored);
    EXPECT_EQ(texts.audioLanguages, QStringLiteral("Sprachen: Deutsch, Englisch"));
    EXPECT_EQ(texts.subtitleLanguages, QStringLiteral("Untertitel: Türkisch"));
    // The type line joins dvdtyp and mastering with a comma.
    EXPECT_EQ(texts.type, QStringLiteral("Typ: DVD-9, Original-DVD"));
}

TEST(PanelTextsTest, PictureFormatLabelOfTheStoredValue) {
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("0"), QStringLiteral("Bildformat: 4:3 Full")},
        {QStringLiteral("1"), QStringLiteral("Bildformat: 16:9 Wide")},
        {QStringLiteral("2"), QStringLiteral("Bildformat: 16:9 Wide")},
        {QStringLiteral("4:3 Full"), QStringLiteral("Bildformat: 4:3 Full")},
    };
    // The stored values 1 and 2 both give the wide label. A value that already is a label is shown
    // as it stands.
    for (const auto& [stored, line] : cases) {
        EXPECT_EQ(panelTexts(mediumWith(1, stored), HeadingNumber::AsStored).pictureFormat, line)
            << stored.toStdString();
    }
}

// ThreeDigits pads to at least three digits and keeps a minus sign in front, so -7 becomes -007;
// longer numbers stay unchanged. AsStored always shows the number as it is.
TEST(PanelTextsTest, HeadingNumberAsStoredOrWithThreeDigits) {
    struct Case {
        int visiblenr;
        const char* asStored;
        const char* threeDigits;
    };
    for (const Case& c : {Case{7, "Infos zur DVD #7", "Infos zur DVD #007"},
                          Case{42, "Infos zur DVD #42", "Infos zur DVD #042"},
                          Case{123, "Infos zur DVD #123", "Infos zur DVD #123"},
                          Case{1234, "Infos zur DVD #1234", "Infos zur DVD #1234"},
                          Case{-7, "Infos zur DVD #-7", "Infos zur DVD #-007"}}) {
        const MediumRecord medium = mediumWith(c.visiblenr, QStringLiteral("0"));
        EXPECT_EQ(panelTexts(medium, HeadingNumber::AsStored).heading,
                  QString::fromUtf8(c.asStored));
        EXPECT_EQ(panelTexts(medium, HeadingNumber::ThreeDigits).heading,
                  QString::fromUtf8(c.threeDigits));
    }
}

// In the first case the text is 100 high and the box 112: the label is 100 + 60 = 160 high and the
// limit is 160 - 112 = 48, so arrows show. A 52-high text fills exactly 112, giving limit 0. An
// empty text gives 60 and a limit of -52.
TEST(DescriptionScrollTest, ArrowsOnlyForATextTallerThanTheBox) {
    // The label runs 60 pixels below its text; the limit is what does not fit the box.
    EXPECT_EQ(fitDescription(100, 112), (DescriptionFit{160, 48, true}));
    EXPECT_EQ(fitDescription(52, 112), (DescriptionFit{112, 0, false}));
    EXPECT_EQ(fitDescription(0, 112), (DescriptionFit{60, -52, false}));
}

// Each step moves 14 pixels. From 42, still below the limit of 48, one more step reaches 56, and
// the offset stays there. Four steps up reach 0, and the fifth shows that the top holds. A limit
// of zero or below never moves the offset.
TEST(DescriptionScrollTest, StepsOfALineUpToTheLimitAndBackToTheTop) {
    std::vector<int> offsets;
    int offset = 0;
    for (int step = 0; step < 6; ++step) {
        offset = offsetAfterScrollingDown(offset, 48);
        offsets.push_back(offset);
    }
    // Below the limit one more step is taken, then it stops.
    EXPECT_EQ(offsets, (std::vector<int>{14, 28, 42, 56, 56, 56}));
    for (int step = 0; step < 5; ++step) {
        offset = offsetAfterScrollingUp(offset);
    }
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(offsetAfterScrollingDown(0, 0), 0);
    EXPECT_EQ(offsetAfterScrollingDown(0, -52), 0);
}

}  // namespace
