/*
 * Tests LentList's removal rules and loading from a collection. removeLastOfEach drops only the
 * last entry per listed medium id, and removeAllOf drops every entry for those ids. Ids with no
 * entries are ignored by both. loadLentList must replace earlier contents with the lent media in
 * id order.
 */
#include "lentlist.h"
#include "collectiontables.h"
#include "database.h"
#include "testcollection.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

TEST(LentList, RemovesTheLastEntryOfAMedium) {
    LentList list;
    list.append({QStringLiteral("4"), QStringLiteral("Anna"), {}, {}});
    list.append({QStringLiteral("7"), QStringLiteral("Bernd"), {}, {}});
    list.append({QStringLiteral("4"), QStringLiteral("Clara"), {}, {}});
    // Of the two entries for medium 4, Clara's is dropped and Anna's stays.
    list.removeLastOfEach(std::vector{4});
    ASSERT_EQ(list.entries().size(), 2U);
    EXPECT_EQ(list.entries()[0].borrower, QStringLiteral("Anna"));
    EXPECT_TRUE(list.contains(QStringLiteral("4")));
    list.removeLastOfEach(std::vector{4});
    EXPECT_FALSE(list.contains(QStringLiteral("4")));
    // Id 99 has no entry, so the list is unchanged.
    list.removeLastOfEach(std::vector{99});
    EXPECT_EQ(list.entries().size(), 1U);
}

TEST(LentList, RemovesTheLastEntryOfEachOfManyMediaOrAllTheirEntries) {
    const auto borrowers = [](const LentList& list) {
        QStringList names;
        for (const LentList::Entry& entry : list.entries()) {
            names << entry.borrower;
        }
        return names;
    };
    LentList list;
    for (const char* entry : {"4 Anna", "7 Bernd", "4 Clara", "9 Dora", "7 Emil", "5 Fritz"}) {
        const QStringList parts = QString::fromLatin1(entry).split(u' ');
        list.append({parts[0], parts[1], {}, {}});
    }
    // A copy lets both removal kinds start from the same six entries.
    LentList lastOfEach = list;
    // Drops Clara, Emil and Fritz, the last entries for 4, 7 and 5.
    lastOfEach.removeLastOfEach(std::vector{4, 7, 5, 99});
    EXPECT_EQ(borrowers(lastOfEach), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bernd"),
                                                  QStringLiteral("Dora")}));
    // Drops Anna, Clara, Bernd and Emil.
    list.removeAllOf(std::vector{4, 7, 99});
    EXPECT_EQ(borrowers(list), (QStringList{QStringLiteral("Dora"), QStringLiteral("Fritz")}));
}

TEST(LoadLentList, ReadsTheLentMedia) {
    TestCollection collection{threeMedia()};
    collection.set(3, QStringLiteral("verliehen"), QStringLiteral("Ja"));
    collection.set(3, QStringLiteral("verliehen_an"), QStringLiteral("Bernd"));

    LentList list;
    // A leftover entry that must not survive the load.
    list.append({QStringLiteral("stale"), {}, {}, {}});
    loadLentList(list, collection.database);

    ASSERT_EQ(list.entries().size(), 2U);
    EXPECT_EQ(list.entries()[0],
              (LentList::Entry{QStringLiteral("2"), QStringLiteral("Anna"), {}, {}}));
    EXPECT_EQ(list.entries()[1],
              (LentList::Entry{QStringLiteral("3"), QStringLiteral("Bernd"), {}, {}}));
}

}  // namespace
