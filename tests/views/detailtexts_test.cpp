/*
 * Checks the pure text, star, region and geometry helpers of the detail view by calling each with
 * fixed input, without building any widget. The age and star tables run as parameterised suites
 * whose PrintTo overloads name a failing case by its input. Widths are measured by a passed-in
 * function, here ten pixels per UTF-16 unit, so every cut and every layout can be counted by hand.
 */
#include "detailtexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace Qt::StringLiterals;

// 9.999 becomes 10,00, so the value is rounded, and 1234,05 shows that no thousands separator is
// added.
TEST(PriceText, ShowsTwoDecimalsWithACommaAndZeroForNoPrice) {
    EXPECT_EQ(priceText(std::nullopt), u"0,00 €"_s);
    EXPECT_EQ(priceText(12.5), u"12,50 €"_s);
    EXPECT_EQ(priceText(9.999), u"10,00 €"_s);
    EXPECT_EQ(priceText(1234.05), u"1234,05 €"_s);
}

// An empty text means the badge alone shows the rating.
struct AgeCase {
    const char16_t* fsk;
    AgeBadge badge;
    const char16_t* text;
};

// Only the input is printed, quoted, so blank and spaced inputs stay visible in a failure.
void PrintTo(const AgeCase& c, std::ostream* out) {
    *out << '"' << QString::fromUtf16(c.fsk).toStdString() << '"';
}

class AgeRatingTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeRatingTest, ShowsTheBadgeAndTheTextOfTheRating) {
    const AgeCase& c = GetParam();
    const AgeRating rating = ageRatingFor(QString::fromUtf16(c.fsk));
    EXPECT_EQ(rating.badge, c.badge);
    EXPECT_EQ(rating.text, QString::fromUtf16(c.text));
}

// Exact ratings give their own badge and no text. Other numbers give Above12 or UpTo12 with 'N
// Jahre', and '00' gives UpTo12 with 'o. A.'. Anything not matched whole, such as '16 Jahre',
// gives None.
INSTANTIATE_TEST_SUITE_P(
    Ratings, AgeRatingTest,
    ::testing::Values(
        AgeCase{u"16", AgeBadge::Fsk16, u""}, AgeCase{u"0", AgeBadge::Fsk0, u""},
        AgeCase{u"6", AgeBadge::Fsk6, u""}, AgeCase{u"12", AgeBadge::Fsk12, u""},
        AgeCase{u"18", AgeBadge::Fsk18, u""}, AgeCase{u"14", AgeBadge::Above12, u"14 Jahre"},
        AgeCase{u"21", AgeBadge::Above12, u"21 Jahre"},
        AgeCase{u"10", AgeBadge::UpTo12, u"10 Jahre"}, AgeCase{u"00", AgeBadge::UpTo12, u"o. A."},
        AgeCase{u"", AgeBadge::Fsk0, u""}, AgeCase{u"o. A.", AgeBadge::Fsk0, u""},
        AgeCase{u"JK/SPIO", AgeBadge::Jk, u""}, AgeCase{u"ungeprüft", AgeBadge::Ungeprueft, u""},
        AgeCase{u"abc", AgeBadge::None, u""}, AgeCase{u"16 Jahre", AgeBadge::None, u""}));

struct StarCase {
    std::optional<int> wertung;
    std::array<Star, 5> stars;
};

void PrintTo(const StarCase& c, std::ostream* out) {
    if (c.wertung) {
        *out << *c.wertung;
    } else {
        *out << "none";
    }
}

class StarsTest : public ::testing::TestWithParam<StarCase> {};

// Each point is half a star: 9 points are four full stars and one half, and 7 are three full, one
// half and one empty.
TEST_P(StarsTest, GivesHalfAStarPerPoint) {
    EXPECT_EQ(starsFor(GetParam().wertung), GetParam().stars);
}

constexpr Star F = Star::Full;
constexpr Star H = Star::Half;
constexpr Star E = Star::Empty;

// 11, -1 and no rating all give five empty stars, the same as 0.
INSTANTIATE_TEST_SUITE_P(
    Ratings, StarsTest,
    ::testing::Values(StarCase{9, {F, F, F, F, H}}, StarCase{1, {H, E, E, E, E}},
                      StarCase{10, {F, F, F, F, F}}, StarCase{7, {F, F, F, H, E}},
                      StarCase{0, {E, E, E, E, E}}, StarCase{std::nullopt, {E, E, E, E, E}},
                      StarCase{11, {E, E, E, E, E}}, StarCase{-1, {E, E, E, E, E}}));

