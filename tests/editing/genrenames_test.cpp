/*
 * Checks addGenre, removeGenres and genreNames directly against the genres table of a test
 * collection. The fixture hands the collection's database to those functions and reads the stored
 * names back row by row, sorted, so duplicates stay visible to count(). The expected row counts
 * start from the 39 rows a fresh collection holds. They cover duplicate and case-insensitive
 * names, names holding quotes and SQL text, truncation to 40 characters, and removal of one row
 * per name.
 */
#include "genrenames.h"

#include "table.h"
#include "testcollection.h"
#include "testprinting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GenreNamesTest : public ::testing::Test {
protected:
    Database& genres() { return collection.database; }
    // Returns one entry per row, so a name stored twice appears twice.
    QStringList stored() {
        QStringList names;
        for (const QVariant& name :
             collection.column(u"select *from genres order by genre_name"_s, u"genre_name"_s)) {
            names << name.toString();
        }
        return names;
    }

    TestCollection collection;
};

TEST_F(GenreNamesTest, ANewNameIsStoredOnce) {
    const GenreAddition first = addGenre(genres(), u"Mystery"_s);
    const GenreAddition second = addGenre(genres(), u"Mystery"_s);

    EXPECT_TRUE(first.added);
    EXPECT_EQ(first.name, u"Mystery"_s);
    EXPECT_FALSE(second.added);
    EXPECT_EQ(stored().count(u"Mystery"_s), 1);
    // 39 rows plus one Mystery: the second addGenre adds no row.
    EXPECT_EQ(collection.rowCount(u"genres"_s), 40);
}

TEST_F(GenreNamesTest, AnExistingNameCountsWhateverItsCase) {
    EXPECT_FALSE(addGenre(genres(), u"Drama"_s).added);
    EXPECT_FALSE(addGenre(genres(), u"DRAMA"_s).added);
    EXPECT_FALSE(addGenre(genres(), u"actionkomÖdie"_s).added);
    // A name that differs only by case counts as existing, and that includes a non-ASCII letter,
    // so the count stays at 39.
    EXPECT_EQ(collection.rowCount(u"genres"_s), 39);
}

TEST_F(GenreNamesTest, NamesWithQuotesAreStoredAsTyped) {
    // Apostrophes, double quotes and SQL text must come back exactly as typed, and the table must
    // still be there afterwards.
    const QStringList names{u"Rock 'n' Roll"_s, u"\"Noir\""_s, u"a'); DROP TABLE genres; --"_s};
    for (const QString& name : names) {
        EXPECT_TRUE(addGenre(genres(), name).added) << name.toStdString();
        EXPECT_FALSE(addGenre(genres(), name).added) << name.toStdString();
    }
    for (const QString& name : names) {
        EXPECT_TRUE(stored().contains(name)) << name.toStdString();
    }

    removeGenres(genres(), names);

    for (const QString& name : names) {
        EXPECT_FALSE(stored().contains(name)) << name.toStdString();
    }
    EXPECT_EQ(collection.rowCount(u"genres"_s), 39);
}

// 40 'x' plus "abcde" is 45 characters. Only the first 40 are stored and returned as the name.
TEST_F(GenreNamesTest, ALongNameIsStoredAndComparedCutToFortyCharacters) {
    const QString longName = QString(40, u'x') + u"abcde"_s;
    const GenreAddition added = addGenre(genres(), longName);

    EXPECT_TRUE(added.added);
    EXPECT_EQ(added.name, QString(40, u'x'));
    EXPECT_TRUE(stored().contains(QString(40, u'x')));
    // Another name with the same first 40 characters would be stored as the same name.
    EXPECT_FALSE(addGenre(genres(), QString(40, u'x') + u"fghij"_s).added);
}

TEST_F(GenreNamesTest, RemovingDeletesOneRowPerNameAndPassesOverUnknownNames) {
    addGenre(genres(), u"Mystery"_s);
    // A second row of the same name, as an older file may hold.
    collection.database.execSQL(u"INSERT INTO genres (genre_name) VALUES ('Drama')"_s);
    // 39 rows plus Mystery plus a second Drama gives 41.
    ASSERT_EQ(collection.rowCount(u"genres"_s), 41);

    removeGenres(genres(), {u"Drama"_s, u"Mystery"_s, u"Gibt es nicht"_s, u"Western"_s});

    // 41 minus one Drama, Mystery and Western gives 38. "Gibt es nicht" matches nothing and
    // removes nothing.
    EXPECT_EQ(collection.rowCount(u"genres"_s), 38);
    EXPECT_EQ(stored().count(u"Drama"_s), 1);
    EXPECT_FALSE(stored().contains(u"Mystery"_s));
    EXPECT_FALSE(stored().contains(u"Western"_s));
}

TEST_F(GenreNamesTest, TheListReadsTheCurrentPresetsSorted) {
    addGenre(genres(), u"Mystery"_s);
    removeGenres(genres(), {u"Abenteuer"_s});

    const QStringList names = genreNames(genres());

    EXPECT_EQ(names.size(), 39);
    EXPECT_EQ(names.first(), u"Action"_s);
    // Mystery sorts right after Musik. 39 = 39 + Mystery - Abenteuer.
    EXPECT_EQ(names.indexOf(u"Mystery"_s), names.indexOf(u"Musik"_s) + 1);
}

}  // namespace
