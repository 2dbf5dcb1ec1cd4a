/*
 * Tests the bookkeeping around media records. VisibleNumbers tracks the displayed numbers in use
 * and proposes a free one, and nextInternalKey gives the key for a new medium. deleteMediaRecords
 * removes media together with their language and subtitle rows and their visible numbers.
 * MediaTextsUpdate converts one set of field texts and writes them to many media, and
 * StatementHandover lends a Table another statement for one scope.
 */
#include "records.h"
#include "collectiontables.h"
#include "dberror.h"
#include "storetestutil.h"
#include "visiblenumbers.h"

// The proposal is the first unused number above the smallest one used, never below it: {2, 3}
// gives 4 although 1 is free, and {1, 3} gives 2. The adding order does not matter ({5, 2, 1}
// gives 3), and an empty set starts at 1.
TEST(VisibleNumbers, ProposesTheFirstGapAboveTheSmallestNumber) {
    const struct {
        std::vector<int> used;
        int expected;
    } cases[] = {
        {{}, 1},        {{1, 2, 3}, 4}, {{2, 3}, 4},    {{1, 3}, 2},
        {{3, 4, 6}, 5}, {{3, 4}, 5},    {{5, 2, 1}, 3}, {{7}, 8},
    };
    for (const auto& c : cases) {
        VisibleNumbers numbers;
        for (int n : c.used) {
            numbers.addnumber(n);
        }
        EXPECT_EQ(numbers.getnextfreenumber(), c.expected);
    }
}

// A second add of 4 leaves one entry, and deleting the absent 9 changes nothing.
TEST(VisibleNumbers, AddingTwiceAndDeletingKeepOneEntryEach) {
    VisibleNumbers numbers;
    numbers.addnumber(4);
    numbers.addnumber(4);
    EXPECT_EQ(numbers.count(), 1);
    numbers.deletenumber(4);
    numbers.deletenumber(9);
    EXPECT_EQ(numbers.count(), 0);
}

namespace {

class RecordsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        createHaupt();
        // Minimal language and subtitle tables, linked to haupt only by nummer.
        for (const char* statement :
             {"CREATE TABLE sprachen", "ALTER TABLE sprachen ADD COLUMN nummer integer",
              "ALTER TABLE sprachen ADD COLUMN sprache varchar(25)", "CREATE TABLE untertitel",
              "ALTER TABLE untertitel ADD COLUMN nummer integer",
              "ALTER TABLE untertitel ADD COLUMN sprache varchar(25)"}) {
            db_.execSQL(QString::fromUtf8(statement));
        }
    }

    // Each track adds one row to both sprachen and untertitel for the medium.
    void addMedium(int nummer, int visible, int tracks) {
        db_.execSQL(QStringLiteral("INSERT INTO haupt (nummer, visiblenr) VALUES (?, ?)"),
                    {nummer, visible});
        for (int i = 0; i < tracks; ++i) {
            db_.execSQL(
                QStringLiteral("INSERT INTO sprachen (nummer, sprache) VALUES (?, 'Deutsch')"),
                {nummer});
            db_.execSQL(
                QStringLiteral("INSERT INTO untertitel (nummer, sprache) VALUES (?, 'Englisch')"),
                {nummer});
        }
    }

    int count(const QString& table, int nummer) {
        Table t(db_, singleMediumStatement(table, nummer));
        t.open();
        return t.recordCount();
    }
};

}  // namespace

// The key is the highest nummer plus one, whatever the insertion order: 9 + 1 = 10, and 1 for an
// empty table.
TEST_F(RecordsTest, NextKeyFollowsTheHighestNumber) {
    EXPECT_EQ(nextInternalKey(db_), 1);
    addMedium(3, 1, 0);
    addMedium(9, 2, 0);
    addMedium(4, 3, 0);
    EXPECT_EQ(nextInternalKey(db_), 10);
}