// Only the exact texts 0 to 6 give a number; ' 2' failing shows that the input is not trimmed.
TEST(RegionPicture, ShowsTheCodesZeroToSixAndZeroForNoRegion) {
    EXPECT_EQ(regionPictureFor(std::nullopt), 0);
    for (int code = 0; code <= 6; ++code) {
        EXPECT_EQ(regionPictureFor(QString::number(code)), code);
    }
    for (const QString& other : {u"7"_s, u"A"_s, u""_s, u"12"_s, u" 2"_s}) {
        EXPECT_EQ(regionPictureFor(other), std::nullopt) << other.toStdString();
    }
}

// Counts of 0 and 1 both leave the set suffix out.
TEST(DetailCaption, CarriesTheFullTitleAndASetSuffixFromTwoMediaOn) {
    EXPECT_EQ(detailCaption(12, u"Alien"_s, 1), u"Details zur DVD #12 [Alien]"_s);
    EXPECT_EQ(detailCaption(12, u"Alien"_s, 0), u"Details zur DVD #12 [Alien]"_s);
    EXPECT_EQ(detailCaption(12, u"Alien"_s, 2), u"Details zur DVD #12 [Alien] - 2er Set"_s);
    EXPECT_EQ(detailCaption(7, u"Heat"_s, 3), u"Details zur DVD #7 [Heat] - 3er Set"_s);
}

TEST(MediumSentence, NamesWhatIsKnownOfTypeAndMastering) {
    EXPECT_EQ(mediumSentence(u"DVD-Video"_s, u"Original DVD"_s),
              u"Dieses Medium ist eine Original DVD entsprechend dem DVD-Video Standard"_s);
    EXPECT_EQ(mediumSentence(u"DVD-Video"_s, {}), u"Dieses Medium ist eine DVD-Video"_s);
    EXPECT_EQ(mediumSentence({}, u"Kopie"_s), u"Dieses Medium ist eine Kopie"_s);
    EXPECT_EQ(mediumSentence({}, {}), u"Nicht näher spezifiziertes Medium"_s);
}

// Only the three long type names are shortened. An empty value and '-1' fall on the first picture
// format, and an empty value falls on PAL.
TEST(FormatBoxTexts, ShortenTheLongTypeNamesAndNameFormatAndStandard) {
    EXPECT_EQ(shortMediumType(u"DivX-Video"_s), u"DivX"_s);
    EXPECT_EQ(shortMediumType(u"Video-CD"_s), u"VCD"_s);
    EXPECT_EQ(shortMediumType(u"SVideo-CD"_s), u"SVCD"_s);
    EXPECT_EQ(shortMediumType(u"DVD-Video"_s), u"DVD-Video"_s);
    EXPECT_EQ(pictureFormatText(u"0"_s), u"4:3 Fullscreen"_s);
    EXPECT_EQ(pictureFormatText(u"-1"_s), u"4:3 Fullscreen"_s);
    EXPECT_EQ(pictureFormatText(u""_s), u"4:3 Fullscreen"_s);
    EXPECT_EQ(pictureFormatText(u"1"_s), u"16:9 Widescreen"_s);
    EXPECT_EQ(pictureFormatText(u"2"_s), u"16:9 Widescreen"_s);
    EXPECT_EQ(videoStandardText(u"0"_s), u"PAL"_s);
    EXPECT_EQ(videoStandardText(u""_s), u"PAL"_s);
    EXPECT_EQ(videoStandardText(u"1"_s), u"NTSC"_s);
    EXPECT_EQ(runningTimeText(u"117"_s), u"ca. 117 Minuten"_s);
    EXPECT_EQ(copyrightText(u"2003"_s), u"Copyright (c) 2003"_s);
}

// The two &nbsp; follow the writer and effects entries when they are present, never the costumes
// entry, so effects alone end with them. The apostrophe stays unescaped, while < and > become &lt;
// and &gt;.
TEST(CrewLine, ListsTheStoredEntriesWithBoldCaptionsAndEscapesTheirText) {
    EXPECT_EQ(crewLineMarkup(u"Dan O'Bannon"_s, u"H. R. Giger"_s, u"John Mollo"_s),
              u"<b>Drehbuch:</b> Dan O'Bannon&nbsp;&nbsp;<b>Effekte:</b> H. R. "
              u"Giger&nbsp;&nbsp;<b>Kostüme:</b> John Mollo"_s);
    EXPECT_EQ(crewLineMarkup({}, u"<script>"_s, {}),
              u"<b>Effekte:</b> &lt;script&gt;&nbsp;&nbsp;"_s);
    EXPECT_EQ(crewLineMarkup({}, {}, u"Mollo"_s), u"<b>Kostüme:</b> Mollo"_s);
    EXPECT_TRUE(crewLineMarkup({}, {}, {}).isEmpty());
}

