/*
 * Tests Query, a read-only prepared statement on a Database that binds its parameters as values,
 * reports each column's declared type and steps through rows with next(). Statements that write,
 * hold more than one command, name an unknown table or lack parameters are refused at
 * construction. Reading outside a row throws DbError. A Query whose connection was closed,
 * compacted, reopened or destroyed throws on its next use.
 */
#include "query.h"
#include "dberror.h"
#include "storetestutil.h"
#include "table.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class QueryTest : public StoreTest {
protected:
    // Three media whose titles test ordering: an upper-case Z, an initial umlaut and a lower-case
    // a, with an entry date on only the first.
    void SetUp() override {
        StoreTest::SetUp();
        createHaupt();
        const struct {
            int nummer;
            const char* titel;
            QVariant eingabedatum;
        } media[] = {
            {1, "Zorro", QStringLiteral("2004-12-24 00:00:00")},
            {2, "Ärger", QVariant()},
            {3, "apfel", QVariant()},
        };
        for (const auto& medium : media) {
            db_.execSQL(
                QStringLiteral("INSERT INTO haupt (nummer, titel, eingabedatum) VALUES (?, ?, ?)"),
                {medium.nummer, QString::fromUtf8(medium.titel), medium.eingabedatum});
        }
    }

    // Every row of a query, each as its values read as text.
    static std::vector<QStringList> texts(Query& query) {
        std::vector<QStringList> rows;
        // next() must be called before the first read, so the loop both moves onto each row and
        // checks that there is one.
        while (query.next()) {
            QStringList row;
            for (int column = 0; column < query.columnCount(); ++column) {
                row << query.text(column);
            }
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace

TEST_F(QueryTest, ReadsTheChosenColumnsInTheStatementsOrder) {
    Query query(
        db_,
        selectColumns(QStringLiteral("haupt"), {QStringLiteral("titel"), QStringLiteral("nummer"),
                                                QStringLiteral("eingabedatum")}) +
            QStringLiteral(" where nummer > ? order by trim(titel)"),
        {0});

    // Column types follow the selected order, not the table's: titel is Text of width 80 although
    // it is chosen first.
    ASSERT_EQ(query.columnCount(), 3);
    EXPECT_EQ(query.columnType(0), (ColumnType{FieldType::Text, 80}));
    EXPECT_EQ(query.columnType(1), (ColumnType{FieldType::Integer, 0}));
    EXPECT_EQ(query.columnType(2), (ColumnType{FieldType::Date, 0}));
    // German order for trim() as well; a date reads as a field shows it.
    EXPECT_EQ(texts(query),
              (std::vector<QStringList>{
                  {QStringLiteral("apfel"), QStringLiteral("3"), QString()},
                  {QStringLiteral("Ärger"), QStringLiteral("2"), QString()},
                  {QStringLiteral("Zorro"), QStringLiteral("1"), QStringLiteral("24.12.2004")}}));
    EXPECT_FALSE(query.next());
}

// An empty string stays distinct from NULL, while a NULL preis reads as an empty text and as
// integer 0.
TEST_F(QueryTest, TellsNullFromEmptyAndKeepsStoredTypes) {
    db_.execSQL(QStringLiteral("UPDATE haupt SET fsk = '' WHERE nummer = 1"));
    Query query(db_, QStringLiteral("select fsk, nummer, preis from haupt where nummer = ?"), {1});
    ASSERT_TRUE(query.next());
    EXPECT_FALSE(query.isNull(0));
    EXPECT_EQ(query.value(0), QVariant(QString()));
    EXPECT_EQ(query.integer(1), 1);
    EXPECT_EQ(query.value(1).typeId(), QMetaType::LongLong);
    EXPECT_TRUE(query.isNull(2));
    EXPECT_EQ(query.text(2), QString());
    EXPECT_EQ(query.integer(2), 0);
    EXPECT_FALSE(query.next());
}

// Nummer 7 matches no medium and adds no row; rows come in no promised order, hence the sort.
TEST_F(QueryTest, QueryByNummersReadsExactlyTheGivenMedia) {
    const std::vector<int> nummers{3, 1, 7};
    Query query = queryByNummers(
        db_, selectColumns(QStringLiteral("haupt"), {QStringLiteral("nummer")}), nummers);
    std::vector<QStringList> rows = texts(query);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<QStringList>{{QStringLiteral("1")}, {QStringLiteral("3")}}));
}

TEST_F(QueryTest, ParametersAreValuesNeverStatementText) {
    Query query(db_, QStringLiteral("select nummer from haupt where titel = ?"),
                {QStringLiteral("x' or '1' = '1")});
    // The quoted text is compared as one whole title, so no row matches.
    EXPECT_FALSE(query.next());
}

TEST_F(QueryTest, RefusesWhatIsNoSingleReadingStatement) {
    const char* const statements[] = {
        "delete from haupt",
        "update haupt set titel = 'weg'",
        "select nummer from haupt; delete from haupt",
        "select nummer from nirgends",
    };
    for (const char* statement : statements) {
        EXPECT_THROW(Query(db_, QString::fromUtf8(statement)), DbError) << statement;
    }
    EXPECT_THROW(Query(db_, QStringLiteral("select nummer from haupt where nummer = ?"), {}),
                 DbError);
    // Reading the table afterwards shows that none of the refused statements ran: all three rows
    // and the first title are still there.
    Table haupt(db_, {QStringLiteral("select *from haupt")});
    haupt.open();
    EXPECT_EQ(haupt.recordCount(), 3);
    EXPECT_EQ(haupt.field(QStringLiteral("titel")).asString(), QStringLiteral("Zorro"));
}

TEST_F(QueryTest, ReadingBeforeTheFirstOrAfterTheLastRowThrows) {
    Query query(db_, QStringLiteral("select titel from haupt where nummer = 1"));
    EXPECT_THROW(query.value(0), DbError);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), QStringLiteral("Zorro"));
    EXPECT_FALSE(query.next());
    EXPECT_THROW(query.text(0), DbError);
}

// The query's statement must not outlive the connection it was prepared on.
TEST_F(QueryTest, EndsWhenTheDatabaseClosesOrCompacts) {
    const std::function<void(Database&)> endings[] = {
        [](Database& database) { database.compact(); },
        [](Database& database) { database.close(); },
        [this](Database& database) { database.open(path_); },
    };
    for (const auto& end : endings) {
        // The close ending leaves the database shut, so the next round reopens it before building
        // its query.
        if (!db_.isOpen()) {
            db_.open(path_);
        }
        Query query(db_, QStringLiteral("select titel from haupt order by nummer"));
        ASSERT_TRUE(query.next());
        end(db_);
        EXPECT_THROW(query.next(), DbError);
        EXPECT_THROW(query.value(0), DbError);
    }
}

TEST_F(QueryTest, OutlivingItsDatabaseObjectReportsAnError) {
    auto database = std::make_unique<Database>();
    database->open(path_);
    Query query(*database, QStringLiteral("select titel from haupt"));
    // Destroying the Database leaves the query holding a statement of a connection that is gone;
    // next() must report that as DbError.
    database.reset();
    EXPECT_THROW(query.next(), DbError);
}
