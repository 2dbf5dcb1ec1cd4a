#include "storedprintmedia.h"
#include "database.h"
#include "testcollection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TestMedium film(int nummer, const QString& titel, int visiblenr, const QString& laufzeit,
                const QString& verliehen = u"Nein"_s) {
    TestMedium medium;
    medium.nummer = nummer;
    medium.titel = titel;
    medium.visiblenr = visiblenr;
    medium.laufzeit = laufzeit;
    medium.verliehen = verliehen;
    return medium;
}

std::vector<PrintedMedium> readAll(PrintedMedia& media) {
    std::vector<PrintedMedium> read;
    while (std::optional<PrintedMedium> medium = media.next()) {
        read.push_back(*medium);
    }
    return read;
}

class StoredPrintMediaTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath(u"movies.mdb"_s);
    Database database;
};

TEST_F(StoredPrintMediaTest, ReadsTheMediaInTheGivenOrderAndLeavesOutMissingOnes) {
    createCollection(path,
                     {film(1, u"Alien"_s, 12, u"95"_s), film(2, u"Brazil"_s, 3, u""_s, u"Ja"_s),
                      film(3, u"Casablanca"_s, 7, u"102"_s)});
    setMediumField(path, 2, u"darsteller"_s, u"Jonathan Pryce"_s);
    setMediumField(path, 2, u"genre"_s, u"Satire"_s);
    setMediumField(path, 3, u"laufzeit"_s, QVariant());
    database.open(path);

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
    EXPECT_TRUE(read[1].lent);
    EXPECT_EQ(read[2].visiblenr, u"12"_s);
    EXPECT_EQ(read[2].laufzeit, u"95"_s);
    EXPECT_FALSE(media.next());
}

TEST_F(StoredPrintMediaTest, ReadsBeyondOneGroupOfMedia) {
    std::vector<TestMedium> stored;
    std::vector<int> nummers;
    for (int i = 1; i <= 520; ++i) {
        stored.push_back(film(i, u"Film %1"_s.arg(i), i, u"90"_s));
        nummers.push_back(521 - i);
    }
    createCollection(path, stored);
    database.open(path);

    StoredPrintMedia media(database, nummers);
    const std::vector<PrintedMedium> read = readAll(media);
    ASSERT_EQ(read.size(), 520U);
    EXPECT_EQ(read.front().titel, u"Film 520"_s);
    EXPECT_EQ(read[500].titel, u"Film 20"_s);
    EXPECT_EQ(read.back().titel, u"Film 1"_s);
}

TEST_F(StoredPrintMediaTest, GivesNothingForNoMedia) {
    createCollection(path, {film(1, u"Alien"_s, 1, u"95"_s)});
    database.open(path);
    StoredPrintMedia media(database, {});
    EXPECT_FALSE(media.next());
}

}  // namespace
