/*
 * Checks the captions offered for an Excel export and how a saved profile splits them into used
 * and available lists. excelFieldCaptions gives the dialog's 31 captions, and
 * excelProfileFieldCaptions gives the same captions with two of them swapped. fieldListsOfProfile
 * takes a profile's lines as the used list, unchanged. It removes the captions those lines match
 * from the profile order to form the available list.
 */
#include "excelfields.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ExcelFields, TheDialogOffersThirtyOneCaptionsInItsOrder) {
    const QStringList expected{u"Titel"_s,
                               u"Darsteller"_s,
                               u"Regie"_s,
                               u"Beschreibung"_s,
                               u"Musik"_s,
                               u"Genre"_s,
                               u"Spieldauer"_s,
                               u"Datum"_s,
                               u"Produzent"_s,
                               u"Drehbuch"_s,
                               u"Kostüme"_s,
                               u"Effekte"_s,
                               u"FSK"_s,
                               u"Originaltitel"_s,
                               u"EAN"_s,
                               u"Region"_s,
                               u"Kommentar"_s,
                               u"Preis"_s,
                               u"Wertung"_s,
                               u"Eingabedatum"_s,
                               u"Medientyp"_s,
                               u"Mastering"_s,
                               u"Bildformat"_s,
                               u"Bildtyp"_s,
                               u"Medienanzahl"_s,
                               u"Nummer"_s,
                               u"Cover"_s,
                               u"Verliehen"_s,
                               u"Verliehen an"_s,
                               u"Verleihdatum"_s,
                               u"Verleihkommentar"_s};
    EXPECT_EQ(excelFieldCaptions(), expected);
}

TEST(ExcelFields, AProfileLeavesDescriptionBeforeDirector) {
    const QStringList& reordered = excelProfileFieldCaptions();
    // Only Beschreibung and Regie trade places; everything from index 5 on matches the dialog
    // order.
    ASSERT_EQ(reordered.size(), 31);
    EXPECT_EQ(reordered.mid(0, 5), QStringList({u"Titel"_s, u"Darsteller"_s, u"Beschreibung"_s,
                                                u"Regie"_s, u"Musik"_s}));
    EXPECT_EQ(reordered.mid(5), excelFieldCaptions().mid(5));
}

TEST(ExcelFields, ProfileCaptionsMoveFromAvailableToUsed) {
    // Builds the expected available list: the profile order with one copy of each given caption
    // removed, leaving the order of the rest as it was.
    const auto availableWithout = [](const QStringList& gone) {
        QStringList available = excelProfileFieldCaptions();
        for (const QString& caption : gone) {
            available.removeOne(caption);
        }
        return available;
    };
    // The first list of an ExcelFieldLists is the used one, taken from the profile as written; the
    // second is what is left to choose. An empty profile therefore leaves all 31 captions
    // available. Matching is on whole captions without regard to case.
    const struct {
        QStringList profile;
        ExcelFieldLists expected;
    } cases[] = {
        {{}, {{}, excelProfileFieldCaptions()}},
        {{u"Titel"_s, u"Genre"_s},
         {{u"Titel"_s, u"Genre"_s}, availableWithout({u"Titel"_s, u"Genre"_s})}},
        // Whole captions in any case; the profile's spelling is used.
        {{u"GENRE"_s, u"verliehen an"_s},
         {{u"GENRE"_s, u"verliehen an"_s}, availableWithout({u"Genre"_s, u"Verliehen an"_s})}},
        // "Verliehen" does not take "Verliehen an", a part of a caption takes nothing.
        {{u"Verliehen"_s, u"Verleih"_s},
         {{u"Verliehen"_s, u"Verleih"_s}, availableWithout({u"Verliehen"_s})}},
        // Unknown and repeated lines are used all the same.
        {{u"Lieblingsfilm"_s, u"Titel"_s, u"Titel"_s},
         {{u"Lieblingsfilm"_s, u"Titel"_s, u"Titel"_s}, availableWithout({u"Titel"_s})}},
    };
    for (const auto& c : cases) {
        // The profile, joined with commas, names the failing case.
        EXPECT_EQ(fieldListsOfProfile(c.profile), c.expected) << c.profile.join(u',').toStdString();
    }
}
