/*
 * Exercises the wish-list functions on the wunschliste table of a fresh TestCollection database.
 * addWishListEntry gives each film the number after the highest stored one and returns the entry.
 * removeWishListEntry and changeWishListEntry address an entry by its number, and readWishList
 * returns all entries sorted by a column name. wishListOrderColumn turns a list header caption
 * into that column name, or into nothing for captions that do not sort. The table is handed to
 * every call and is expected to be closed again afterwards.
 */
#include "wishlistentries.h"

#include "database.h"
#include "table.h"
#include "testcollection.h"

#include <gtest/gtest.h>

// Lets gtest show an entry in failure messages as its number followed by every stored value.
void PrintTo(const WishListEntry& entry, std::ostream* out);
void PrintTo(const WishListEntry& entry, std::ostream* out) {
    *out << '(' << entry.nummer << ", " << entry.values.titel.toStdString() << ", "
         << entry.values.releasedatum.toStdString() << ", " << entry.values.preis << ", "
         << entry.values.kauflink.toStdString() << ", " << entry.values.internetlink.toStdString()
         << ')';
}

namespace {

class WishListEntriesTest : public testing::Test {
protected:
    static WishListValues film(const char* titel, const char* releasedatum = "", double preis = 0) {
        return {QString::fromUtf8(titel), QString::fromUtf8(releasedatum), preis,
                QStringLiteral("http://shop/") + QString::fromUtf8(titel),
                QStringLiteral("http://info/") + QString::fromUtf8(titel)};
    }

    std::vector<int> numbers() {
        std::vector<int> result;
        for (const WishListEntry& entry : readWishList(wunschliste, QStringLiteral("nummer"))) {
            result.push_back(entry.nummer);
        }
        return result;
    }

    TestCollection collection;
    Database& database = collection.database;
    Table wunschliste{database};
};

TEST_F(WishListEntriesTest, FirstEntryOfAnEmptyListIsNumberOne) {
    const WishListEntry added = addWishListEntry(wunschliste, film("Brazil", "2024-05-01", 9.5));
    EXPECT_EQ(added, (WishListEntry{1, film("Brazil", "2024-05-01", 9.5)}));
    EXPECT_EQ(readWishList(wunschliste, QStringLiteral("releasedatum")),
              (std::vector<WishListEntry>{added}));
    EXPECT_FALSE(wunschliste.isOpen());
}

TEST_F(WishListEntriesTest, NewEntryFollowsTheHighestNumber) {
    // Rows are written straight into the table and out of order, so the next number is the highest
    // plus one, 7 + 1 = 8, not the row count plus one.
    database.execSQL(QStringLiteral("INSERT INTO wunschliste (nummer, titel) VALUES (7, 'A')"));
    database.execSQL(QStringLiteral("INSERT INTO wunschliste (nummer, titel) VALUES (3, 'B')"));
    EXPECT_EQ(addWishListEntry(wunschliste, film("Alien")).nummer, 8);
}

TEST_F(WishListEntriesTest, RemovingEntriesDoesNotReuseTheirNumbers) {
    for (const char* titel : {"A", "B", "C", "D"}) {
        addWishListEntry(wunschliste, film(titel));
    }
    removeWishListEntry(wunschliste, 2);
    removeWishListEntry(wunschliste, 3);
    // Removing 2 and 3 leaves 1 and 4; the new entry gets 4 + 1 = 5, so the freed numbers stay
    // unused.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 4}));
    EXPECT_EQ(addWishListEntry(wunschliste, film("E")).nummer, 5);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 4, 5}));
}

TEST_F(WishListEntriesTest, RemovingAMissingEntryDeletesNothing) {
    addWishListEntry(wunschliste, film("A"));
    removeWishListEntry(wunschliste, 1);
    // The second removal finds no entry with number 1 and must neither fail nor touch other rows.
    removeWishListEntry(wunschliste, 1);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(WishListEntriesTest, ChangingAnEntryKeepsItsNumber) {
    addWishListEntry(wunschliste, film("A"));
    addWishListEntry(wunschliste, film("B"));
    changeWishListEntry(wunschliste, 2, film("Blade Runner", "1982", 12.99));
    EXPECT_EQ(
        readWishList(wunschliste, QStringLiteral("nummer")),
        (std::vector<WishListEntry>{{1, film("A")}, {2, film("Blade Runner", "1982", 12.99)}}));
}

TEST_F(WishListEntriesTest, TextIsBoundNotPastedIntoTheStatement) {
    const WishListValues quoted = film("It's '); DROP TABLE wunschliste; --");
    addWishListEntry(wunschliste, quoted);
    EXPECT_EQ(readWishList(wunschliste, QStringLiteral("nummer")),
              (std::vector<WishListEntry>{{1, quoted}}));
}

struct OrderCase {
    const char* caption;
    std::vector<int> numbers;
};

class WishListOrderTest : public WishListEntriesTest,
                          public testing::WithParamInterface<OrderCase> {};

TEST_P(WishListOrderTest, HeaderCaptionOrdersTheList) {
    // Titel expects alien, Brazil, Casablanca, so titles sort without regard to case. Preis
    // expects 5, 12.5, 20, so prices sort as numbers; as text, "20" would come before "5".
    addWishListEntry(wunschliste, film("Casablanca", "2023-01-01", 5));
    addWishListEntry(wunschliste, film("alien", "2025-01-01", 20));
    addWishListEntry(wunschliste, film("Brazil", "2021-01-01", 12.5));
    const std::optional<QString> column =
        wishListOrderColumn(QString::fromUtf8(GetParam().caption));
    ASSERT_TRUE(column.has_value());
    std::vector<int> order;
    for (const WishListEntry& entry : readWishList(wunschliste, *column)) {
        order.push_back(entry.nummer);
    }
    EXPECT_EQ(order, GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Captions, WishListOrderTest,
                         testing::Values(OrderCase{"Titel", {2, 3, 1}},
                                         OrderCase{"Release", {3, 1, 2}},
                                         OrderCase{"Preis", {1, 3, 2}}));

TEST(WishListOrderColumnTest, OtherCaptionsDoNotSort) {
    EXPECT_FALSE(wishListOrderColumn(QStringLiteral("nummer")).has_value());
    EXPECT_FALSE(wishListOrderColumn(QStringLiteral("Link")).has_value());
    EXPECT_FALSE(wishListOrderColumn(QStringLiteral("Kauflink")).has_value());
}

}  // namespace
