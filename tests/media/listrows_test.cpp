/*
 * Tests readListRows and readListRow, which read media as CollectionRow values: the internal
 * nummer plus one formatted cell text per requested field, in the requested order. The fixture
 * uses the three-media test collection. The tests check row order for a ListOrder, tie-breaking by
 * title, trimming of the cast for sorting, cell formatting, and that visible numbers are
 * registered only when a VisibleNumbers set is passed.
 */
#include "listrows.h"

#include "database.h"
#include "testcollection.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

// Prints a row in failure messages as its nummer followed by its cells in brackets.
void PrintTo(const CollectionRow& row, std::ostream* out) {
    *out << row.nummer << " [" << row.cells.toList().join(QStringLiteral(", ")).toStdString()
         << ']';
}

namespace {

using F = MediumField;

class ReadListRows : public testing::Test {
protected:
    TestCollection collection{threeMedia()};
    Database& database = collection.database;
    VisibleNumbers numbers;
};

// With the empty order, rows come by title: Alien, Heat and Matrix, which are nummer 2, 3 and 1.
TEST_F(ReadListRows, ReadsTheShownColumnsInTheListOrder) {
    const auto rows =
        readListRows(database, {}, std::vector{F::Title, F::RunningTime, F::Number}, &numbers);
    EXPECT_EQ(
        rows,
        (std::vector<CollectionRow>{
            {2, {QStringLiteral("Alien"), QStringLiteral("117 min."), QStringLiteral("1")}},
            {3, {QStringLiteral("Heat"), QStringLiteral("170 min."), QStringLiteral("2")}},
            {1, {QStringLiteral("Matrix"), QStringLiteral("131 min."), QStringLiteral("3")}}}));
}

// Reduces rows to their nummers, so the order cases compare only the sequence.
std::vector<int> nummersOf(const std::vector<CollectionRow>& rows) {
    std::vector<int> nummers;
    for (const CollectionRow& row : rows) {
        nummers.push_back(row.nummer);
    }
    return nummers;
}

TEST_F(ReadListRows, FollowsTheOrder) {
    // Heat and Matrix share a director; the title decides between them, in the same direction.
    collection.set(1, QStringLiteral("regie"), QStringLiteral("Mann"));
    const struct {
        ListOrder order;
        std::vector<int> nummers;
    } cases[] = {
        {{}, {2, 3, 1}},
        {{F::Number, true}, {1, 3, 2}},
        {{F::Number, false}, {2, 3, 1}},
        {{F::Director, false}, {3, 1, 2}},
        {{F::Director, true}, {2, 1, 3}},
        // Stored as text, the running time orders as text does: "117" < "131" < "170".
        {{F::RunningTime, true}, {3, 1, 2}},
    };
    // Only Director is shown, yet the order may name another field, such as Number or RunningTime.
    // Trace: by director ascending, the tie Heat/Matrix gives 3 then 1 and Alien follows;
    // descending reverses all, giving 2, 1, 3.
    for (const auto& c : cases) {
        EXPECT_EQ(nummersOf(readListRows(database, c.order, std::vector{F::Director}, nullptr)),
                  c.nummers)
            << testing::PrintToString(c.nummers);
    }
}

// The leading blanks do not put Anna after Bert and Carl, because the sort trims them. The cell
// still holds the stored "   Anna".
TEST_F(ReadListRows, TrimsTheCastForItsOrder) {
    collection.set(1, QStringLiteral("darsteller"), QStringLiteral("   Anna"));
    collection.set(2, QStringLiteral("darsteller"), QStringLiteral("Bert"));
    collection.set(3, QStringLiteral("darsteller"), QStringLiteral("Carl"));
    const auto rows = readListRows(database, {F::Cast, false}, std::vector{F::Cast}, nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].nummer, 1);
    EXPECT_EQ(rows[0].cells.toList(), QStringList{QStringLiteral("   Anna")});
}

// Rows come in title order, so rows[0] is Alien (nummer 2) and rows[1] is Heat (nummer 3). Alien's
// 9.5 shows as "9.50 €" and rating 8 as "Sehr gut". Heat has no price, so it shows "0.00 €", and
// its emptied running time stays empty.
TEST_F(ReadListRows, FormatsTheCells) {
    collection.set(2, QStringLiteral("preis"), 9.5);
    collection.set(2, QStringLiteral("bildformat"), QStringLiteral("1"));
    collection.set(2, QStringLiteral("wertung"), 8);
    collection.set(2, QStringLiteral("medienanzahl"), 2);
    collection.set(3, QStringLiteral("laufzeit"), QString());
    const auto rows = readListRows(database, {},
                                   std::vector{F::Price, F::PictureFormat, F::Rating, F::MediaCount,
                                               F::RunningTime, F::AgeRating},
                                   nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].cells.toList(), (QStringList{"9.50 €", "16:9 Widescreen", "Sehr gut",
                                                   "2 Datenträger", "117 min.", "0"}));
    EXPECT_EQ(rows[1].cells.value(0), QStringLiteral("0.00 €"));
    EXPECT_EQ(rows[1].cells.value(4), QString());
}

// Without a set nothing is added, so the count stays 1. With the set, visible numbers 1 to 3 join
// the 9. The next free number is 4, the first gap, not one past 9.
TEST_F(ReadListRows, RegistersTheVisibleNumbersOnlyWhenAsked) {
    numbers.addnumber(9);
    readListRows(database, {}, std::vector{F::Title}, nullptr);
    EXPECT_EQ(numbers.count(), 1);
    readListRows(database, {}, std::vector{F::Title}, &numbers);
    EXPECT_EQ(numbers.count(), 4);
    EXPECT_TRUE(numbers.contains(1));
    EXPECT_TRUE(numbers.contains(3));
    EXPECT_EQ(numbers.getnextfreenumber(), 4);
}

// Reads one medium by nummer; an unknown nummer gives an empty optional.
TEST_F(ReadListRows, ReadsOneMedium) {
    collection.set(3, QStringLiteral("titel"), QStringLiteral("Heat (1995)"));
    EXPECT_EQ(readListRow(database, 3, std::vector{F::Title, F::Number}),
              (CollectionRow{3, {QStringLiteral("Heat (1995)"), QStringLiteral("2")}}));
    EXPECT_FALSE(readListRow(database, 99, std::vector{F::Title}).has_value());
}

}  // namespace
