/*
 * Tests the round trip of the record form through the haupt table and the track tables.
 * checkForSave turns form values into a savable record or a refusal. writeRecordValues and
 * readRecordValues move the values between a RecordValues and the current table row, and
 * writeTracks and readTracks replace and read one medium's track rows. The fixture calls these in
 * the order the add and edit dialogs use, on a TestCollection, and reads single columns back raw
 * to see what is stored, NULLs included.
 */
#include "recordvalues.h"
#include "filledrecord.h"

#include "collectiontables.h"
#include "fielddomains.h"
#include "records.h"
#include "table.h"
#include "testcollection.h"

#include <gtest/gtest.h>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own TestCollection. tables_ refers into it, so tables_ must stay declared
// after collection_.
class RecordValuesTest : public ::testing::Test {
protected:
    // Saves the values as the add dialog does: a new haupt row, then the track rows.
    void append(int nummer, const RecordValues& values,
                DescriptionWrite description = DescriptionWrite::OnlyWithLines) {
        // A refused record fails the test here. ASSERT returns only from this helper, so the
        // calling test goes on.
        const SaveCheck check = checkForSave(values);
        ASSERT_TRUE(check.record) << check.refusal.toStdString();
        {
            // The handover lives only inside this block, so it ends before the track rows are
            // written.
            const StatementHandover handover(tables_.haupt, {u"select *from haupt"_s});
            tables_.haupt.open();
            // append starts a new row. The key nummer is set by the test and is not taken from the
            // visible number of the form.
            tables_.haupt.append();
            tables_.haupt.field(u"nummer"_s).setInteger(nummer);
            writeRecordValues(*check.record, tables_.haupt, description);
            tables_.haupt.post();
        }
        writeTracks(collection_.database, TrackKind::Audio, nummer, values.audioTracks);
        writeTracks(collection_.database, TrackKind::Subtitle, nummer, values.subtitles);
    }

    // Saves the values over an existing record, as the edit dialog does.
    void edit(int nummer, const RecordValues& values, DescriptionWrite description) {
        const SaveCheck check = checkForSave(values);
        ASSERT_TRUE(check.record) << check.refusal.toStdString();
        const StatementHandover handover(tables_.haupt, singleMediumStatement(u"haupt"_s, nummer));
        tables_.haupt.open();
        // edit changes the one row the statement selects. It writes no track rows, so a medium's
        // tracks survive an edit unchanged.
        tables_.haupt.edit();
        writeRecordValues(*check.record, tables_.haupt, description);
        tables_.haupt.post();
    }

    // Reads the row and both track lists of one medium back into a RecordValues, the form's view
    // of that medium.
    RecordValues load(int nummer) {
        RecordValues values;
        {
            const StatementHandover handover(tables_.haupt,
                                             singleMediumStatement(u"haupt"_s, nummer));
            tables_.haupt.open();
            // The medium must have a row.
            EXPECT_FALSE(tables_.haupt.eof());
            values = readRecordValues(tables_.haupt);
        }
        values.audioTracks = readTracks(collection_.database, TrackKind::Audio, nummer);
        values.subtitles = readTracks(collection_.database, TrackKind::Subtitle, nummer);
        return values;
    }

    // The stored value of one column of a medium, as text; nothing for NULL.
    std::optional<QString> stored(int nummer, const QString& column) {
        const QVariant value = collection_.stored(nummer, column);
        // An invalid QVariant is how the collection reports NULL. Every other value compares as
        // text, so stored numbers read as "1" and the like.
        return value.isValid() ? std::optional(value.toString()) : std::nullopt;
    }

    // Inserts a bare row with only the key and one column set, leaving every other column NULL, to
    // test how loading treats raw stored values.
    void insertRow(int nummer, const QString& column, const QVariant& value) {
        collection_.addMedium({{u"nummer"_s, nummer}, {column, value}});
    }

    TestCollection collection_;
    // Refers into collection_, which is declared first and so is built before this reference is
    // bound.
    CollectionTables& tables_ = collection_.tables;
};

}  // namespace

TEST(EmptyRecord, ShowsTheDefaultsOfANewMedium) {
    const RecordValues empty = emptyRecord();
    EXPECT_EQ(empty.dvdtyp, u"DVD-9"_s);
    EXPECT_EQ(empty.mastering, u"Original-DVD"_s);
    EXPECT_EQ(pictureSystems().at(empty.bildtyp), u"PAL"_s);
    EXPECT_EQ(pictureFormats().at(empty.bildformat), u"16:9 Wide"_s);
    EXPECT_EQ(empty.region, u"2"_s);
    EXPECT_EQ(ratingLabels().at(empty.wertung), u"keine Wertung"_s);
    EXPECT_EQ(mediaCountText(empty.medienanzahl), u"01"_s);
    EXPECT_TRUE(empty.titel.isEmpty());
    EXPECT_TRUE(empty.preis.isEmpty());
    EXPECT_TRUE(empty.beschreibung.isEmpty());
    EXPECT_TRUE(empty.coverPath.isEmpty());
    EXPECT_TRUE(empty.audioTracks.empty());
    EXPECT_TRUE(empty.subtitles.empty());
}