// Every section appears, each closed by a blank line, with a default for each missing entry.
TEST(CrewHover, FillsEveryMissingEntryWithItsDefault) {
    EXPECT_EQ(crewHoverMarkup({}, {}, {}),
              u"<b>Drehbuch</b><br>unbekannter Autor<br><br><b>Visuelle Effekte</b><br>"
              u"unbekannt<br><br><b>Kostümdesign</b><br>unbekannter Designer<br><br>"_s);
    EXPECT_EQ(crewHoverMarkup(u"A & B"_s, u"Giger"_s, u"Mollo"_s),
              u"<b>Drehbuch</b><br>A &amp; B<br><br><b>Visuelle Effekte</b><br>Giger<br><br>"
              u"<b>Kostümdesign</b><br>Mollo<br><br>"_s);
}

// Tracks after the third go into moreLanguages as 'language(format)' joined by ', '.
TEST(AudioGrid, FillsThreeRowsAndHintsAtTheOthers) {
    const std::vector<AudioTrack> five{{u"Deutsch"_s, u"DD 5.1"_s},
                                       {u"Englisch"_s, u"DTS"_s},
                                       {u"Französisch"_s, u"DD 2.0"_s},
                                       {u"Italienisch"_s, u"Mono"_s},
                                       {u"Spanisch"_s, u"DD 5.1"_s}};
    const AudioGrid grid = audioGridFor(five);
    EXPECT_EQ(grid.rows[0].sprache, u"Deutsch"_s);
    EXPECT_EQ(grid.rows[1].tonformat, u"DTS"_s);
    EXPECT_EQ(grid.rows[2].sprache, u"Französisch"_s);
    EXPECT_EQ(grid.moreLanguages, u"Italienisch(Mono), Spanisch(DD 5.1)"_s);

    const AudioGrid three = audioGridFor({five.begin(), five.begin() + 3});
    EXPECT_TRUE(three.moreLanguages.isEmpty());
    // With no tracks the rows still exist, only empty.
    EXPECT_TRUE(audioGridFor({}).rows[0].sprache.isEmpty());
}

// The first track has no language and is dropped together with its format. So Deutsch takes row 0,
// Türkisch takes row 2, and only Polnisch is left over.
TEST(AudioGrid, ATrackWithoutLanguageLeavesItsRowToTheNext) {
    const AudioGrid grid = audioGridFor({{{}, u"DTS"_s},
                                         {u"Deutsch"_s, u"DD 5.1"_s},
                                         {u"Englisch"_s, u"Mono"_s},
                                         {u"Türkisch"_s, u"Stereo"_s},
                                         {u"Polnisch"_s, u"Mono"_s}});
    EXPECT_EQ(grid.rows[0].sprache, u"Deutsch"_s);
    EXPECT_EQ(grid.rows[0].tonformat, u"DD 5.1"_s);
    EXPECT_EQ(grid.rows[2].sprache, u"Türkisch"_s);
    EXPECT_EQ(grid.moreLanguages, u"Polnisch(Mono)"_s);
}

TEST(SubtitleLine, JoinsTheLanguages) {
    EXPECT_EQ(subtitleLine({u"Deutsch"_s, u"Englisch"_s}), u"Deutsch, Englisch"_s);
    EXPECT_EQ(subtitleLine({}), QString());
}

// In the 265 x 169 area the picture keeps its size and sits at x = 265 - width and y = (169 -
// height) / 2. For 100 x 100 that gives 165 and 34, with the half pixel dropped.
TEST(ThumbnailPlacement, RightAlignsNarrowAndCentresLowThumbnailsUnscaled) {
    EXPECT_EQ(thumbnailPlacement({120, 169}), QRect(145, 0, 120, 169));
    EXPECT_EQ(thumbnailPlacement({265, 150}), QRect(0, 9, 265, 150));
    EXPECT_EQ(thumbnailPlacement({265, 169}), QRect(0, 0, 265, 169));
    EXPECT_EQ(thumbnailPlacement({100, 100}), QRect(165, 34, 100, 100));
    // Larger than the area: from the top left, cut by the area.
    EXPECT_EQ(thumbnailPlacement({300, 200}), QRect(0, 0, 300, 200));
}

