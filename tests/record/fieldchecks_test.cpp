/*
 * Checks the per-field rules of the record form: which keys the digit and price fields let
 * through, the EAN-13 check digit and code check, how prices are normalised and shown, the
 * running-time filter, the fallbacks of the region and rating pick lists, the clamped medium count
 * with its two-digit text, and audio and subtitle track entries. Each check function returns plain
 * values or a FieldCheck of kept text and an optional error. Every test therefore compares results
 * against a table of cases, with no form or database involved.
 */
#include "fieldchecks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The exact message checkEan sets for any refused code; the tests compare the whole text, so any
// change to the wording must be made here as well.
const QString kEanError =
    u"Der eingegebene EAN-Code ist ungültig. Bitte geben Sie einen gültigen 13-stelligen Code "
    u"ein."_s;
// This is the field-level price error; the save refusal tested in recordvalues_test is a different
// text, which says "Preis" and ends with a period.
const QString kPriceError =
    u"Ein ungültiges Währungsformat wurde angegeben. Das korrekte Format ist \"1000,00\" oder "
    u"\"1000.00\""_s;

// Turns a QString into std::string so that gtest can print the failing input next to an assertion.
std::string show(const QString& text) {
    return text.toStdString();
}

}  // namespace

TEST(KeyFilters, KeepDigitsAndBackspaceAndForPricesTheSeparators) {
    // Each row gives a key and whether the digit filter and the price filter keep it. Backspace
    // passes both filters so deleting stays possible, comma and point pass only the price filter,
    // and the last key, a character outside ASCII, is refused by both.
    const struct {
        QChar key;
        bool digitField;
        bool priceField;
    } cases[] = {
        {u'0', true, true},   {u'9', true, true},   {u'\b', true, true},
        {u',', false, true},  {u'.', false, true},  {u'a', false, false},
        {u'-', false, false}, {u' ', false, false}, {QChar(0x0663), false, false},
    };
    for (const auto& c : cases) {
        // The key's code point is printed on failure, for example 8 for backspace.
        EXPECT_EQ(keepsDigitKey(c.key), c.digitField) << static_cast<int>(c.key.unicode());
        EXPECT_EQ(keepsPriceKey(c.key), c.priceField) << static_cast<int>(c.key.unicode());
    }
}

// The check digit comes from the first twelve digits: even positions count three times, odd ones
// once, and the digit is whatever brings the sum up to a multiple of ten. For 400638133393 the
// even digits 0,6,8,3,3,3 give 23×3=69 and the odd ones give 20, so the sum is 89 and the digit is
// 1. For all zeros the sum 0 gives 0, not 10. Fewer than twelve digits, or a non-digit, yield
// nullopt.
TEST(EanCheck, CheckDigitWeighsEvenPositionsThreeTimes) {
    EXPECT_EQ(ean13CheckDigit(u"400638133393"), 1);  // weighted sum 89
    EXPECT_EQ(ean13CheckDigit(u"590123412345"), 7);
    EXPECT_EQ(ean13CheckDigit(u"000000000000"), 0);
    EXPECT_EQ(ean13CheckDigit(u"40063813339"), std::nullopt);
    EXPECT_EQ(ean13CheckDigit(u"40063813339x"), std::nullopt);
}

// checkEan never alters the text and only sets the error. The empty field passes. Any other code
// must be exactly thirteen digits with a matching check digit, so the stored twelve-digit form, a
// leading space or sign, and a fourteenth digit are all refused.
TEST(EanCheck, AcceptsEmptyOrValidCodesAndKeepsTheTextEitherWay) {
    const struct {
        QString entered;
        bool valid;
    } cases[] = {
        {u""_s, true},
        {u"4006381333931"_s, true},
        {u"5901234123457"_s, true},
        {u"4006381333932"_s, false},  // last digit changed
        {u"400638133393"_s, false},   // the stored twelve digits alone
        {u"40063813339310"_s, false},
        {u"400638133393a"_s, false},
        {u" 400638133393"_s, false},
        {u"-400638133393"_s, false},
    };
    for (const auto& c : cases) {
        const FieldCheck result = checkEan(c.entered);
        EXPECT_EQ(result.text, c.entered);
        EXPECT_EQ(result.error, c.valid ? std::nullopt : std::optional(kEanError))
            << show(c.entered);
    }
}

