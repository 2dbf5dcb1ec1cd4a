/*
 * Tests the list search helpers. searchColumns turns an optional chosen field into indices among
 * the shown fields. keepMatchingRows then removes, in place, every row whose texts in those
 * columns lack the search text, ignoring case and keeping the order of the rest. The rows built
 * here hold title, director and number in the same order as kShown, so column indices 0, 1 and 2
 * line up with those fields.
 */
#include "listsearch.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

// Shown fields in column order; their positions are the indices searchColumns returns.
const std::vector<MediumField> kShown{MediumField::Title, MediumField::Director,
                                      MediumField::Number};

// Builds a row whose texts follow kShown: title at index 0, director at 1 and the number as text
// at 2.
CollectionRow row(int nummer, const QString& titel, const QString& regie) {
    return {nummer, {titel, regie, QString::number(nummer)}};
}

std::vector<int> nummersOf(const std::vector<CollectionRow>& rows) {
    std::vector<int> nummers;
    for (const CollectionRow& r : rows) {
        nummers.push_back(r.nummer);
    }
    return nummers;
}

// No field, as for the "Alle" choice, gives every shown index. A field that is not shown, such as
// Producer, gives no columns, so a search on it cannot match anything.
TEST(SearchColumns, AlleSearchesEveryColumnOtherwiseTheChosenOne) {
    EXPECT_EQ(searchColumns(kShown, std::nullopt), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(searchColumns(kShown, MediumField::Director), (std::vector<int>{1}));
    EXPECT_TRUE(searchColumns(kShown, MediumField::Producer).empty());
}

TEST(KeepMatchingRows, IgnoresCaseAndKeepsTheOrder) {
    std::vector<CollectionRow> rows{row(1, "DIE MATRIX", "Wachowski"), row(2, "Alien", "Scott"),
                                    row(3, "Matrix Reloaded", "Wachowski"),
                                    row(4, "Ärger im Paradies", "Lubitsch")};
    keepMatchingRows(rows, {0, 1, 2}, QStringLiteral("matrix"));
    EXPECT_EQ(nummersOf(rows), (std::vector<int>{1, 3}));

    std::vector<CollectionRow> umlauts{row(4, "Ärger im Paradies", "Lubitsch"),
                                       row(5, "Arger", "")};
    // "Arger" without the umlaut must not match "ärger": only case is folded, not accents.
    keepMatchingRows(umlauts, {0}, QStringLiteral("ärger"));
    EXPECT_EQ(nummersOf(umlauts), (std::vector<int>{4}));
}

TEST(KeepMatchingRows, LooksOnlyInTheChosenColumn) {
    std::vector<CollectionRow> rows{row(1, "Scott Pilgrim", "Wright"), row(2, "Alien", "Scott")};
    // Only column 1 is searched, so "Scott" in the title of row 1 does not count.
    keepMatchingRows(rows, {1}, QStringLiteral("scott"));
    EXPECT_EQ(nummersOf(rows), (std::vector<int>{2}));
}

// Each case runs on a fresh copy of all, since keepMatchingRows removes rows in place. "%" keeps
// rows 1 and 3, so it is not a wildcard, and "_" keeps none.
TEST(KeepMatchingRows, TakesSpecialCharactersLiterally) {
    const std::vector<CollectionRow> all{row(1, "Was ist .*[](%'\"\\`?", "A"),
                                         row(2, "Anything", "B"),
                                         row(3, "100% Wolf", "C"),
                                         row(4, "O'Brien", "D"),
                                         row(5, "Klammer [x]", "E"),
                                         row(6, "Back\\slash", "F")};
    const struct {
        const char* text;
        std::vector<int> nummers;
    } cases[] = {
        {".*", {1}},    {"[]", {1}}, {"%", {1, 3}}, {"'", {1, 4}},         {"\"", {1}},
        {"\\", {1, 6}}, {"`", {1}},  {"[x]", {5}},  {".*[](%'\"\\`", {1}}, {"_", {}},
    };
    for (const auto& c : cases) {
        std::vector<CollectionRow> rows = all;
        keepMatchingRows(rows, {0, 1, 2}, QString::fromUtf8(c.text));
        EXPECT_EQ(nummersOf(rows), c.nummers) << c.text;
    }
}

}  // namespace
