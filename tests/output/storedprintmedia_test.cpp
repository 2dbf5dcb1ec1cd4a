/*
 * Tests reading stored media for printing: given a database and a list of numbers, each next()
 * call returns the medium for the next listed number, skips numbers with no stored medium, and
 * then returns an empty optional.
 */
#include "storedprintmedia.h"
#include "database.h"
#include "testcollection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A stored row with the given fields, an empty director and borrower, and "Nein" as the lent flag
// unless given.
MediumValues film(int nummer, const QString& titel, int visiblenr, const QString& laufzeit,
                  const QString& verliehen = u"Nein"_s) {
    return {{u"nummer"_s, nummer},       {u"titel"_s, titel},       {u"regie"_s, u""_s},
            {u"visiblenr"_s, visiblenr}, {u"laufzeit"_s, laufzeit}, {u"verliehen"_s, verliehen},
            {u"verliehen_an"_s, u""_s}};
}

// Calls next() until it yields an empty optional.
std::vector<PrintedMedium> readAll(PrintedMedia& media) {
    std::vector<PrintedMedium> read;
    while (std::optional<PrintedMedium> medium = media.next()) {
        read.push_back(*medium);
    }
    return read;
}

class StoredPrintMediaTest : public ::testing::Test {
protected:
    TestCollection collection;
    Database& database = collection.database;
};

TEST_F(StoredPrintMediaTest, ReadsTheMediaInTheGivenOrderAndLeavesOutMissingOnes) {
    collection.addMedia({film(1, u"Alien"_s, 12, u"95"_s), film(2, u"Brazil"_s, 3, u""_s, u"Ja"_s),
                         film(3, u"Casablanca"_s, 7, u"102"_s)});
    collection.set(2, u"darsteller"_s, u"Jonathan Pryce"_s);
    collection.set(2, u"genre"_s, u"Satire"_s);
    // A null running time is read back as a null string.
    collection.set(3, u"laufzeit"_s, QVariant());

    // Number 99 has no medium and is left out; the others come back in list order 3, 2, 1, not
    // stored order.
    StoredPrintMedia media(database, {3, 99, 2, 1});
    const std::vector<PrintedMedium> read = readAll(media);
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0].titel, u"Casablanca"_s);
    EXPECT_EQ(read[0].visiblenr, u"7"_s);
    EXPECT_EQ(read[0].laufzeit, QString());
    EXPECT_FALSE(read[0].lent);
    EXPECT_EQ(read[1].titel, u"Brazil"_s);
    EXPECT_EQ(read[1].darsteller, u"Jonathan Pryce"_s);
    EXPECT_EQ(read[1].genre, u"Satire"_s);
    // The stored flag "Ja" reads as lent.
    EXPECT_TRUE(read[1].lent);
    EXPECT_EQ(read[2].visiblenr, u"12"_s);
    EXPECT_EQ(read[2].laufzeit, u"95"_s);
    EXPECT_FALSE(media.next());
}

TEST_F(StoredPrintMediaTest, ReadsBeyondOneGroupOfMedia) {
    std::vector<MediumValues> stored;
    std::vector<int> nummers;
    // 520 numbers listed in descending order, so position 500 holds number 521 − 501 = 20.
    for (int i = 1; i <= 520; ++i) {
        stored.push_back(film(i, u"Film %1"_s.arg(i), i, u"90"_s));
        nummers.push_back(521 - i);
    }
    collection.addMedia(stored);

    StoredPrintMedia media(database, nummers);
    const std::vector<PrintedMedium> read = readAll(media);
    ASSERT_EQ(read.size(), 520U);
    EXPECT_EQ(read.front().titel, u"Film 520"_s);
    EXPECT_EQ(read[500].titel, u"Film 20"_s);
    EXPECT_EQ(read.back().titel, u"Film 1"_s);
}

TEST_F(StoredPrintMediaTest, GivesNothingForNoMedia) {
    collection.addMedium(film(1, u"Alien"_s, 1, u"95"_s));
    // An empty number list yields nothing on the first call.
    StoredPrintMedia media(database, {});
    EXPECT_FALSE(media.next());
}

}  // namespace