// The number must be digits only and must fit a non-negative int, with 2147483647 the largest
// accepted. 99999999999 overflows and gets the same refusal as a letter or a sign; only an empty
// field gets the shorter message.
TEST(SaveCheck, RefusesAMissingOrUnreadableNumber) {
    const struct {
        QString number;
        QString refusal;
    } cases[] = {
        {u""_s, u"Bitte geben Sie eine Nummer ein."_s},
        {u"12a"_s,
         u"Die eingegebene Nummer ist ungültig. Bitte geben Sie eine ganze Zahl von 0 bis "
         u"2147483647 ein."_s},
        {u"-3"_s,
         u"Die eingegebene Nummer ist ungültig. Bitte geben Sie eine ganze Zahl von 0 bis "
         u"2147483647 ein."_s},
        {u"99999999999"_s,
         u"Die eingegebene Nummer ist ungültig. Bitte geben Sie eine ganze Zahl von 0 bis "
         u"2147483647 ein."_s},
    };
    for (const auto& c : cases) {
        RecordValues values = emptyRecord();
        values.visibleNumber = c.number;
        const SaveCheck check = checkForSave(values);
        EXPECT_FALSE(check.record) << c.number.toStdString();
        EXPECT_EQ(check.refusal, c.refusal);
    }
    RecordValues values = emptyRecord();
    values.visibleNumber = u"2147483647"_s;
    const SaveCheck check = checkForSave(values);
    ASSERT_TRUE(check.record);
    EXPECT_EQ(check.record->visibleNumber(), 2147483647);
}

