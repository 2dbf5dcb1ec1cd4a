/*
 * Tests lending, taking back and the overview of lent media against a real collection file in a
 * temporary folder. The fixture creates the file, opens it, gives the main table a fixed list
 * statement and opens that table. Each lending call works through the table and must leave the
 * statement and the open state as it found them, which expectListStatementBack checks. What
 * reached the file is read back with readStoredLoan.
 */
#include "loans.h"

#include "collectiontables.h"
#include "database.h"
#include "testcollection.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

// Found by argument lookup beside the type, in the global namespace.
void PrintTo(const LentMedium& medium, std::ostream* out);
// Lets gtest print a LentMedium in failed expectations as a tuple of its five fields.
void PrintTo(const LentMedium& medium, std::ostream* out) {
    *out << '(' << medium.titel.toStdString() << ", " << medium.borrower.toStdString() << ", "
         << medium.date.toStdString() << ", " << medium.remark.toStdString() << ", "
         << medium.nummer << ')';
}

namespace {

class LoansTest : public testing::Test {
protected:
    // The order matters: the file must exist before it is opened, and the table needs its
    // statement before it can open.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        createCollection(path, threeMedia());
        database.open(path);
        tables.haupt.setSql(listStatement);
        tables.haupt.open();
    }

    // Reads the loan columns of one medium straight from the database, not through the table.
    StoredLoan stored(int nummer) { return readStoredLoan(database, nummer); }

    void expectListStatementBack() {
        EXPECT_EQ(tables.haupt.sql(), listStatement);
        EXPECT_TRUE(tables.haupt.isOpen());
    }

    QTemporaryDir folder;
    // Declared after folder, so the folder exists before filePath is called on it.
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
    // The statement the lending code must restore after it has run its own.
    const QStringList listStatement{QStringLiteral("select *from haupt"),
                                    QStringLiteral("order by Regie, titel")};
    Database database;
    // Declared after database, which it takes by reference.
    CollectionTables tables{database};
};

TEST_F(LoansTest, LendingWritesTheLoanAndPutsTheStatementBack) {
    const Loan loan{QStringLiteral("Bernd"), QStringLiteral("01.02.2024"),
                    QStringLiteral("bis Ostern")};
    // lendMedium returns the loan as it was stored. Nothing needs cutting here, so it equals the
    // input, and medium 1 stays "Nein".
    EXPECT_EQ(lendMedium(tables.haupt, 3, loan), loan);
    EXPECT_EQ(stored(3), (StoredLoan{QStringLiteral("Ja"), QStringLiteral("Bernd"),
                                     QStringLiteral("01.02.2024"), QStringLiteral("bis Ostern")}));
    EXPECT_EQ(stored(1).verliehen, QStringLiteral("Nein"));
    expectListStatementBack();
}

// The borrower is cut from 60 to 50 characters, the date to its first 10 and the remark from 120
// to 100. The returned loan reports the cut values.
TEST_F(LoansTest, LendingCutsTheTextsToTheirColumns) {
    const Loan loan{QString(60, QLatin1Char('b')), QStringLiteral("01.02.2024 abends"),
                    QString(120, QLatin1Char('r'))};
    const Loan expected{QString(50, QLatin1Char('b')), QStringLiteral("01.02.2024"),
                        QString(100, QLatin1Char('r'))};
    EXPECT_EQ(lendMedium(tables.haupt, 1, loan), expected);
    EXPECT_EQ(stored(1), (StoredLoan{QStringLiteral("Ja"), expected.borrower, expected.date,
                                     expected.remark}));
}

// Quotes and a trailing statement are stored as typed; only the 50-character limit of the borrower
// applies.
TEST_F(LoansTest, UserTextStaysText) {
    const QString quoted = QStringLiteral("O'Brien\"; drop table haupt; --");
    lendMedium(tables.haupt, 1, {quoted, {}, quoted});
    EXPECT_EQ(stored(1).borrower, quoted.left(50));
    EXPECT_EQ(stored(1).remark, quoted);
}

// Medium 1 gets a borrower but an empty lent mark. Taking back must clear it all the same and set
// the mark to "Nein", just as for the properly lent medium 3.
TEST_F(LoansTest, TakingBackEmptiesTheLoanEvenOfAMediumNotLent) {
    lendMedium(
        tables.haupt, 3,
        {QStringLiteral("Bernd"), QStringLiteral("01.02.2024"), QStringLiteral("bis Ostern")});
    setMediumField(path, 1, QStringLiteral("verliehen_an"), QStringLiteral("Rest"));
    setMediumField(path, 1, QStringLiteral("verliehen"), QString());
    for (const int nummer : {3, 1}) {
        takeBackMedium(tables.haupt, nummer);
        EXPECT_EQ(stored(nummer), (StoredLoan{QStringLiteral("Nein"), {}, {}, {}})) << nummer;
    }
    expectListStatementBack();
}

// Only the five overview captions map to columns. Any other text gives nullopt, including a
// caption with a statement appended and a real column not in the overview.
TEST(OverviewOrderColumn, MapsTheOverviewsCaptionsOnly) {
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("Titel")), QStringLiteral("Titel"));
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("An")), QStringLiteral("verliehen_an"));
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("Datum")), QStringLiteral("verliehen_datum"));
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("Anmerkungen")),
              QStringLiteral("verliehen_kommentar"));
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("Nummer")), QStringLiteral("Nummer"));
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("titel; drop table haupt")), std::nullopt);
    EXPECT_EQ(overviewOrderColumn(QStringLiteral("Regie")), std::nullopt);
}

// The expected orders show a case-insensitive sort: the lowercase "bernd" falls between "Anna" and
// "Clara". Anna's medium, with no date or remark, comes first when ordering by those columns.
// Every call must restore the main table's statement.
TEST_F(LoansTest, OverviewListsTheLentMediaInTheChosenOrder) {
    lendMedium(tables.haupt, 1,
               {QStringLiteral("Clara"), QStringLiteral("03.01.2024"), QStringLiteral("a zuerst")});
    lendMedium(
        tables.haupt, 3,
        {QStringLiteral("bernd"), QStringLiteral("01.01.2024"), QStringLiteral("z zuletzt")});
    // Medium 2 is lent to Anna in the test collection, without date or remark.
    Table overview(database);
    const LentMedium matrix{QStringLiteral("Matrix"), QStringLiteral("Clara"),
                            QStringLiteral("03.01.2024"), QStringLiteral("a zuerst"), 1};
    const LentMedium alien{QStringLiteral("Alien"), QStringLiteral("Anna"), {}, {}, 2};
    const LentMedium heat{QStringLiteral("Heat"), QStringLiteral("bernd"),
                          QStringLiteral("01.01.2024"), QStringLiteral("z zuletzt"), 3};
    const struct {
        const char* caption;
        std::vector<LentMedium> expected;
    } cases[] = {
        {"An", {alien, heat, matrix}},     {"Anmerkungen", {alien, matrix, heat}},
        {"Datum", {alien, heat, matrix}},  {"Titel", {alien, heat, matrix}},
        {"Nummer", {matrix, alien, heat}},
    };
    for (const auto& orderCase : cases) {
        SCOPED_TRACE(orderCase.caption);
        const std::optional<QString> column =
            overviewOrderColumn(QString::fromLatin1(orderCase.caption));
        ASSERT_TRUE(column);
        EXPECT_EQ(readLentMedia(overview, tables.haupt, *column), orderCase.expected);
        expectListStatementBack();
    }
}

}  // namespace
