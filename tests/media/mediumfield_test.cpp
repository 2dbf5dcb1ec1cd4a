/*
 * Tests the MediumField table. rowOf gives each field's caption, column name and list alignment.
 * listCellText and exportCellText turn a stored value into the text the list or an export shows.
 * fieldOfCaption and fieldCaptioned find a field from a caption, and mediumFieldRows lists every
 * row with whether the list offers it.
 */
#include "mediumfield.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using F = MediumField;

// One cell case: the field, the stored text, whether the database value is null, and the expected
// text. The export cases leave isNull unused.
struct TextCase {
    MediumField field;
    QString stored;
    bool isNull;
    QString shown;
};

// From the cases: prices get two decimals and " €", rounding 12.345678 to "12.35", and a null
// price shows "0.00 €". Running time gains " min.", and rating numbers become words. Picture
// format and system codes become names, while other texts and unknown codes such as "5" pass
// through. Media count gains " Datenträger" only when it is a number, and a null age rating shows
// "0".
TEST(MediumField, ListCellTexts) {
    const TextCase cases[] = {
        {F::Price, u""_s, true, u"0.00 €"_s},
        {F::Price, u"9.5"_s, false, u"9.50 €"_s},
        {F::Price, u"12.345678"_s, false, u"12.35 €"_s},
        {F::Price, u"20"_s, false, u"20.00 €"_s},
        {F::RunningTime, u"112"_s, false, u"112 min."_s},
        {F::RunningTime, u""_s, true, u""_s},
        {F::Rating, u"7"_s, false, u"Gut"_s},
        {F::Rating, u""_s, true, u"keine Wertung"_s},
        {F::PictureFormat, u"1"_s, false, u"16:9 Widescreen"_s},
        {F::PictureFormat, u"0"_s, false, u"4:3 Fullscreen"_s},
        {F::PictureFormat, u"16:9 Wide"_s, false, u"16:9 Wide"_s},
        {F::PictureFormat, u"5"_s, false, u"5"_s},
        {F::PictureSystem, u"1"_s, false, u"NTSC"_s},
        {F::PictureSystem, u"PAL"_s, false, u"PAL"_s},
        {F::MediaCount, u"2"_s, false, u"2 Datenträger"_s},
        {F::MediaCount, u"zwei"_s, false, u"zwei"_s},
        {F::AgeRating, u""_s, true, u"0"_s},
        {F::AgeRating, u"16"_s, false, u"16"_s},
        // The list shows media type and mastering codes as stored.
        {F::MediaType, u"0"_s, false, u"0"_s},
        {F::Mastering, u"1"_s, false, u"1"_s},
        {F::Title, u"1"_s, false, u"1"_s},
        {F::Number, u"42"_s, false, u"42"_s},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(listCellText(c.field, c.stored, c.isNull), c.shown)
            << rowOf(c.field).caption << " " << c.stored.toStdString();
    }
}

// The export keeps the stored price text with "€" right after it and turns media type and
// mastering codes into names. Unknown codes such as "12" pass through. An empty value stays empty
// for each field tried here.
TEST(MediumField, ExportCellTexts) {
    const TextCase cases[] = {
        {F::MediaCount, u"2"_s, false, u"2 Datenträger"_s},
        {F::MediaCount, u""_s, false, u""_s},
        {F::MediaCount, u"zwei"_s, false, u"zwei"_s},
        {F::MediaType, u"0"_s, false, u"DVD-5"_s},
        {F::MediaType, u"11"_s, false, u"VHS"_s},
        {F::MediaType, u"DVD-9"_s, false, u"DVD-9"_s},
        {F::MediaType, u"12"_s, false, u"12"_s},
        {F::Mastering, u"1"_s, false, u"Kopie (1:1)"_s},
        {F::Mastering, u"3"_s, false, u"Eigene Aufnahme"_s},
        {F::Mastering, u"Original-DVD"_s, false, u"Original-DVD"_s},
        {F::PictureSystem, u"0"_s, false, u"PAL"_s},
        {F::PictureSystem, u"1"_s, false, u"NTSC"_s},
        {F::PictureSystem, u"SECAM"_s, false, u"SECAM"_s},
        {F::PictureFormat, u"0"_s, false, u"4:3 Fullscreen"_s},
        {F::PictureFormat, u"1"_s, false, u"16:9 Widescreen"_s},
        {F::PictureFormat, u"16:9 Wide"_s, false, u"16:9 Wide"_s},
        {F::PictureFormat, u"2"_s, false, u"2"_s},
        // The stored number text, the euro sign right after it.
        {F::Price, u"9.5"_s, false, u"9.5€"_s},
        {F::Price, u"12"_s, false, u"12€"_s},
        {F::Price, u""_s, false, u""_s},
        {F::Rating, u"0"_s, false, u"keine Wertung"_s},
        {F::Rating, u"7"_s, false, u"Gut"_s},
        {F::Rating, u"10"_s, false, u"Spitzenklasse"_s},
        // Unlike the list, an empty rating stays empty.
        {F::Rating, u""_s, false, u""_s},
        {F::RunningTime, u"112"_s, false, u"112 min."_s},
        {F::RunningTime, u""_s, false, u""_s},
        // Unlike the list, the age rating stays as stored.
        {F::AgeRating, u""_s, false, u""_s},
        {F::AgeRating, u"16"_s, false, u"16"_s},
        {F::Region, u"2"_s, false, u"2"_s},
        {F::Title, u"1"_s, false, u"1"_s},
        {F::Number, u"17"_s, false, u"17"_s},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(exportCellText(c.field, c.stored), c.shown)
            << rowOf(c.field).caption << " " << c.stored.toStdString();
    }
}