// checkPrice turns commas into points and empties the field only when a comma comes together with
// another separator, as in 1.000,00 or 1,000,00. Several points alone pass here unchanged and are
// refused later by the save check. A trailing separator is kept: "5," shows as "5.".
TEST(PriceCheck, TurnsCommasIntoPointsOrEmptiesTheField) {
    const struct {
        QString entered;
        QString shown;
        bool rejected;
    } cases[] = {
        {u""_s, u""_s, false},
        {u"12,99"_s, u"12.99"_s, false},
        {u"12.99"_s, u"12.99"_s, false},
        {u"5,"_s, u"5."_s, false},
        {u"1.000.00"_s, u"1.000.00"_s, false},
        {u"1.000,00"_s, u""_s, true},
        {u"1,000.00"_s, u""_s, true},
        {u"1,000,00"_s, u""_s, true},
    };
    for (const auto& c : cases) {
        const FieldCheck result = checkPrice(c.entered);
        EXPECT_EQ(result.text, c.shown) << show(c.entered);
        EXPECT_EQ(result.error, c.rejected ? std::optional(kPriceError) : std::nullopt)
            << show(c.entered);
    }
}

// Rounds to two decimals, so 9.999 carries over into 10.00, and adds no thousands separator, as
// 1234.50 shows.
TEST(PriceCheck, PricesShowWithTwoDecimals) {
    EXPECT_EQ(priceText(12.5), u"12.50"_s);
    EXPECT_EQ(priceText(0), u"0.00"_s);
    EXPECT_EQ(priceText(9.999), u"10.00"_s);
    EXPECT_EQ(priceText(1234.5), u"1234.50"_s);
}

// Only a run of digits is kept. A sign, a point, a letter or a leading space empties the whole
// field rather than being trimmed away.
TEST(RunningTimeCheck, EmptiesAnythingButAWholeNumber) {
    const struct {
        QString entered;
        QString kept;
    } cases[] = {
        {u"95"_s, u"95"_s}, {u"9999"_s, u"9999"_s}, {u""_s, u""_s},   {u"12a"_s, u""_s},
        {u"1.5"_s, u""_s},  {u"-5"_s, u""_s},       {u" 9"_s, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkRunningTime(c.entered), c.kept) << show(c.entered);
    }
}

// Leaving a pick list with text it does not hold selects index 0. Known text selects its own
// index, with case ignored for ratings, so "spitzenklasse" selects 10.
TEST(PickListFallbacks, UnknownRegionOrRatingFallsBackToTheFirstItem) {
    EXPECT_EQ(regionIndexAfterLeaving(u"9"_s), 0);
    EXPECT_EQ(regionIndexAfterLeaving(u""_s), 0);
    EXPECT_EQ(regionIndexAfterLeaving(u"3"_s), 3);
    EXPECT_EQ(regionIndexAfterLeaving(u"6"_s), 6);
    EXPECT_EQ(ratingIndexAfterLeaving(u"super"_s), 0);
    EXPECT_EQ(ratingIndexAfterLeaving(u""_s), 0);
    EXPECT_EQ(ratingIndexAfterLeaving(u"Gut"_s), 7);
    EXPECT_EQ(ratingIndexAfterLeaving(u"spitzenklasse"_s), 10);
}

// Up stops at 99 and Down stops at 1. Down from 0 leaves 0, so stepping does not raise a count
// that is already below the range.
TEST(MediaCount, StepsStayWithinOneAndNinetyNine) {
    const struct {
        int count;
        Step step;
        int expected;
    } cases[] = {
        {1, Step::Down, 1}, {2, Step::Down, 1}, {0, Step::Down, 0}, {10, Step::Down, 9},
        {9, Step::Up, 10},  {98, Step::Up, 99}, {99, Step::Up, 99},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stepMediaCount(c.count, c.step), c.expected) << c.count;
    }
    // After stepping from 9 to 10, the text has two digits and no padding.
    EXPECT_EQ(mediaCountText(stepMediaCount(9, Step::Up)), u"10"_s);
}

