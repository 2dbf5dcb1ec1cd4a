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
        tables.haupt,
        {QStringLiteral("Titel"), QStringLiteral("Spieldauer"), QStringLiteral("Nummer")}, numbers);
    EXPECT_EQ(rows,
              (std::vector<CollectionRow>{
                  {2, {QStringLiteral("Alien"), QStringLiteral("117"), QStringLiteral("1")}},
                  {3, {QStringLiteral("Heat"), QStringLiteral("170"), QStringLiteral("2")}},
                  {1, {QStringLiteral("Matrix"), QStringLiteral("131"), QStringLiteral("3")}}}));
    EXPECT_FALSE(tables.haupt.isOpen());
}

TEST_F(ReadCollectionRows, FollowsTheOrderingLine) {
    tables.haupt.setSql({QStringLiteral("select *from haupt"),
                         QStringLiteral("order by visiblenr DESC, titel DESC")});
    const auto rows = readCollectionRows(tables.haupt, {QStringLiteral("Regie")}, numbers);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].nummer, 1);
    EXPECT_EQ(rows[2].nummer, 2);
    EXPECT_EQ(tables.haupt.sql().value(1), QStringLiteral("order by visiblenr DESC, titel DESC"));
}

TEST_F(ReadCollectionRows, RegistersTheVisibleNumbers) {
    numbers.addnumber(9);
    readCollectionRows(tables.haupt, {QStringLiteral("Titel")}, numbers);
    EXPECT_EQ(numbers.count(), 4);
    EXPECT_TRUE(numbers.contains(1));
    EXPECT_TRUE(numbers.contains(3));
    EXPECT_EQ(numbers.getnextfreenumber(), 4);
}

}  // namespace