TEST_F(RecordsTest, DeletingMediaRemovesTheirTracksAndNumbers) {
    VisibleNumbers numbers;
    addMedium(1, 10, 2);
    addMedium(2, 11, 3);
    numbers.addnumber(10);
    numbers.addnumber(11);
    // More media than one statement takes.
    std::vector<int> deleted{2};
    {
        // The transaction makes the thousands of inserts one commit.
        Database::Transaction transaction(db_);
        for (int nummer = 3; nummer <= 1200; ++nummer) {
            addMedium(nummer, nummer + 100, nummer % 2);
            numbers.addnumber(nummer + 100);
            deleted.push_back(nummer);
        }
        transaction.commit();
    }

    // Deletes media 2 to 1200. Medium 1 and its two tracks must survive, and of the visible
    // numbers only its 10 may remain.
    deleteMediaRecords(db_, deleted, numbers);

    for (const int nummer : {2, 3, 600, 1200}) {
        EXPECT_EQ(count(QStringLiteral("haupt"), nummer), 0) << nummer;
        EXPECT_EQ(count(QStringLiteral("sprachen"), nummer), 0) << nummer;
        EXPECT_EQ(count(QStringLiteral("untertitel"), nummer), 0) << nummer;
    }
    EXPECT_EQ(count(QStringLiteral("haupt"), 1), 1);
    EXPECT_EQ(count(QStringLiteral("sprachen"), 1), 2);
    EXPECT_EQ(numbers.count(), 1);
    EXPECT_TRUE(numbers.contains(10));
    // The highest key is free again.
    EXPECT_EQ(nextInternalKey(db_), 2);
}

TEST_F(RecordsTest, TextsForManyMediaAreStoredAsFieldsStoreThem) {
    std::vector<int> changed;
    {
        Database::Transaction transaction(db_);
        for (int nummer = 1; nummer <= 1200; ++nummer) {
            addMedium(nummer, nummer, 0);
            changed.push_back(nummer);
        }
        transaction.commit();
    }
    // Index 599 holds nummer 600, so that medium is left out of the update and is checked below as
    // untouched.
    changed.erase(changed.begin() + 599);
    const QString quoted = QStringLiteral("O'Brien\"; drop table haupt; --");
    const QString longTitle = quoted + QString(80, u'x');
    // Column names match regardless of case. The title is cut to the 80 characters of titel, the
    // memo keeps all 300, and the comma decimal of preis becomes a point, as stored() reports
    // before anything is written.
    MediaTextsUpdate update(db_, {{QStringLiteral("TITEL"), longTitle},
                                  {QStringLiteral("darsteller"), QString(300, u'd')},
                                  {QStringLiteral("preis"), QStringLiteral("9,5")},
                                  {QStringLiteral("fsk"), QString()}});
    const QStringList stored{longTitle.left(80), QString(300, u'd'), QStringLiteral("9.5"),
                             QString()};
    EXPECT_EQ(update.stored(), stored);
    update.write(changed);

    for (const int nummer : {1, 599, 601, 1200}) {
        Table medium(db_, singleMediumStatement(QStringLiteral("haupt"), nummer));
        medium.open();
        EXPECT_EQ(medium.field(QStringLiteral("titel")).asString(), stored[0]) << nummer;
        EXPECT_EQ(medium.field(QStringLiteral("darsteller")).asString(), stored[1]) << nummer;
        EXPECT_EQ(medium.field(QStringLiteral("preis")).asFloat(), 9.5) << nummer;
        EXPECT_TRUE(medium.field(QStringLiteral("fsk")).asString().isEmpty()) << nummer;
    }
    Table untouched(db_, singleMediumStatement(QStringLiteral("haupt"), 600));
    untouched.open();
    EXPECT_TRUE(untouched.field(QStringLiteral("titel")).isNull());
    EXPECT_EQ(count(QStringLiteral("haupt"), 600), 1);

    // An unknown column, or a price that is no number, is refused when the update is built, before
    // any writing.
    EXPECT_THROW(MediaTextsUpdate(db_, {{QStringLiteral("gibtsnicht"), QStringLiteral("x")}}),
                 DbError);
    EXPECT_THROW(MediaTextsUpdate(db_, {{QStringLiteral("preis"), QStringLiteral("teuer")}}),
                 DbError);
}

TEST(Records, StatusText) {
    EXPECT_EQ(totalMoviesText(12), QStringLiteral("Datenbank: 12 Filme vorhanden"));
}

TEST_F(RecordsTest, HandoverPutsBackTheStatementWithItsParameters) {
    addMedium(1, 10, 0);
    addMedium(2, 11, 0);
    Table haupt(db_, {QStringLiteral("select *from haupt where nummer = ?")});
    haupt.setParameters({2});
    haupt.open();
    {
        // The handover swaps in the unparameterised statement for this scope. On leaving it, the
        // table has its own statement and parameter 2 back and is open on medium 2 again.
        const StatementHandover handover(haupt, {QStringLiteral("select *from haupt")});
        haupt.open();  // the borrowed statement takes no parameters
        EXPECT_EQ(haupt.recordCount(), 2);
    }
    ASSERT_TRUE(haupt.isOpen());
    ASSERT_EQ(haupt.recordCount(), 1);
    EXPECT_EQ(haupt.field(QStringLiteral("visiblenr")).asInteger(), 11);
}
