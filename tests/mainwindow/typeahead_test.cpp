/*
 * Checks the type-ahead helpers: the buffer that collects typed keys, the test for which
 * characters may start or extend a word, and the lookup that finds the first list position whose
 * text in a given column starts with the buffer.
 */
#include "typeahead.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

// A blank typed before any letter is dropped, so the buffer stays empty; once "dr" is typed, the
// blank is kept, which gives "dr n" with one space inside.
TEST(TypeAhead, BlankCountsOnlyInsideAWord) {
    TypeAhead typeAhead;
    typeAhead.addBlank();
    EXPECT_EQ(typeAhead.buffer(), QString());
    typeAhead.add(QLatin1Char('d'));
    typeAhead.add(QLatin1Char('r'));
    typeAhead.addBlank();
    typeAhead.add(QLatin1Char('n'));
    EXPECT_EQ(typeAhead.buffer(), QStringLiteral("dr n"));
    typeAhead.clear();
    EXPECT_TRUE(typeAhead.buffer().isEmpty());
}

TEST(TypeAhead, LettersAndDigitsMakeAWord) {
    for (const QChar c : QStringLiteral("azAZ09")) {
        EXPECT_TRUE(isTypeAheadCharacter(c)) << int{c.unicode()};
    }
    // The space, dot, dash, tab and the German umlauts and ß are all rejected, although they can
    // appear in titles.
    for (const QChar c : QStringLiteral(" .-äÖß\t")) {
        EXPECT_FALSE(isTypeAheadCharacter(c)) << int{c.unicode()};
    }
}

TEST(FirstRowStartingWith, FindsTheFirstTitleInListOrderIgnoringCase) {
    const std::vector<CollectionRow> rows{{1, {"Alien", "Scott"}},
                                          {2, {"Heat", "Mann"}},
                                          {3, {"MAD MAX", "Miller"}},
                                          {4, {"Matrix", "Wachowski"}}};
    // The second argument picks the text column, and the result is the list position rather than
    // the medium number. "ma" matches "MAD MAX" at position 2 before "Matrix" at 3, whatever the
    // case. "mad m" shows that a blank inside the buffer is matched literally.
    EXPECT_EQ(firstRowStartingWith(rows, 0, QStringLiteral("ma")), 2);
    EXPECT_EQ(firstRowStartingWith(rows, 0, QStringLiteral("mat")), 3);
    EXPECT_EQ(firstRowStartingWith(rows, 0, QStringLiteral("mad m")), 2);
    // Column 1 is the director: "Mann" at position 1 is the first one starting with "MA".
    EXPECT_EQ(firstRowStartingWith(rows, 1, QStringLiteral("MA")), 1);
    EXPECT_FALSE(firstRowStartingWith(rows, 0, QStringLiteral("z")).has_value());
    // Column 5 is beyond the two texts of each row, so nothing matches.
    EXPECT_FALSE(firstRowStartingWith(rows, 5, QStringLiteral("a")).has_value());
}

}  // namespace
