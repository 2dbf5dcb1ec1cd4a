/*
 * Tests storeEditedMedium, which saves an edit of an existing medium: it rewrites the main row,
 * replaces the audio and subtitle track rows and moves the visible number. The fixture seeds
 * medium 4 with visible number 12, one audio track, one subtitle, a cover path and a thumbnail,
 * and registers 12 in the VisibleNumbers set. Each test builds a record, passes it through
 * checkForSave and stores it. The tests then check the stored columns, the track rows, how the
 * cover columns follow the CoverChange, and that a medium deleted before the save is refused with
 * nothing written.
 */
#include "editedmedium.h"

#include "table.h"
#include "testcollection.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Thumbnail bytes seeded into cover_thumb. The explicit length 9 keeps every byte, and the Keep
// case expects exactly these bytes back.
const QByteArray kOldThumbnail("\xff\xd8 old \xff\xd9", 9);

class EditedMediumTest : public ::testing::Test {
protected:
    // Seeds the row the edits target, with internal nummer 4 and visible number 12. Registering 12
    // in the number set lets the tests see the number move or stay.
    EditedMediumTest() {
        collection.database.execSQL(
            u"INSERT INTO haupt (nummer, visiblenr, titel, beschreibung, cover, cover_thumb) "
            u"VALUES (4, 12, 'Alien', 'Im Weltraum', '/bilder/alien.jpg', ?)"_s,
            {kOldThumbnail});
        collection.database.execSQL(
            u"INSERT INTO sprachen (nummer, sprache, tonformat) VALUES (4, 'Deutsch', 'DTS')"_s);
        collection.database.execSQL(
            u"INSERT INTO untertitel (nummer, sprache, attribute) VALUES (4, 'Englisch', '')"_s);
        numbers.addnumber(12);
    }

    // Starts from emptyRecord and fills only the title and visible number. Description, tracks and
    // every other field are therefore empty in the save.
    static RecordValues record(const QString& titel, const QString& number) {
        RecordValues values = emptyRecord();
        values.titel = titel;
        values.visibleNumber = number;
        return values;
    }

    // Every save passes through checkForSave first, and the checked record is what gets stored; if
    // the check refuses, its text is printed. The request names nummer 4 and the old visible
    // number 12, along with the cover choice, path and thumbnail.
    EditSave store(const RecordValues& values, CoverChange cover = CoverChange::Keep,
                   const QString& coverPath = {}, const QByteArray& thumbnail = {}) {
        const SaveCheck check = checkForSave(values);
        EXPECT_TRUE(check.record) << check.refusal.toStdString();
        return storeEditedMedium(collection.database, numbers,
                                 {4, 12, *check.record, cover, coverPath, thumbnail});
    }

    TestCollection collection;
    VisibleNumbers numbers;
};

TEST_F(EditedMediumTest, RewritesTheRowAndItsTracksAndMovesTheVisibleNumber) {
    RecordValues values = record(u"Aliens"_s, u"15"_s);
    values.audioTracks = {{u"Englisch"_s, u"DD 5.1"_s}, {u"Deutsch"_s, u"DD 2.0"_s}};

    EXPECT_EQ(store(values), EditSave::Saved);

    EXPECT_EQ(collection.stored(4, u"titel"_s), u"Aliens"_s);
    EXPECT_EQ(collection.stored(4, u"visiblenr"_s), u"15"_s);
    // An emptied description is stored as empty.
    EXPECT_EQ(collection.stored(4, u"beschreibung"_s).toString(), QString());
    // The save updates the row in place and adds no second one.
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 1);
    // The record's two audio tracks replace the seeded 'Deutsch'/'DTS' row, in the record's order.
    EXPECT_EQ(collection.column(u"select *from sprachen where nummer = 4"_s, u"sprache"_s),
              (std::vector<QVariant>{u"Englisch"_s, u"Deutsch"_s}));
    // The record has no subtitles, so the seeded subtitle row is removed.
    EXPECT_EQ(collection.rowCount(u"untertitel"_s), 0);
    // Moving the number frees 12 and takes 15, so the next free number becomes 16.
    EXPECT_FALSE(numbers.contains(12));
    EXPECT_TRUE(numbers.contains(15));
    EXPECT_EQ(numbers.getnextfreenumber(), 16);
}

// One cover case: the CoverChange passed to the save, then the cover path and thumbnail expected
// in the row. name labels the generated test.
struct CoverCase {
    const char* name;
    CoverChange change;
    QVariant cover;
    QVariant thumbnail;
};

class EditedCoverTest : public EditedMediumTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(EditedCoverTest, WritesTheCoverColumnsOnlyWhenTheCoverWasTouched) {
    const QByteArray newThumbnail("\xff\xd8 new \xff\xd9", 9);
    // Every case passes the same new path and thumbnail; only the change decides whether they
    // reach the row.
    store(record(u"Alien"_s, u"12"_s), GetParam().change, u"/bilder/neu.jpg"_s, newThumbnail);
    EXPECT_EQ(collection.stored(4, u"cover"_s).toString(), GetParam().cover.toString());
    EXPECT_EQ(collection.stored(4, u"cover_thumb"_s).toByteArray(),
              GetParam().thumbnail.toByteArray());
}

// Keep leaves the seeded path and thumbnail, Replace writes the passed ones, and Clear empties
// both columns.
INSTANTIATE_TEST_SUITE_P(
    Covers, EditedCoverTest,
    ::testing::Values(CoverCase{"Keep", CoverChange::Keep, u"/bilder/alien.jpg"_s, kOldThumbnail},
                      CoverCase{"Replace", CoverChange::Replace, u"/bilder/neu.jpg"_s,
                                QByteArray("\xff\xd8 new \xff\xd9", 9)},
                      CoverCase{"Clear", CoverChange::Clear, QString(), QByteArray()}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EditedMediumTest, AMediumDeletedMeanwhileIsRefusedAndNoRowIsWritten) {
    // The row is removed before the save, as if the medium had been deleted meanwhile.
    collection.database.execSQL(u"DELETE FROM haupt WHERE nummer = 4"_s);
    RecordValues values = record(u"Aliens"_s, u"15"_s);
    values.audioTracks = {{u"Englisch"_s, u"DD 5.1"_s}};

    EXPECT_EQ(store(values), EditSave::MediumGone);

    // The refused save does not recreate the row.
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);
    // The old track rows are left alone too: nothing of the save reached the file.
    EXPECT_EQ(collection.column(u"select *from sprachen where nummer = 4"_s, u"tonformat"_s),
              (std::vector<QVariant>{u"DTS"_s}));
    // The visible numbers stay as they were: 12 is still held and 15 is not taken.
    EXPECT_TRUE(numbers.contains(12));
    EXPECT_FALSE(numbers.contains(15));
    EXPECT_FALSE(mediumGoneText().isEmpty());
}

}  // namespace
