/*
 * Checks appendMedium, which writes one medium into a test collection and registers its visible
 * number, and titleExists, which looks a title up. The fixture builds values with record() and
 * passes them through checkForSave in checked(). append() then hands the checked record, an
 * optional cover path and thumbnail, and a fixed entry date to appendMedium, and returns what it
 * returns. Each test gets a fresh TestCollection and VisibleNumbers, so rows and numbers never
 * carry over between tests.
 */
#include "newmedium.h"

#include "dberror.h"
#include "table.h"
#include "testcollection.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NewMediumTest : public ::testing::Test {
protected:
    // Records a failure that shows the refusal text when checkForSave refuses the values, so a bad
    // test record is reported as such.
    static CheckedRecord checked(const RecordValues& values) {
        SaveCheck check = checkForSave(values);
        EXPECT_TRUE(check.record) << check.refusal.toStdString();
        return *check.record;
    }

    static RecordValues record(const QString& titel, const QString& number) {
        RecordValues values = emptyRecord();
        values.titel = titel;
        values.visibleNumber = number;
        return values;
    }

    // The tests expect the returned value to be the count of media in the whole collection, for
    // example 2 after two appends, not the count of rows added by this call.
    int append(int nummer, const RecordValues& values, const QString& cover = {},
               const QByteArray& thumbnail = {}) {
        const CheckedRecord checkedRecord = checked(values);
        return appendMedium(collection.database, numbers,
                            {nummer, checkedRecord, cover, thumbnail, QDate(2024, 3, 9)});
    }

    TestCollection collection;
    VisibleNumbers numbers;
};

TEST_F(NewMediumTest, AppendsTheRowWithItsTracksAndRegistersItsNumber) {
    RecordValues values = record(u"Alien"_s, u"12"_s);
    values.audioTracks = {{u"Deutsch"_s, u"DTS"_s}, {u"Englisch"_s, u"Dolby AC-3"_s}};
    values.subtitles = {{u"Deutsch"_s, u"director comments/normal size char"_s}};
    const QByteArray jpeg("\xff\xd8 thumbnail \xff\xd9", 16);

    const int count = append(7, values, u"/bilder/alien.jpg"_s, jpeg);

    EXPECT_EQ(count, 1);
    // The visible number given as the text "12" must show up as the integer 12 in numbers.
    EXPECT_TRUE(numbers.contains(12));
    EXPECT_EQ(collection.stored(7, u"titel"_s), u"Alien"_s);
    EXPECT_EQ(collection.stored(7, u"visiblenr"_s), u"12"_s);
    EXPECT_EQ(collection.stored(7, u"cover"_s), u"/bilder/alien.jpg"_s);
    EXPECT_EQ(collection.stored(7, u"cover_thumb"_s), jpeg);
    // The entry date is read back through a Table rather than collection.stored; it is compared as
    // a date-time at the start of the given day.
    Table haupt(collection.database, {u"select *from haupt"_s});
    haupt.open();
    EXPECT_EQ(haupt.field(u"eingabedatum"_s).asDate(), QDate(2024, 3, 9).startOfDay());
    // The audio formats come back in the order the tracks were given.
    EXPECT_EQ(collection.column(u"select *from sprachen where nummer = 7"_s, u"tonformat"_s),
              (std::vector<QVariant>{u"DTS"_s, u"Dolby AC-3"_s}));
    // The attribute column holds 25 characters.
    EXPECT_EQ(collection.column(u"select *from untertitel where nummer = 7"_s, u"attribute"_s),
              std::vector<QVariant>{u"director comments/normal "_s});
}

TEST_F(NewMediumTest, WithoutACoverBothCoverColumnsStayEmpty) {
    append(1, record(u"Heat"_s, u"1"_s));

    EXPECT_FALSE(collection.stored(1, u"cover"_s).isValid());
    EXPECT_FALSE(collection.stored(1, u"cover_thumb"_s).isValid());
}

TEST_F(NewMediumTest, CountsTheWholeCollection) {
    append(1, record(u"Heat"_s, u"1"_s));
    EXPECT_EQ(append(2, record(u"Alien"_s, u"2"_s)), 2);
}

TEST_F(NewMediumTest, AFailingStepLeavesNoPartOfTheMediumBehind) {
    RecordValues values = record(u"Alien"_s, u"4"_s);
    values.audioTracks = {{u"Deutsch"_s, u"DTS"_s}};
    values.subtitles = {{u"Deutsch"_s, u"forced caption"_s}};
    // With the untertitel table gone, the step that writes subtitles fails. The rest of the test
    // expects that no haupt row, no sprachen row and no registered number 4 survive that failure.
    collection.database.execSQL(u"DROP TABLE untertitel"_s);

    EXPECT_THROW(append(3, values), DbError);

    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);
    EXPECT_EQ(collection.rowCount(u"sprachen"_s), 0);
    EXPECT_FALSE(numbers.contains(4));
}

TEST_F(NewMediumTest, FindsTitlesAsTheDatabaseComparesThem) {
    for (const QString& titel :
         {u"Alien"_s, u"Der \"Pate\""_s, u"Ocean's Eleven"_s, u"Ärger im Paradies"_s}) {
        collection.database.execSQL(u"INSERT INTO haupt (nummer, titel) VALUES (1, ?)"_s, {titel});
    }
    const struct {
        QString titel;
        bool exists;
    } cases[] = {
        {u"Alien"_s, true},
        {u"ALIEN"_s, true},
        {u"Der \"Pate\""_s, true},
        {u"Ocean's Eleven"_s, true},
        {u"ärger im paradies"_s, true},
        {u"Alien 2"_s, false},
        {u"Der \"Pate"_s, false},
        {u"x\" or \"1\"=\"1"_s, false},
        {u"x' or '1'='1"_s, false},
    };
    // Matching ignores case, including Ä against ä. Titles with quotes match only themselves. The
    // two texts shaped like SQL conditions find nothing, and the final count of 4 rows shows they
    // changed nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(titleExists(collection.database, c.titel), c.exists) << c.titel.toStdString();
    }
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 4);
}

}  // namespace