// The short fields are centred horizontally and the text fields are left-aligned; both are centred
// vertically.
TEST(MediumField, TheListCentresTheShortFields) {
    for (const F field : {F::MediaCount, F::MediaType, F::Mastering, F::PictureSystem, F::AgeRating,
                          F::RunningTime, F::Rating, F::Region, F::Price, F::PictureFormat}) {
        EXPECT_EQ(rowOf(field).listAlignment, Qt::AlignHCenter | Qt::AlignVCenter)
            << rowOf(field).caption;
    }
    for (const F field : {F::Title, F::Cast, F::Number, F::Comment}) {
        EXPECT_EQ(rowOf(field).listAlignment, Qt::AlignLeft | Qt::AlignVCenter)
            << rowOf(field).caption;
    }
}

TEST(MediumField, CaptionsAndColumnsNameTheirField) {
    EXPECT_EQ(rowOf(F::RunningTime).column, "laufzeit"_L1);
    EXPECT_EQ(rowOf(F::Costumes).column, "kostueme"_L1);
    EXPECT_EQ(rowOf(F::Number).column, "visiblenr"_L1);
    // The caption carries the umlaut, while the column name spells it out.
    EXPECT_EQ(rowOf(F::Costumes).captionText(), u"Kostüme"_s);

    // As the list's settings are read: blanks around and case do not matter.
    EXPECT_EQ(fieldOfCaption(u" kostüme "_s), F::Costumes);
    EXPECT_EQ(fieldOfCaption(u"VERLIEHEN AN"_s), F::LentTo);
    EXPECT_EQ(fieldOfCaption(u"Laufzeit"_s), std::nullopt);
    EXPECT_EQ(fieldOfCaption(u""_s), std::nullopt);
    // As the exports read their profiles: the caption exactly.
    EXPECT_EQ(fieldCaptioned(u"Spieldauer"_s), F::RunningTime);
    EXPECT_EQ(fieldCaptioned(u"spieldauer"_s), std::nullopt);
    EXPECT_EQ(fieldCaptioned(u"Titel "_s), std::nullopt);
    // fieldCaptioned accepts captions that fieldOfCaption rejects, such as "Inhaltsangabe" for
    // Description. It does not, however, tolerate case or blank differences.
    EXPECT_EQ(fieldCaptioned(u"Inhaltsangabe"_s), F::Description);
    EXPECT_EQ(fieldOfCaption(u"Inhaltsangabe"_s), std::nullopt);
}

TEST(MediumField, TheListOffersAllButDescriptionAndCover) {
    QStringList offered;
    for (const MediumFieldRow& row : mediumFieldRows()) {
        if (row.offeredInList) {
            offered << row.captionText();
        }
    }
    // The count pins the number of offered fields, so offering or withdrawing a field changes it.
    EXPECT_EQ(offered.size(), 29);
    EXPECT_FALSE(offered.contains(u"Beschreibung"_s));
    EXPECT_FALSE(offered.contains(u"Cover"_s));
}

}  // namespace
