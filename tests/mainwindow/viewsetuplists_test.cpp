/*
 * Checks the plain functions behind the view setup dialog. They split the fields into a shown and
 * an available list, decide which fields may leave the shown list, tell whether the shown fields
 * changed against a snapshot, and build the layout that is applied.
 */
#include "viewsetuplists.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

using F = MediumField;

QStringList captionsOf(const std::vector<ListColumn>& entries) {
    QStringList captions;
    for (const ListColumn& entry : entries) {
        captions.append(rowOf(entry.field).captionText());
    }
    return captions;
}

// With "Nummer" and "Titel" shown, the other 27 fields are offered in field order with width 0.
// The shown list is the layout's columns as given, widths included.
TEST(ViewSetupLists, OfferEveryFieldNotShownInTheirOrder) {
    const ColumnLayout current{QStringLiteral("keine"), {{F::Number, 60}, {F::Title, 250}}};
    const ViewSetupLists lists = viewSetupLists(current);
    EXPECT_EQ(captionsOf(lists.shown), (QStringList{"Nummer", "Titel"}));
    EXPECT_EQ(lists.shown, current.columns);
    ASSERT_EQ(lists.available.size(), 27U);
    EXPECT_EQ(lists.available.front(), (ListColumn{F::Cast, 0}));
    EXPECT_EQ(lists.available.back(), (ListColumn{F::LentComment, 0}));
    EXPECT_EQ(
        captionsOf(lists.available),
        (QStringList{"Darsteller",   "Regie",           "Musik",        "Genre",     "Spieldauer",
                     "Datum",        "Produzent",       "Drehbuch",     "Kostüme",   "Effekte",
                     "FSK",          "Originaltitel",   "EAN",          "Region",    "Kommentar",
                     "Preis",        "Wertung",         "Eingabedatum", "Medientyp", "Mastering",
                     "Bildformat",   "Bildtyp",         "Medienanzahl", "Verliehen", "Verliehen an",
                     "Verleihdatum", "Verleihkommentar"}));
}

TEST(ViewSetupLists, TitleAndNumberStayShown) {
    EXPECT_FALSE(mayLeaveShown(F::Title));
    EXPECT_FALSE(mayLeaveShown(F::Number));
    EXPECT_TRUE(mayLeaveShown(F::Director));
    EXPECT_TRUE(mayLeaveShown(F::OriginalTitle));
}

// Only the sequence of fields counts, so widths 10 and 99 against the snapshot still match.
// Swapping, adding or dropping a field is a change.
TEST(ViewSetupLists, ChangedMeansOtherCaptionsOrOrder) {
    const std::vector<F> snapshot{F::Title, F::Director};
    const std::vector<ListColumn> same{{F::Title, 10}, {F::Director, 99}};
    const std::vector<ListColumn> swapped{{F::Director, 10}, {F::Title, 9}};
    const std::vector<ListColumn> longer{{F::Title, 10}, {F::Director, 99}, {F::AgeRating, 0}};
    EXPECT_TRUE(isLayoutUnchanged(snapshot, same));
    EXPECT_FALSE(isLayoutUnchanged(snapshot, swapped));
    EXPECT_FALSE(isLayoutUnchanged(snapshot, longer));
    EXPECT_FALSE(isLayoutUnchanged(snapshot, {same.front()}));
}

// A width of 0 marks a column taken from the available list and becomes the default 150, while set
// widths stay. The key caption is set to "keines".
TEST(ViewSetupLists, NewColumnsGetTheDefaultWidth) {
    const ColumnLayout applied = appliedLayout({{F::Title, 250}, {F::AgeRating, 0}});
    EXPECT_EQ(applied.keyCaption, QStringLiteral("keines"));
    EXPECT_EQ(applied.columns, (std::vector<ListColumn>{{F::Title, 250}, {F::AgeRating, 150}}));
}

}  // namespace
