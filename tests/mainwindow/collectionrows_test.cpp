#include "collectionrows.h"
#include "collectiontables.h"
#include "database.h"
#include "testcollection.h"
#include "testoutput.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

void PrintTo(const CollectionRow& row, std::ostream* out) {
    *out << row.nummer << ' ';
    PrintTo(row.cells, out);
}

namespace {

struct StatementCase {
    QStringList before;
    QStringList after;
};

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
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        createCollection(path, threeMedia());
        database.open(path);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
    Database database;
    CollectionTables tables{database};
    VisibleNumbers numbers;
};

TEST_F(ReadCollectionRows, ReadsTheShownColumnsInTheListOrder) {
    const auto rows = readCollectionRows(
        database, tables.haupt,
        {QStringLiteral("Titel"), QStringLiteral("Spieldauer"), QStringLiteral("Nummer")},
        &numbers);
    EXPECT_EQ(
        rows,
        (std::vector<CollectionRow>{
            {2, {QStringLiteral("Alien"), QStringLiteral("117 min."), QStringLiteral("1")}},
            {3, {QStringLiteral("Heat"), QStringLiteral("170 min."), QStringLiteral("2")}},
            {1, {QStringLiteral("Matrix"), QStringLiteral("131 min."), QStringLiteral("3")}}}));
    EXPECT_FALSE(tables.haupt.isOpen());
    EXPECT_EQ(tables.haupt.sql(), (QStringList{QStringLiteral("select *from haupt"),
                                               QStringLiteral("order by titel")}));
}

TEST_F(ReadCollectionRows, FollowsTheOrderingLine) {
    tables.haupt.setSql({QStringLiteral("select *from haupt"),
                         QStringLiteral("order by visiblenr DESC, titel DESC")});
    const auto rows =
        readCollectionRows(database, tables.haupt, {QStringLiteral("Regie")}, &numbers);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].nummer, 1);
    EXPECT_EQ(rows[2].nummer, 2);
    EXPECT_EQ(tables.haupt.sql().value(1), QStringLiteral("order by visiblenr DESC, titel DESC"));
}

TEST_F(ReadCollectionRows, TrimsTheCastForItsOrder) {
    setMediumField(path, 1, QStringLiteral("darsteller"), QStringLiteral("   Anna"));
    setMediumField(path, 2, QStringLiteral("darsteller"), QStringLiteral("Bert"));
    setMediumField(path, 3, QStringLiteral("darsteller"), QStringLiteral("Carl"));
    tables.haupt.setSql(
        {QStringLiteral("select *from haupt"), QStringLiteral("order by trim(Darsteller),titel")});
    const auto rows =
        readCollectionRows(database, tables.haupt, {QStringLiteral("Darsteller")}, nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].nummer, 1);
    EXPECT_EQ(rows[0].cells, QStringList{QStringLiteral("   Anna")});
}

TEST_F(ReadCollectionRows, FormatsTheCells) {
    setMediumField(path, 2, QStringLiteral("preis"), 9.5);
    setMediumField(path, 2, QStringLiteral("bildformat"), QStringLiteral("1"));
    setMediumField(path, 2, QStringLiteral("wertung"), 8);
    setMediumField(path, 2, QStringLiteral("medienanzahl"), 2);
    setMediumField(path, 3, QStringLiteral("laufzeit"), QString());
    const auto rows = readCollectionRows(
        database, tables.haupt,
        {QStringLiteral("Preis"), QStringLiteral("Bildformat"), QStringLiteral("Wertung"),
         QStringLiteral("Medienanzahl"), QStringLiteral("Spieldauer"), QStringLiteral("FSK")},
        nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].cells, (QStringList{"9.50 €", "16:9 Widescreen", "Sehr gut", "2 Datenträger",
                                          "117 min.", "0"}));
    EXPECT_EQ(rows[1].cells.value(0), QStringLiteral("0.00 €"));
    EXPECT_EQ(rows[1].cells.value(4), QString());
}

TEST_F(ReadCollectionRows, RegistersTheVisibleNumbersOnlyWhenAsked) {
    numbers.addnumber(9);
    readCollectionRows(database, tables.haupt, {QStringLiteral("Titel")}, nullptr);
    EXPECT_EQ(numbers.count(), 1);
    readCollectionRows(database, tables.haupt, {QStringLiteral("Titel")}, &numbers);
    EXPECT_EQ(numbers.count(), 4);
    EXPECT_TRUE(numbers.contains(1));
    EXPECT_TRUE(numbers.contains(3));
    EXPECT_EQ(numbers.getnextfreenumber(), 4);
}

TEST_F(ReadCollectionRows, ReadsOneMedium) {
    setMediumField(path, 3, QStringLiteral("titel"), QStringLiteral("Heat (1995)"));
    EXPECT_EQ(readCollectionRow(database, 3, {QStringLiteral("Titel"), QStringLiteral("Nummer")}),
              (CollectionRow{3, {QStringLiteral("Heat (1995)"), QStringLiteral("2")}}));
    EXPECT_FALSE(readCollectionRow(database, 99, {QStringLiteral("Titel")}).has_value());
}

}  // namespace