// The save check reads the price as a double, with empty text as 0 and one comma or point as the
// decimal separator, either side of it optional, as in .5 and 5. A lone point, a second separator
// or any other character refuses the whole record.
TEST(SaveCheck, ReadsThePriceWithPointOrCommaAndRefusesSeveralPoints) {
    const struct {
        QString price;
        std::optional<double> value;
    } cases[] = {
        {u""_s, 0.0},
        {u"12.99"_s, 12.99},
        {u"12,99"_s, 12.99},
        {u"5."_s, 5.0},
        {u".5"_s, 0.5},
        {u"1000"_s, 1000.0},
        {u"1.000.00"_s, std::nullopt},
        {u"1.000,00"_s, std::nullopt},
        {u"1,000,00"_s, std::nullopt},
        {u"."_s, std::nullopt},
        {u"12 €"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        RecordValues values = emptyRecord();
        values.visibleNumber = u"1"_s;
        values.preis = c.price;
        const SaveCheck check = checkForSave(values);
        // The record exists exactly when a value is expected, and ASSERT ends the test before
        // price() could be read from a missing record.
        ASSERT_EQ(check.record.has_value(), c.value.has_value()) << c.price.toStdString();
        if (c.value) {
            EXPECT_DOUBLE_EQ(check.record->price(), *c.value);
        } else {
            EXPECT_EQ(check.refusal,
                      u"Der eingegebene Preis ist ungültig. Das korrekte Format ist \"1000,00\" "
                      u"oder \"1000.00\"."_s);
        }
    }
}

TEST_F(RecordValuesTest, ARecordComesBackAsItWasEntered) {
    const RecordValues entered = filledRecord();
    // Saved under key 4 while the visible number is 15, which shows that the two numbers are kept
    // apart.
    append(4, entered);

    RecordValues expected = entered;
    expected.ean = u"400638133393"_s;  // the check digit is not stored
    expected.preis = u"12.50"_s;
    // Equality covers every field, including the audio list with its repeated entry, so writing
    // tracks keeps both repeats and order.
    EXPECT_EQ(load(4), expected);

    // Raw columns: picture system and format are stored as their indexes and the visible number
    // goes to visiblenr. Cover and entry date stay NULL, the empty cover path included.
    EXPECT_EQ(stored(4, u"ean"_s), u"400638133393"_s);
    EXPECT_EQ(stored(4, u"bildtyp"_s), u"1"_s);
    EXPECT_EQ(stored(4, u"bildformat"_s), u"0"_s);
    EXPECT_EQ(stored(4, u"visiblenr"_s), u"15"_s);
    EXPECT_EQ(stored(4, u"buch"_s), u"Mario Puzo"_s);
    EXPECT_EQ(stored(4, u"visuelle_effekte"_s), u"A. D. Flowers"_s);
    EXPECT_EQ(stored(4, u"cover"_s), std::nullopt);
    EXPECT_EQ(stored(4, u"eingabedatum"_s), std::nullopt);
}

// The empty price is saved as 0 and loads as 0.00; this is the only difference from the form as
// entered.
TEST_F(RecordValuesTest, TheEmptyFormSavesAndLoadsAsTheEmptyForm) {
    RecordValues entered = emptyRecord();
    entered.visibleNumber = u"1"_s;
    append(1, entered);

    RecordValues expected = entered;
    expected.preis = u"0.00"_s;
    EXPECT_EQ(load(1), expected);
    EXPECT_EQ(stored(1, u"preis"_s), u"0"_s);
}

// OnlyWithLines writes the description only when it has text. It leaves a new row NULL and, on
// edit, leaves the old text in place. Always writes the empty string over whatever was there.
TEST_F(RecordValuesTest, TheAddDialogLeavesAnEmptyDescriptionUnwritten) {
    append(1, filledRecord());
    RecordValues withoutDescription = filledRecord();
    withoutDescription.beschreibung.clear();
    append(2, withoutDescription, DescriptionWrite::OnlyWithLines);
    append(3, withoutDescription, DescriptionWrite::Always);

    EXPECT_EQ(stored(2, u"beschreibung"_s), std::nullopt);
    EXPECT_EQ(stored(3, u"beschreibung"_s), u""_s);

    edit(1, withoutDescription, DescriptionWrite::OnlyWithLines);
    EXPECT_EQ(stored(1, u"beschreibung"_s), u"Erste Zeile\nZweite Zeile"_s);
    edit(1, withoutDescription, DescriptionWrite::Always);
    EXPECT_EQ(stored(1, u"beschreibung"_s), u""_s);
}

TEST_F(RecordValuesTest, EditingRewritesEveryColumnButTheKeyAndEntryDate) {
    append(7, filledRecord());
    // Sets an entry date and a cover on the row directly, because no form field writes either of
    // them.
    collection_.database.execSQL(
        u"UPDATE haupt SET eingabedatum = '2024-03-01 00:00:00', cover = 'a.jpg'"_s);
    RecordValues changed = emptyRecord();
    changed.visibleNumber = u"12"_s;
    changed.titel = u"Alien"_s;
    edit(7, changed, DescriptionWrite::Always);

    RecordValues expected = changed;
    expected.preis = u"0.00"_s;
    // Cover and entry date survive the edit, and the tracks stay as appended because edit writes
    // none.
    expected.coverPath = u"a.jpg"_s;
    expected.audioTracks = filledRecord().audioTracks;
    expected.subtitles = filledRecord().subtitles;
    EXPECT_EQ(load(7), expected);
    // stored() reports the entry date in day.month.year form.
    EXPECT_EQ(stored(7, u"eingabedatum"_s), u"01.03.2024"_s);
}

// Choices outside their lists are written as the empty form's defaults, not as the bad index: PAL
// as 0, the wide format as 1 and no rating as 0.
TEST_F(RecordValuesTest, OutOfRangeChoicesAreSavedAsTheEmptyFormHasThem) {
    RecordValues values = emptyRecord();
    values.visibleNumber = u"1"_s;
    values.bildtyp = -1;
    values.bildformat = 2;
    values.wertung = 11;
    append(1, values);
    EXPECT_EQ(stored(1, u"bildtyp"_s), u"0"_s);
    EXPECT_EQ(stored(1, u"bildformat"_s), u"1"_s);
    EXPECT_EQ(stored(1, u"wertung"_s), u"0"_s);
}

// Each case inserts its own row with one raw column value and loads it through a pointer to the
// member under test. Stored codes and labels both select items, while NULL or unknown values fall
// back, for example rating 11 to 0 and a NULL medium count to 1.
TEST_F(RecordValuesTest, StoredChoicesLoadAsTheirItems) {
    const struct {
        QString column;
        QVariant stored;
        int RecordValues::*control;
        int shown;
    } cases[] = {
        {u"bildtyp"_s, u"1"_s, &RecordValues::bildtyp, 1},
        {u"bildtyp"_s, u"NTSC"_s, &RecordValues::bildtyp, 1},
        {u"bildtyp"_s, QVariant(), &RecordValues::bildtyp, 0},
        {u"bildformat"_s, u"0"_s, &RecordValues::bildformat, 0},
        {u"bildformat"_s, u"2"_s, &RecordValues::bildformat, 1},
        {u"bildformat"_s, u"16:9 Wide"_s, &RecordValues::bildformat, 1},
        {u"bildformat"_s, u"4:3 Full"_s, &RecordValues::bildformat, 0},
        {u"wertung"_s, 9, &RecordValues::wertung, 9},
        {u"wertung"_s, QVariant(), &RecordValues::wertung, 0},
        {u"wertung"_s, 11, &RecordValues::wertung, 0},
        {u"medienanzahl"_s, 3, &RecordValues::medienanzahl, 3},
        {u"medienanzahl"_s, QVariant(), &RecordValues::medienanzahl, 1},
    };
    int nummer = 0;
    // A fresh key for each case keeps the rows apart without clearing the table.
    for (const auto& c : cases) {
        insertRow(++nummer, c.column, c.stored);
        EXPECT_EQ(load(nummer).*c.control, c.shown)
            << c.column.toStdString() << " " << c.stored.toString().toStdString();
    }
}

// A NULL or empty region shows 2, and the unknown region 9 shows 0. A numeric price shows two
// decimals and a NULL price shows 0.00. A NULL visible number leaves the field empty.
TEST_F(RecordValuesTest, StoredTextsLoadAsTheFieldsShowThem) {
    const struct {
        QString column;
        QVariant stored;
        QString RecordValues::*control;
        QString shown;
    } cases[] = {
        {u"region"_s, QVariant(), &RecordValues::region, u"2"_s},
        {u"region"_s, u""_s, &RecordValues::region, u"2"_s},
        {u"region"_s, u"5"_s, &RecordValues::region, u"5"_s},
        {u"region"_s, u"9"_s, &RecordValues::region, u"0"_s},
        {u"preis"_s, 12.5, &RecordValues::preis, u"12.50"_s},
        {u"preis"_s, QVariant(), &RecordValues::preis, u"0.00"_s},
        {u"preis"_s, 7, &RecordValues::preis, u"7.00"_s},
        {u"visiblenr"_s, 15, &RecordValues::visibleNumber, u"15"_s},
        {u"visiblenr"_s, QVariant(), &RecordValues::visibleNumber, u""_s},
        {u"ean"_s, u"400638133393"_s, &RecordValues::ean, u"400638133393"_s},
        {u"cover"_s, u"/bilder/pate.jpg"_s, &RecordValues::coverPath, u"/bilder/pate.jpg"_s},
    };
    int nummer = 0;
    for (const auto& c : cases) {
        insertRow(++nummer, c.column, c.stored);
        EXPECT_EQ(load(nummer).*c.control, c.shown)
            << c.column.toStdString() << " " << c.stored.toString().toStdString();
    }
}

// writeTracks replaces the rows of one medium and kind. A new list reorders and changes them, an
// empty list deletes them, and the rows of another medium or kind are untouched.
TEST_F(RecordValuesTest, TrackRowsAreReplacedInListOrderForTheirMediumOnly) {
    const std::vector<TrackEntry> audio{{u"Deutsch"_s, u"Dolby AC-3"_s}, {u"Englisch"_s, u"DTS"_s}};
    writeTracks(collection_.database, TrackKind::Audio, 1, audio);
    writeTracks(collection_.database, TrackKind::Audio, 2, {{u"Französisch"_s, u"MPEG-1"_s}});
    EXPECT_EQ(readTracks(collection_.database, TrackKind::Audio, 1), audio);

    const std::vector<TrackEntry> reordered{{u"Englisch"_s, u"DTS"_s}, {u"Deutsch"_s, u"SDDS"_s}};
    writeTracks(collection_.database, TrackKind::Audio, 1, reordered);
    EXPECT_EQ(readTracks(collection_.database, TrackKind::Audio, 1), reordered);

    writeTracks(collection_.database, TrackKind::Audio, 1, {});
    EXPECT_TRUE(readTracks(collection_.database, TrackKind::Audio, 1).empty());
    EXPECT_EQ(readTracks(collection_.database, TrackKind::Audio, 2),
              (std::vector<TrackEntry>{{u"Französisch"_s, u"MPEG-1"_s}}));
    EXPECT_TRUE(readTracks(collection_.database, TrackKind::Subtitle, 2).empty());
}

// The 34-character attribute is cut to its first 25 characters, ending in the space after
// "normal". The 24-character attribute fits whole.
TEST_F(RecordValuesTest, LongSubtitleAttributesAreStoredCutToTheirColumn) {
    writeTracks(collection_.database, TrackKind::Subtitle, 1,
                {{u"Deutsch"_s, u"director comments/normal size char"_s},
                 {u"Englisch"_s, u"caption/normal size char"_s}});
    EXPECT_EQ(readTracks(collection_.database, TrackKind::Subtitle, 1),
              (std::vector<TrackEntry>{{u"Deutsch"_s, u"director comments/normal "_s},
                                       {u"Englisch"_s, u"caption/normal size char"_s}}));
}