// Counts show zero-padded to two digits and read back as numbers. Empty or unreadable text reads
// as 1, the smallest count.
TEST(MediaCount, ShowsTwoDigitsAndReadsBackWhatItShows) {
    EXPECT_EQ(mediaCountText(1), u"01"_s);
    EXPECT_EQ(mediaCountText(9), u"09"_s);
    EXPECT_EQ(mediaCountText(99), u"99"_s);
    EXPECT_EQ(mediaCountOfText(u"07"_s), 7);
    EXPECT_EQ(mediaCountOfText(u"42"_s), 42);
    EXPECT_EQ(mediaCountOfText(u""_s), 1);
    EXPECT_EQ(mediaCountOfText(u"x"_s), 1);
}

// A track entry needs both parts to be non-blank, and whitespace-only text counts as missing. Any
// other text, listed or not, is taken as it stands.
TEST(TrackEntries, NeedBothPickersFilled) {
    EXPECT_EQ(trackEntryOf(u"Deutsch"_s, u"Dolby AC-3"_s),
              (TrackEntry{u"Deutsch"_s, u"Dolby AC-3"_s}));
    EXPECT_EQ(trackEntryOf(u"Klingonisch"_s, u"forced caption"_s),
              (TrackEntry{u"Klingonisch"_s, u"forced caption"_s}));
    EXPECT_EQ(trackEntryOf(u""_s, u"DTS"_s), std::nullopt);
    EXPECT_EQ(trackEntryOf(u"Deutsch"_s, u""_s), std::nullopt);
    EXPECT_EQ(trackEntryOf(u"  "_s, u"DTS"_s), std::nullopt);
}

// The audio message differs by one word between the add and edit dialogs, while the subtitle
// message is the same for both; each exact text is pinned here.
TEST(TrackEntries, EachListAndDialogHasItsOwnMessage) {
    EXPECT_EQ(missingTrackPartMessage(TrackKind::Audio, RecordDialog::Add),
              u"Bitte wählen Sie eine Sprache und das dazugehörende Tonformat."_s);
    EXPECT_EQ(missingTrackPartMessage(TrackKind::Audio, RecordDialog::Edit),
              u"Bitte wählen Sie eine Sprache und das dazugehörige Tonformat."_s);
    for (const RecordDialog dialog : {RecordDialog::Add, RecordDialog::Edit}) {
        EXPECT_EQ(missingTrackPartMessage(TrackKind::Subtitle, dialog),
                  u"Bitte wählen Sie eine Sprache und das dazugehörenden Attribut."_s);
    }
}

// Entries count as repeats only when language and format both match, so Deutsch with AC-3 and
// Deutsch with DTS both stay. The first occurrence of each entry keeps its place.
TEST(TrackEntries, RemovingRepeatsKeepsFirstOccurrencesInOrder) {
    const TrackEntry germanAc3{u"Deutsch"_s, u"Dolby AC-3"_s};
    const TrackEntry englishDts{u"Englisch"_s, u"DTS"_s};
    const TrackEntry germanDts{u"Deutsch"_s, u"DTS"_s};
    const struct {
        std::vector<TrackEntry> list;
        std::vector<TrackEntry> expected;
    } cases[] = {
        {{germanAc3, englishDts, germanAc3, germanDts}, {germanAc3, englishDts, germanDts}},
        {{englishDts, englishDts, englishDts}, {englishDts}},
        {{germanDts, germanAc3, englishDts, germanAc3, germanDts},
         {germanDts, germanAc3, englishDts}},
        {{germanAc3, germanDts}, {germanAc3, germanDts}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutRepeats(c.list), c.expected);
    }
}

// The hint puts the format in parentheses directly after the language, with no space between them.
TEST(TrackEntries, HintRunsBothColumnsTogether) {
    EXPECT_EQ(trackHint({u"Deutsch"_s, u"Dolby AC-3"_s}), u"Deutsch(Dolby AC-3)"_s);
    EXPECT_EQ(trackHint({u"Englisch"_s, u"forced caption"_s}), u"Englisch(forced caption)"_s);
}
