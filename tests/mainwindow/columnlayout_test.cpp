/*
 * Tests the column layout code. layoutFromSettings reads a comma-separated captions text and a
 * widths text into a ColumnLayout, and falls back to designTimeLayout when no usable entry
 * remains. layoutTexts writes columns back into those two texts, and columnAlignment picks an
 * alignment from the fields and a column's position. The parameterised cases pair raw setting
 * texts with the columns they should yield.
 */
#include "columnlayout.h"
#include "testoutput.h"

#include <gtest/gtest.h>

// gtest calls this PrintTo when a comparison fails, so each column shows as its field's caption
// and its width instead of raw bytes.
void PrintTo(const ListColumn& column, std::ostream* out) {
    *out << rowOf(column.field).caption << ' ' << column.width;
}

namespace {

struct LayoutCase {
    const char* name;
    const char* captions;
    const char* widths;
    std::vector<ListColumn> expected;  // empty: the design-time layout
};

ListColumn column(const char* caption, int width) {
    // The result of fieldCaptioned is unwrapped with value() without a check, so every caption
    // used in an expected column must name a known field.
    return {fieldCaptioned(QString::fromUtf8(caption)).value(), width};
}

class LayoutFromSettings : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutFromSettings, KeepsUsableEntriesOnly) {
    const LayoutCase& c = GetParam();
    const ColumnLayout layout =
        layoutFromSettings(QString::fromUtf8(c.captions), QString::fromUtf8(c.widths));
    // An empty expectation means no entry survived, so the whole layout, key caption included,
    // must equal the design-time one.
    if (c.expected.empty()) {
        EXPECT_EQ(layout, designTimeLayout());
        return;
    }
    // A layout read from settings has the key caption "keine", while the design-time layout below
    // has "keines".
    EXPECT_EQ(layout.keyCaption, QStringLiteral("keine"));
    EXPECT_EQ(layout.columns, c.expected);
}

// Missing or unusable widths (letters, -5, 0, 99999, 12.5) become 150, and surplus widths are
// ignored. An empty caption drops its column but still uses up its width, so Regie keeps 120.
// Unknown and repeated captions, and "keine" and "keines", are dropped. Captions match regardless
// of case and surrounding blanks.
const LayoutCase layoutCases[] = {
    {"AsWritten",
     "Titel,Regie,Nummer,",
     "300,120,45,",
     {column("Titel", 300), column("Regie", 120), column("Nummer", 45)}},
    {"WithoutClosingCommas",
     "Titel,Regie",
     "300,120",
     {column("Titel", 300), column("Regie", 120)}},
    {"FewerWidths",
     "Titel,Regie,Genre,",
     "300,",
     {column("Titel", 300), column("Regie", 150), column("Genre", 150)}},
    {"MoreWidths", "Titel,", "300,99,98,", {column("Titel", 300)}},
    {"NoWidthsAtAll", "Titel,Kostüme,", "", {column("Titel", 150), column("Kostüme", 150)}},
    {"UnusableWidths",
     "Titel,Regie,Musik,Genre,Nummer,",
     "abc,-5,0,99999,12.5,",
     {column("Titel", 150), column("Regie", 150), column("Musik", 150), column("Genre", 150),
      column("Nummer", 150)}},
    {"EmptyCaptionKeepsPositions",
     "Titel,,Regie,",
     "300,50,120,",
     {column("Titel", 300), column("Regie", 120)}},
    {"UnknownCaptionDropped",
     "Titel,Bogus,Regie,",
     "300,50,120,",
     {column("Titel", 300), column("Regie", 120)}},
    {"RepeatedCaptionDropped",
     "Titel,Regie,Titel,",
     "300,120,80,",
     {column("Titel", 300), column("Regie", 120)}},
    {"CaptionsInOtherCaseAndBlanks",
     " titel , VERLIEHEN AN,",
     " 300 ,90,",
     {column("Titel", 300), column("Verliehen an", 90)}},
    {"KeyColumnCaptionIsNoColumn", "keine,keines,Titel,", "0,0,200,", {column("Titel", 200)}},
    {"OnlyCommas", ",,,", "1,2,3,", {}},
    {"OnlyUnknownCaptions", "Foo,Bar,", "10,20,", {}},
    {"Garbage", "\x01\xff;DROP TABLE haupt", "x", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutFromSettings, testing::ValuesIn(layoutCases), CaseName());

TEST(DesignTimeLayout, HasTheSevenDefaultColumns) {
    const ColumnLayout layout = designTimeLayout();
    EXPECT_EQ(layout.keyCaption, QStringLiteral("keines"));
    // Seven columns in a fixed order, each with its own width.
    EXPECT_EQ(layout.columns, (std::vector<ListColumn>{
                                  column("Titel", 250), column("Darsteller", 200),
                                  column("Regie", 140), column("Musik", 150), column("Genre", 100),
                                  column("Spieldauer", 80), column("Nummer", 60)}));
}

// Each caption and width is followed by a comma, the last one too, which matches the "AsWritten"
// form the reader accepts.
TEST(LayoutTexts, EndEveryItemWithAComma) {
    const LayoutTexts texts = layoutTexts({column("Titel", 250), column("Verleihdatum", 75)});
    EXPECT_EQ(texts.captions, QStringLiteral("Titel,Verleihdatum,"));
    EXPECT_EQ(texts.widths, QStringLiteral("250,75,"));
}

// Writing the texts and reading them back gives the same columns in the same order with the same
// widths, including a caption with a non-ASCII letter.
TEST(LayoutTexts, ReadBackAsTheSameLayout) {
    const std::vector<ListColumn> columns{column("Nummer", 40), column("Titel", 310),
                                          column("Kostüme", 120), column("Preis", 70)};
    const LayoutTexts texts = layoutTexts(columns);
    EXPECT_EQ(layoutFromSettings(texts.captions, texts.widths).columns, columns);
}

TEST(ColumnAlignment, FirstColumnLeftLastColumnRightOnlyForTheNumber) {
    using F = MediumField;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // With four columns, AgeRating first and Title second are left-aligned, RunningTime in the
    // middle is centred and Number last is right-aligned.
    const std::vector<F> withNumberLast{F::AgeRating, F::Title, F::RunningTime, F::Number};
    EXPECT_EQ(columnAlignment(withNumberLast, 0), left);
    EXPECT_EQ(columnAlignment(withNumberLast, 1), left);
    EXPECT_EQ(columnAlignment(withNumberLast, 2), centred);
    EXPECT_EQ(columnAlignment(withNumberLast, 3), right);

    // AgeRating as the last of three columns is still left-aligned. Number alone, first and last
    // at once, is right-aligned.
    const std::vector<F> withCentredLast{F::Number, F::Title, F::AgeRating};
    EXPECT_EQ(columnAlignment(withCentredLast, 0), left);
    EXPECT_EQ(columnAlignment(withCentredLast, 2), left);
    EXPECT_EQ(columnAlignment({F::Number}, 0), right);
}

}  // namespace
