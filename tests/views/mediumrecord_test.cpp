/*
 * Checks readMediumRecord against a TestCollection that holds one medium with nummer 5. SetUp
 * stores that medium, and each test first adds columns or track rows and then reads it back. The
 * tests cover the main values, audio and subtitle rows in the order they were inserted, null
 * columns coming back as empty optionals, and a nummer with no row giving no record at all.
 */
#include "mediumrecord.h"

#include "database.h"
#include "testcollection.h"

#include <gtest/gtest.h>

namespace {

class MediumRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        collection.addMedium({{QStringLiteral("nummer"), 5},
                              {QStringLiteral("titel"), QStringLiteral("Alien")},
                              {QStringLiteral("regie"), QStringLiteral("Scott")},
                              {QStringLiteral("visiblenr"), 12},
                              {QStringLiteral("laufzeit"), QStringLiteral("117")},
                              {QStringLiteral("verliehen"), QStringLiteral("Ja")},
                              {QStringLiteral("verliehen_an"), QStringLiteral("Eva")}});
    }

    // Adds a row for medium 5 to the named track table. The sprachen table keeps its detail in
    // tonformat and every other table keeps it in attribute. The table and column names are
    // spliced into the SQL text, while the language and the detail go in as bound values.
    void insertTrack(const QString& table, const QString& language, const QString& detail) {
        const QString detailColumn =
            table == u"sprachen" ? QStringLiteral("tonformat") : QStringLiteral("attribute");
        database_.execSQL(QStringLiteral("insert into %1 (nummer, sprache, %2) values (5, ?, ?)")
                              .arg(table, detailColumn),
                          {language, detail});
    }

    TestCollection collection;
    // Declared after collection, so the reference binds to a member that is already built.
    Database& database_ = collection.database;
};

TEST_F(MediumRecordTest, ReadsTheMediumWithItsTracksInRowOrder) {
    database_.execSQL(
        QStringLiteral("update haupt set wertung = 7, preis = 12.5, region = '2', "
                       "kommentar = '<b>gut</b>', medienanzahl = 2 where nummer = 5"));
    // Englisch is inserted before Deutsch, so finding Englisch at index 0 shows that tracks come
    // back in row order, not sorted by language.
    insertTrack(QStringLiteral("sprachen"), QStringLiteral("Englisch"), QStringLiteral("DTS"));
    insertTrack(QStringLiteral("sprachen"), QStringLiteral("Deutsch"), QStringLiteral("DD 5.1"));
    // The subtitle row has an empty detail; only its language is expected in subtitleLanguages.
    insertTrack(QStringLiteral("untertitel"), QStringLiteral("Türkisch"), QString());

    const std::optional<MediumRecord> medium = readMediumRecord(database_, 5);

    ASSERT_TRUE(medium.has_value());
    EXPECT_EQ(medium->visiblenr, 12);
    EXPECT_EQ(medium->titel, u"Alien");
    EXPECT_EQ(medium->verliehenAn, u"Eva");
    EXPECT_EQ(medium->wertung, 7);
    EXPECT_EQ(medium->preis, 12.5);
    EXPECT_EQ(medium->region, QStringLiteral("2"));
    EXPECT_EQ(medium->medienanzahl, 2);
    EXPECT_EQ(medium->kommentar, u"<b>gut</b>");
    ASSERT_EQ(medium->audioTracks.size(), 2U);
    EXPECT_EQ(medium->audioTracks[0].sprache, u"Englisch");
    EXPECT_EQ(medium->audioTracks[1].tonformat, u"DD 5.1");
    EXPECT_EQ(medium->subtitleLanguages, QStringList{QStringLiteral("Türkisch")});
}

TEST_F(MediumRecordTest, TellsEmptyColumnsFromStoredValues) {
    // The columns are set to null explicitly, and that is what must make the optionals empty.
    database_.execSQL(QStringLiteral(
        "update haupt set wertung = null, preis = null, region = null where nummer = 5"));

    const std::optional<MediumRecord> medium = readMediumRecord(database_, 5);

    ASSERT_TRUE(medium.has_value());
    EXPECT_FALSE(medium->wertung.has_value());
    EXPECT_FALSE(medium->preis.has_value());
    EXPECT_FALSE(medium->region.has_value());
    // No track rows were added in this test, so the list stays empty.
    EXPECT_TRUE(medium->audioTracks.empty());
}

TEST_F(MediumRecordTest, AMissingMediumIsNone) {
    EXPECT_FALSE(readMediumRecord(database_, 99).has_value());
    // The existing medium still reads after the miss, so the empty result belongs to nummer 99
    // alone.
    ASSERT_TRUE(readMediumRecord(database_, 5).has_value());
}

}  // namespace
