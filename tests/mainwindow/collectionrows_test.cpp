/*
 * Checks the free functions that read the list rows from the haupt table of a TestCollection with
 * three media. setFullListStatement turns a table's SQL into the full select followed by one
 * ordering line. readCollectionRows follows that ordering, formats each cell by its caption, adds
 * visible numbers only when given a VisibleNumbers, and leaves the table closed. readCollectionRow
 * reads a single medium by its nummer. PrintTo gives gtest a readable form for failure messages.
 */
#include "collectionrows.h"
#include "database.h"
#include "testcollection.h"
#include "testoutput.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

// Prints the nummer, a space and then the cells through gtest's PrintTo for QStringList.
void PrintTo(const CollectionRow& row, std::ostream* out) {
    *out << row.nummer << ' ';
    PrintTo(row.cells, out);
}

namespace {

struct StatementCase {
    QStringList before;
    QStringList after;
};

// A trailing blank is trimmed, a where clause is dropped, a missing ordering line becomes "order
// by titel", and an existing ordering line is kept as it is. An empty statement gets both lines.
TEST(SetFullListStatement, KeepsTheOrderingLine) {
    const StatementCase cases[] = {
        {{QStringLiteral("select *from haupt "), QStringLiteral("order by titel")},
         {QStringLiteral("select *from haupt"), QStringLiteral("order by titel")}},
        {{QStringLiteral("select *from haupt where nummer = 3")},
         {QStringLiteral("select *from haupt"), QStringLiteral("order by titel")}},
        {{QStringLiteral("select *from haupt where nummer = 3"),
          QStringLiteral("order by Regie DESC, titel DESC")},
         {QStringLiteral("select *from haupt"), QStringLiteral("order by Regie DESC, titel DESC")}},
        {{}, {QStringLiteral("select *from haupt"), QStringLiteral("order by titel")}},
    };
    Database database;
    for (const StatementCase& c : cases) {
        Table haupt(database, c.before);
        setFullListStatement(haupt);
        EXPECT_EQ(haupt.sql(), c.after);
    }
}

class ReadCollectionRows : public testing::Test {
protected:
    TestCollection collection{threeMedia()};
    VisibleNumbers numbers;
};

// The rows come back in title order. nummer is the table key, while the Nummer caption shows the
// visible number, so Alien is {2, …, "1"}. Afterwards the table is closed and its SQL is reset to
// the full list.
TEST_F(ReadCollectionRows, ReadsTheShownColumnsInTheListOrder) {
    const auto rows = readCollectionRows(
        collection.database, collection.tables.haupt,
        {QStringLiteral("Titel"), QStringLiteral("Spieldauer"), QStringLiteral("Nummer")},
        &numbers);
    EXPECT_EQ(
        rows,
        (std::vector<CollectionRow>{
            {2, {QStringLiteral("Alien"), QStringLiteral("117 min."), QStringLiteral("1")}},
            {3, {QStringLiteral("Heat"), QStringLiteral("170 min."), QStringLiteral("2")}},
            {1, {QStringLiteral("Matrix"), QStringLiteral("131 min."), QStringLiteral("3")}}}));
    EXPECT_FALSE(collection.tables.haupt.isOpen());
    EXPECT_EQ(collection.tables.haupt.sql(), (QStringList{QStringLiteral("select *from haupt"),
                                                          QStringLiteral("order by titel")}));
}

// visiblenr DESC puts Matrix (nummer 1, visible 3) first and Alien (nummer 2, visible 1) last, and
// the ordering line is not rewritten.
TEST_F(ReadCollectionRows, FollowsTheOrderingLine) {
    collection.tables.haupt.setSql({QStringLiteral("select *from haupt"),
                                    QStringLiteral("order by visiblenr DESC, titel DESC")});
    const auto rows = readCollectionRows(collection.database, collection.tables.haupt,
                                         {QStringLiteral("Regie")}, &numbers);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].nummer, 1);
    EXPECT_EQ(rows[2].nummer, 2);
    EXPECT_EQ(collection.tables.haupt.sql().value(1),
              QStringLiteral("order by visiblenr DESC, titel DESC"));
}

// The trim applies only to ordering: medium 1 sorts first as "Anna", but its cell keeps the three
// leading blanks.
TEST_F(ReadCollectionRows, TrimsTheCastForItsOrder) {
    collection.set(1, QStringLiteral("darsteller"), QStringLiteral("   Anna"));
    collection.set(2, QStringLiteral("darsteller"), QStringLiteral("Bert"));
    collection.set(3, QStringLiteral("darsteller"), QStringLiteral("Carl"));
    collection.tables.haupt.setSql(
        {QStringLiteral("select *from haupt"), QStringLiteral("order by trim(Darsteller),titel")});
    const auto rows = readCollectionRows(collection.database, collection.tables.haupt,
                                         {QStringLiteral("Darsteller")}, nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].nummer, 1);
    EXPECT_EQ(rows[0].cells, QStringList{QStringLiteral("   Anna")});
}

TEST_F(ReadCollectionRows, FormatsTheCells) {
    collection.set(2, QStringLiteral("preis"), 9.5);
    collection.set(2, QStringLiteral("bildformat"), QStringLiteral("1"));
    collection.set(2, QStringLiteral("wertung"), 8);
    collection.set(2, QStringLiteral("medienanzahl"), 2);
    collection.set(3, QStringLiteral("laufzeit"), QString());
    const auto rows = readCollectionRows(
        collection.database, collection.tables.haupt,
        {QStringLiteral("Preis"), QStringLiteral("Bildformat"), QStringLiteral("Wertung"),
         QStringLiteral("Medienanzahl"), QStringLiteral("Spieldauer"), QStringLiteral("FSK")},
        nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].cells, (QStringList{"9.50 €", "16:9 Widescreen", "Sehr gut", "2 Datenträger",
                                          "117 min.", "0"}));
    EXPECT_EQ(rows[1].cells.value(0), QStringLiteral("0.00 €"));
    EXPECT_EQ(rows[1].cells.value(4), QString());
}

// With nullptr nothing is registered and only 9 remains. With the pointer, visible numbers 1 to 3
// are added, giving a count of 4, and the next free number is 4 even though 9 is present.
TEST_F(ReadCollectionRows, RegistersTheVisibleNumbersOnlyWhenAsked) {
    numbers.addnumber(9);
    readCollectionRows(collection.database, collection.tables.haupt, {QStringLiteral("Titel")},
                       nullptr);
    EXPECT_EQ(numbers.count(), 1);
    readCollectionRows(collection.database, collection.tables.haupt, {QStringLiteral("Titel")},
                       &numbers);
    EXPECT_EQ(numbers.count(), 4);
    EXPECT_TRUE(numbers.contains(1));
    EXPECT_TRUE(numbers.contains(3));
    EXPECT_EQ(numbers.getnextfreenumber(), 4);
}

// An unknown nummer gives an empty optional, not an empty row.
TEST_F(ReadCollectionRows, ReadsOneMedium) {
    collection.set(3, QStringLiteral("titel"), QStringLiteral("Heat (1995)"));
    EXPECT_EQ(readCollectionRow(collection.database, 3,
                                {QStringLiteral("Titel"), QStringLiteral("Nummer")}),
              (CollectionRow{3, {QStringLiteral("Heat (1995)"), QStringLiteral("2")}}));
    EXPECT_FALSE(readCollectionRow(collection.database, 99, {QStringLiteral("Titel")}).has_value());
}

}  // namespace
