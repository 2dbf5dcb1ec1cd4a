/*
 * Tests the favourites table functions on a fresh TestCollection. symbolFor classifies a link as
 * WEBLINK or PRGLINK. addFavourite, removeFavourite and changeFavourite write rows, and
 * readFavourites, favouritesOf and linkOf read them back. After writes, the fixture also checks
 * that the table still holds its ordered select statement.
 */
#include "favourites.h"

#include "testcollection.h"

#include <gtest/gtest.h>

namespace {

struct SymbolCase {
    const char* link;
    const char* symbol;
};

class SymbolRule : public testing::TestWithParam<SymbolCase> {};

// Only the first four letters decide. Any case of http gives WEBLINK, even in hTtPx. Three
// letters, a www address without a scheme, a Windows path or an empty link give PRGLINK.
TEST_P(SymbolRule, FollowsTheFirstFourLettersInAnyCase) {
    EXPECT_EQ(symbolFor(QString::fromUtf8(GetParam().link)), QLatin1String(GetParam().symbol));
}

INSTANTIATE_TEST_SUITE_P(
    Links, SymbolRule,
    testing::Values(SymbolCase{"http://www.example.org/find?q=%TITEL%", "WEBLINK"},
                    SymbolCase{"HTTP://WWW.EXAMPLE.ORG", "WEBLINK"},
                    SymbolCase{"Http://www.example.org", "WEBLINK"},
                    SymbolCase{"https://www.example.org", "WEBLINK"},
                    SymbolCase{"hTtPx", "WEBLINK"}, SymbolCase{"/usr/bin/vlc", "PRGLINK"},
                    SymbolCase{"C:\\Programme\\player.exe", "PRGLINK"},
                    SymbolCase{"htt", "PRGLINK"}, SymbolCase{"www.example.org", "PRGLINK"},
                    SymbolCase{"", "PRGLINK"}));

class FavouritesTableTest : public testing::Test {
protected:
    Table& favourites() { return collection.tables.favoritendb; }
    int add(int window, const QString& name, const QString& link) {
        return addFavourite(favourites(), {window, name, link});
    }
    // The statement is expected as two lines, the select and the order by window number then name,
    // which is the order readFavourites returns.
    void expectStatementBack() {
        EXPECT_EQ(favourites().sql(),
                  (QStringList{QStringLiteral("select *from favoriten"),
                               QStringLiteral("order by formularnummer, name")}));
    }

    TestCollection collection;
};

// A new number is one past the highest present. Adds give 1, 2, 3. Deleting 3 makes 2 the highest,
// so 3 comes back. Deleting 1 leaves 3 as the highest, so the next is 4 and the gap at 1 stays.
TEST_F(FavouritesTableTest, NumbersContinueAfterTheLastRowAndReuseADeletedLastNumber) {
    EXPECT_EQ(add(0, QStringLiteral("Eins"), QStringLiteral("/a")), 1);
    EXPECT_EQ(add(1, QStringLiteral("Zwei"), QStringLiteral("/b")), 2);
    EXPECT_EQ(add(0, QStringLiteral("Drei"), QStringLiteral("/c")), 3);
    removeFavourite(favourites(), 3);
    EXPECT_EQ(add(2, QStringLiteral("Vier"), QStringLiteral("/d")), 3);
    removeFavourite(favourites(), 1);
    EXPECT_EQ(add(2, QStringLiteral("Fünf"), QStringLiteral("/e")), 4);
    expectStatementBack();
}

TEST_F(FavouritesTableTest, ReadsInWindowThenNameOrderWithTheSymbolOfTheLink) {
    add(1, QStringLiteral("Zett"), QStringLiteral("/usr/bin/vlc"));
    add(0, QStringLiteral("beta"), QStringLiteral("HTTP://example.org"));
    add(0, QStringLiteral("Alpha"), QStringLiteral("https://example.org/?q=%TITEL%"));
    // Numbers follow the order of adding, so Alpha, added third, is 3. Rows sort by window first,
    // then name, and the symbol is derived from each link.
    const std::vector<Favourite> expected{
        {3, 0, QStringLiteral("Alpha"), QStringLiteral("https://example.org/?q=%TITEL%"),
         QStringLiteral("WEBLINK")},
        {2, 0, QStringLiteral("beta"), QStringLiteral("HTTP://example.org"),
         QStringLiteral("WEBLINK")},
        {1, 1, QStringLiteral("Zett"), QStringLiteral("/usr/bin/vlc"), QStringLiteral("PRGLINK")},
    };
    EXPECT_EQ(readFavourites(favourites()), expected);
    // Add yields the window 1 row only, and no row has window 2, so Edit yields nothing.
    EXPECT_EQ(favouritesOf(favourites(), FavouritesWindow::Add),
              std::vector<Favourite>{expected[2]});
    EXPECT_TRUE(favouritesOf(favourites(), FavouritesWindow::Edit).empty());
    // Reading must leave the table closed again.
    EXPECT_FALSE(favourites().isOpen());
}

TEST_F(FavouritesTableTest, ChangeRewritesWindowNameLinkAndSymbol) {
    add(0, QStringLiteral("Suche"), QStringLiteral("/usr/bin/suche"));
    add(0, QStringLiteral("Andere"), QStringLiteral("/usr/bin/andere"));
    // Row 1 moves to window 2, so it now sorts after Andere in window 0. Its symbol is re-derived
    // from the new link.
    changeFavourite(favourites(), 1,
                    {2, QStringLiteral("Filmsuche"), QStringLiteral("http://example.org")});
    const std::vector<Favourite> read = readFavourites(favourites());
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[1],
              (Favourite{1, 2, QStringLiteral("Filmsuche"), QStringLiteral("http://example.org"),
                         QStringLiteral("WEBLINK")}));
    EXPECT_EQ(read[0].name, QStringLiteral("Andere"));
    expectStatementBack();
}

TEST_F(FavouritesTableTest, LinkOfAGoneFavouriteIsEmpty) {
    add(0, QStringLiteral("Eins"), QStringLiteral("/eins"));
    add(0, QStringLiteral("Zwei"), QStringLiteral("/zwei"));
    EXPECT_EQ(linkOf(favourites(), 2), QStringLiteral("/zwei"));
    removeFavourite(favourites(), 2);
    // A number with no row yields an empty link rather than a failure.
    EXPECT_EQ(linkOf(favourites(), 2), QString());
}

// A 60-character name is cut to 50, and the 301-character path to 255.
TEST_F(FavouritesTableTest, TextIsCutToTheColumns) {
    add(0, QString(60, QLatin1Char('n')), QStringLiteral("/") + QString(300, QLatin1Char('p')));
    const std::vector<Favourite> read = readFavourites(favourites());
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].name.size(), 50);
    EXPECT_EQ(read[0].pfad.size(), 255);
}

}  // namespace
