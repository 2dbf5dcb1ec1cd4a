/*
 * Checks CellFormat, which is built from a column caption and gives the display text and alignment
 * for that column's stored values, and the free function columnAlignment, which picks a column's
 * alignment from its place among the shown captions. The CellText suite is table driven. For each
 * case it builds a CellFormat from the caption, calls cellText with the stored string and the null
 * flag, and compares the result with the expected text. CaseName() is passed as the name generator
 * for the instantiated tests.
 */
#include "cellformat.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. caption picks the formatting rule, stored is the raw column text, isNull
// marks a database NULL, and shown is the text the list must display.
struct CellCase {
    const char* name;
    const char* caption;
    const char* stored;
    bool isNull;
    const char* shown;
};

class CellText : public testing::TestWithParam<CellCase> {};

TEST_P(CellText, FormatsTheStoredValue) {
    const CellCase& c = GetParam();
    EXPECT_EQ(
        CellFormat(QString::fromUtf8(c.caption)).cellText(QString::fromUtf8(c.stored), c.isNull),
        QString::fromUtf8(c.shown));
}

// Null values are handled differently for each caption: Preis shows "0.00 €", Spieldauer stays
// empty, Wertung shows "keine Wertung" and FSK shows "0". Preis always gets two decimals, so
// "12.345678" rounds to "12.35 €". Bildformat and Bildtyp replace only known codes, so "5" or an
// existing label passes through unchanged. A Medienanzahl value that is not a number is also left
// as it is.
const CellCase cellCases[] = {
    {"PriceNull", "Preis", "", true, "0.00 €"},
    {"PriceWithOneDecimal", "Preis", "9.5", false, "9.50 €"},
    {"PriceRounded", "Preis", "12.345678", false, "12.35 €"},
    {"PriceWhole", "Preis", "20", false, "20.00 €"},
    {"RunningTime", "Spieldauer", "112", false, "112 min."},
    {"EmptyRunningTimeStaysEmpty", "Spieldauer", "", true, ""},
    {"RatingIndex", "Wertung", "7", false, "Gut"},
    {"EmptyRatingCountsAsZero", "Wertung", "", true, "keine Wertung"},
    {"PictureFormatCode", "Bildformat", "1", false, "16:9 Widescreen"},
    {"PictureFormatFirstCode", "Bildformat", "0", false, "4:3 Fullscreen"},
    {"PictureFormatLabelUnchanged", "Bildformat", "16:9 Wide", false, "16:9 Wide"},
    {"PictureFormatUnknownCodeUnchanged", "Bildformat", "5", false, "5"},
    {"PictureSystemCode", "Bildtyp", "1", false, "NTSC"},
    {"PictureSystemLabelUnchanged", "Bildtyp", "PAL", false, "PAL"},
    {"MediaCount", "Medienanzahl", "2", false, "2 Datenträger"},
    {"MediaCountNoNumber", "Medienanzahl", "zwei", false, "zwei"},
    {"EmptyAgeRatingIsZero", "FSK", "", true, "0"},
    {"AgeRatingUnchanged", "FSK", "16", false, "16"},
    {"TitleUnchanged", "Titel", "1", false, "1"},
    {"NumberUnchanged", "Nummer", "42", false, "42"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CellText, testing::ValuesIn(cellCases), CaseName());

// Only these listed captions are checked: ten expect horizontal centring and four expect left
// alignment.
TEST(CellFormat, CentresTheShortFields) {
    for (const char* caption : {"Medienanzahl", "Medientyp", "Mastering", "Bildtyp", "FSK",
                                "Spieldauer", "Wertung", "Region", "Preis", "Bildformat"}) {
        EXPECT_EQ(CellFormat(QString::fromUtf8(caption)).alignment(),
                  Qt::AlignHCenter | Qt::AlignVCenter)
            << caption;
    }
    for (const char* caption : {"Titel", "Darsteller", "Nummer", "Kommentar"}) {
        EXPECT_EQ(CellFormat(QString::fromUtf8(caption)).alignment(),
                  Qt::AlignLeft | Qt::AlignVCenter)
            << caption;
    }
}

// The first column is always left aligned, even when its caption would be centred. Only a last
// column whose caption is Nummer is right aligned; a last column with FSK falls back to left. With
// a single Nummer column at index 0, being last wins over being first, so it is right aligned.
TEST(ColumnAlignment, FirstColumnLeftLastColumnRightOnlyForNummer) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QStringList withNumberLast{"FSK", "Titel", "Spieldauer", "Nummer"};
    EXPECT_EQ(columnAlignment(withNumberLast, 0), left);
    EXPECT_EQ(columnAlignment(withNumberLast, 1), left);
    EXPECT_EQ(columnAlignment(withNumberLast, 2), centred);
    EXPECT_EQ(columnAlignment(withNumberLast, 3), right);

    const QStringList withCentredLast{"Nummer", "Titel", "FSK"};
    EXPECT_EQ(columnAlignment(withCentredLast, 0), left);
    EXPECT_EQ(columnAlignment(withCentredLast, 2), left);
    EXPECT_EQ(columnAlignment(QStringList{"Nummer"}, 0), right);
}

}  // namespace