// Ten pixels per character, so that lengths are easy to follow.
int tenPerCharacter(const QString& text) {
    return static_cast<int>(text.size()) * 10;
}

// At 49, 'Alien' (50) no longer fits: 'A...' is 40 and 'Al...' is 50. 'Der Her...' is exactly 100,
// so the limit is inclusive, and at 10 the marker stays although it measures 30.
TEST(CutToWidth, KeepsWhatFitsAndCutsTheRestWithMarker) {
    EXPECT_EQ(cutToWidth(u"  Alien  "_s, 50, tenPerCharacter), u"Alien"_s);
    EXPECT_EQ(cutToWidth(u"Alien"_s, 49, tenPerCharacter), u"A..."_s);
    EXPECT_EQ(cutToWidth(u"Der Herr der Ringe"_s, 100, tenPerCharacter), u"Der Her..."_s);
    EXPECT_EQ(cutToWidth(u"Alien"_s, 10, tenPerCharacter), u"..."_s);
    const QString longTitle(100000, u'x');
    // 37 characters and the marker measure 400, the most that fits within 401.
    EXPECT_EQ(cutToWidth(longTitle, 401, tenPerCharacter), QString(37, u'x') + u"..."_s);
}

TEST(CutToWidth, NeverSplitsACharacterOutsideTheBasicPlane) {
    // "a" followed by a musical G clef, which takes two UTF-16 units.
    const QString text = u"a\U0001D11Ebcd"_s;
    // The text is six units, 60 wide. 'a', half the pair and '...' would measure 50 and fit, but
    // the pair stays whole.
    EXPECT_EQ(cutToWidth(text, 50, tenPerCharacter), u"a..."_s);
}

TEST(ExtrasLayout, GivesEachDisplayLineALabelWithTheBulletOnTheFirstOfAnItem) {
    // Labels are their text's length in tens of pixels, and a bullet adds 12.
    const auto width = [](const QString& text, bool bullet) {
        return tenPerCharacter(text) + (bullet ? 12 : 0);
    };
    const ExtrasLayout layout =
        layoutExtras({{u"Making-of und"_s, u"Interviews"_s}, {u"Trailer"_s}}, width);

    // Labels are centred on x 128 and are 14 high, with the first top at 6. Lines of one item
    // follow 14 apart and a new item adds 10, so Trailer starts at 6 + 14 + 14 + 10 = 44. The
    // limit is its bottom, 58, less 40.
    const std::vector<ExtrasLabel> expected{
        {u"Making-of und"_s, true, QRect(128 - 71, 6, 142, 14)},
        {u"Interviews"_s, false, QRect(128 - 50, 20, 100, 14)},
        {u"Trailer"_s, true, QRect(128 - 41, 44, 82, 14)},
    };
    EXPECT_EQ(layout.labels, expected);
    EXPECT_EQ(layout.scrollLimit, 44 + 14 - 40);
}

TEST(ExtrasLayout, SkipsEmptyLinesAndScrollsTheListTillItsLastLine) {
    const auto width = [](const QString& text, bool) { return tenPerCharacter(text); };
    EXPECT_TRUE(layoutExtras({}, width).labels.empty());
    // The empty item gives no label and no second gap, so B starts at 30.
    const ExtrasLayout gaps = layoutExtras({{u"A"_s}, {u""_s}, {u"B"_s}}, width);
    ASSERT_EQ(gaps.labels.size(), 2U);
    EXPECT_EQ(gaps.labels[1].geometry.top(), 6 + 14 + 10);
    EXPECT_EQ(gaps.scrollLimit, 30 + 14 - 40);
    // One line ends at 20, so 20 - 40 is clamped to 0.
    EXPECT_EQ(layoutExtras({{u"A"_s}}, width).scrollLimit, 0);

    std::vector<QStringList> many(10, QStringList{u"Trailer"_s});
    // Each one-line item adds 24, so the last bottom is 6 + 9 * 24 + 14 = 236 and the limit is
    // 196.
    EXPECT_EQ(layoutExtras(many, width).scrollLimit, 6 + 9 * 24 + 14 - 40);
}

}  // namespace
