/*
 * Pins the fixed choice lists of the record form by their sizes and by the positions other code
 * selects: disc types, mastering kinds, picture systems and formats, regions, age and quality
 * ratings, track languages, audio formats and subtitle attributes. Lookups that map stored values
 * or typed text to list items and labels are tested against the same lists, so a reordered or
 * resized list fails here first.
 */
#include "fielddomains.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

TEST(FieldDomains, PositionsOthersSelectByNumberNameTheRightItems) {
    // The disc reader and the disc dialog select by position; the empty form by constant.
    EXPECT_EQ(dvdTypes().size(), 12);
    EXPECT_EQ(dvdTypes().at(0), u"DVD-5"_s);
    EXPECT_EQ(dvdTypes().at(kDvd9Index), u"DVD-9"_s);
    EXPECT_EQ(dvdTypes().at(4), u"DVDR"_s);
    EXPECT_EQ(dvdTypes().back(), u"VHS"_s);
    EXPECT_EQ(masteringKinds().at(kOriginalDvdIndex), u"Original-DVD"_s);
    EXPECT_EQ(masteringKinds().at(2), u"Kopie (re-authored)"_s);
    EXPECT_EQ(pictureSystems(), QStringList({u"PAL"_s, u"NTSC"_s}));
    EXPECT_EQ(pictureFormats().at(kWidescreenIndex), u"16:9 Wide"_s);
    EXPECT_EQ(regions().at(kEuropeRegionIndex), u"2"_s);
    EXPECT_EQ(regions().at(kAnyRegionIndex), u"0"_s);
    // The region and age rating lists hold seven items each. The rating labels hold eleven, one
    // for each stored rating from 0 to 10.
    EXPECT_EQ(regions().size(), 7);
    EXPECT_EQ(ageRatings().size(), 7);
    EXPECT_EQ(ratingLabels().size(), 11);
    EXPECT_EQ(trackLanguages().size(), 8);
    EXPECT_EQ(audioFormats().size(), 6);
    EXPECT_EQ(subtitleAttributes().size(), 11);
}

// Counts the attributes longer than the 25-character track column; recordvalues_test shows such an
// attribute being stored cut to 25 characters.
TEST(FieldDomains, SixSubtitleAttributesAreWiderThanTheirColumn) {
    constexpr int attributeColumnWidth = 25;
    const auto tooWide = std::count_if(
        subtitleAttributes().begin(), subtitleAttributes().end(),
        [](const QString& attribute) { return attribute.size() > attributeColumnWidth; });
    EXPECT_EQ(tooWide, 6);
}

// Stored ratings from 0 to 10 map to labels, with empty text taken as 0. Anything else, whether a
// number out of range or a word, is shown exactly as stored.
TEST(FieldDomains, RatingLabelsForStoredValues) {
    const struct {
        QString stored;
        QString shown;
    } cases[] = {
        {u""_s, u"keine Wertung"_s},
        {u"0"_s, u"keine Wertung"_s},
        {u"1"_s, u"unter jeder Kritik"_s},
        {u"5"_s, u"Mäßig"_s},
        {u"10"_s, u"Spitzenklasse"_s},
        {u"11"_s, u"11"_s},
        {u"-1"_s, u"-1"_s},
        {u"gut"_s, u"gut"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ratingLabelOfStored(c.stored), c.shown) << c.stored.toStdString();
    }
    EXPECT_EQ(ratingLabel(7), u"Gut"_s);
    EXPECT_EQ(ratingLabel(42), u"42"_s);
}

// Only a number within the list's range names a label. The label text itself, a negative number or
// empty text gives nullopt.
TEST(FieldDomains, LegacyCodesNameTheirLabels) {
    EXPECT_EQ(labelOfCode(pictureSystems(), u"1"_s), u"NTSC"_s);
    EXPECT_EQ(labelOfCode(pictureFormats(), u"0"_s), u"4:3 Full"_s);
    EXPECT_EQ(labelOfCode(pictureFormats(), u"2"_s), std::nullopt);
    EXPECT_EQ(labelOfCode(pictureFormats(), u"-1"_s), std::nullopt);
    EXPECT_EQ(labelOfCode(pictureFormats(), u"16:9 Wide"_s), std::nullopt);
    EXPECT_EQ(labelOfCode(pictureSystems(), u""_s), std::nullopt);
}

// Typed text matches an item regardless of case, umlauts included, so UNGEPRÜFT matches item 6.
// Text with no match gives nullopt.
TEST(FieldDomains, PickListsMatchTypedTextIgnoringCase) {
    EXPECT_EQ(itemIndex(ratingLabels(), u"sehr GUT"_s), 8);
    EXPECT_EQ(itemIndex(ageRatings(), u"ungeprüft"_s), 6);
    EXPECT_EQ(itemIndex(ageRatings(), u"UNGEPRÜFT"_s), 6);
    EXPECT_EQ(itemIndex(regions(), u"7"_s), std::nullopt);
    EXPECT_EQ(itemIndex(regions(), u""_s), std::nullopt);
}

// Both lookups take the same stored text, which is either an old numeric code or a label. For
// systems, a number outside the list falls back to PAL; for formats, any number but 0 selects
// index 1. Unknown or empty text falls back to PAL and the wide format, and a matching label in
// any case selects its own item.
TEST(FieldDomains, StoredPictureValuesSelectAChoice) {
    const struct {
        QString stored;
        int system;
        int format;
    } cases[] = {
        {u"0"_s, 0, 0},
        {u"1"_s, 1, 1},
        {u"2"_s, kPalIndex, 1},
        {u"7"_s, kPalIndex, 1},
        {u"-1"_s, kPalIndex, 1},
        {u""_s, kPalIndex, kWidescreenIndex},
        {u"NTSC"_s, 1, kWidescreenIndex},
        {u"4:3 Full"_s, kPalIndex, 0},
        {u"16:9 wide"_s, kPalIndex, 1},
        {u"Cinemascope"_s, kPalIndex, kWidescreenIndex},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureSystemIndexOfStored(c.stored), c.system) << c.stored.toStdString();
        EXPECT_EQ(pictureFormatIndexOfStored(c.stored), c.format) << c.stored.toStdString();
    }
}
