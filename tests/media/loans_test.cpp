/*
 * Tests the loan functions. lendMedia writes borrower, date and remark to each chosen medium and
 * marks it lent, and takeBackMedia clears those columns; readStoredLoan reads them back.
 * readLentMedia lists lent media in a chosen order, and readMediumTitle gives one medium's title
 * and visible number. Batches larger than kMediaPerStep are written in steps and reported to a
 * RecordingProgress, which records texts, totals, cancel offers and ends and can cancel after a
 * set number of steps. The many-media tests check that a cancelled run leaves the database file
 * byte for byte as before.
 */
#include "loans.h"

#include "database.h"
#include "mediabatch.h"
#include "recordingprogress.h"
#include "storedstate.h"
#include "testcollection.h"
#include "testfiles.h"
#include "testoutput.h"

#include <gtest/gtest.h>

// Found by argument lookup beside the type, in the global namespace.
void PrintTo(const LentMedium& medium, std::ostream* out);
// Prints a lent medium's title, borrower, date, remark and nummer in failure messages.
void PrintTo(const LentMedium& medium, std::ostream* out) {
    *out << '(' << medium.titel.toStdString() << ", " << medium.borrower.toStdString() << ", "
         << medium.date.toStdString() << ", " << medium.remark.toStdString() << ", "
         << medium.nummer << ')';
}

namespace {

class LoansTest : public testing::Test {
protected:
    // Reads the lent flag and the three loan texts stored for one medium.
    StoredLoan stored(int nummer) { return readStoredLoan(database, nummer); }
    // Expects lendMedia to report success and returns the Loan it gives back, which holds the
    // values after cutting. On failure the test fails and a default Loan is returned.
    Loan lend(std::vector<int> nummers, const Loan& loan) {
        const std::optional<Loan> lent = lendMedia(database, nummers, loan, progress);
        EXPECT_TRUE(lent);
        return lent.value_or(Loan{});
    }

    TestCollection collection{threeMedia()};
    Database& database = collection.database;
    RecordingProgress progress;
};

// When nothing needs cutting, the returned loan equals the one given. The lent medium reads "Ja",
// while the others keep "Nein".
TEST_F(LoansTest, LendingWritesTheLoan) {
    const Loan loan{QStringLiteral("Bernd"), QStringLiteral("01.02.2024"),
                    QStringLiteral("bis Ostern")};
    EXPECT_EQ(lend({3}, loan), loan);
    EXPECT_EQ(stored(3), (StoredLoan{QStringLiteral("Ja"), QStringLiteral("Bernd"),
                                     QStringLiteral("01.02.2024"), QStringLiteral("bis Ostern")}));
    EXPECT_EQ(stored(1).verliehen, QStringLiteral("Nein"));
}

// The texts are cut to their columns: the borrower from 60 to 50 characters, the date to its first
// ten, and the remark from 120 to 100. The returned Loan and the stored row agree.
TEST_F(LoansTest, LendingCutsTheTextsToTheirColumns) {
    const Loan loan{QString(60, QLatin1Char('b')), QStringLiteral("01.02.2024 abends"),
                    QString(120, QLatin1Char('r'))};
    const Loan expected{QString(50, QLatin1Char('b')), QStringLiteral("01.02.2024"),
                        QString(100, QLatin1Char('r'))};
    EXPECT_EQ(lend({1}, loan), expected);
    EXPECT_EQ(stored(1), (StoredLoan{QStringLiteral("Ja"), expected.borrower, expected.date,
                                     expected.remark}));
}

// Quotes and SQL text are stored verbatim, only cut to their column lengths.
TEST_F(LoansTest, UserTextStaysText) {
    const QString quoted = QStringLiteral("O'Brien\"; drop table haupt; --");
    lend({1}, {quoted, {}, quoted});
    EXPECT_EQ(stored(1).borrower, quoted.left(50));
    EXPECT_EQ(stored(1).remark, quoted);
}

// Medium 1 gets a borrower but an empty flag. Taking it back still writes "Nein" and clears
// borrower, date and remark. Medium 2 is not in the list and stays lent.
TEST_F(LoansTest, TakingBackEmptiesTheLoanEvenOfAMediumNotLent) {
    lend({3},
         {QStringLiteral("Bernd"), QStringLiteral("01.02.2024"), QStringLiteral("bis Ostern")});
    collection.set(1, QStringLiteral("verliehen_an"), QStringLiteral("Rest"));
    collection.set(1, QStringLiteral("verliehen"), QString());
    EXPECT_TRUE(takeBackMedia(database, std::vector<int>{3, 1}, progress));
    for (const int nummer : {3, 1}) {
        EXPECT_EQ(stored(nummer), (StoredLoan{QStringLiteral("Nein"), {}, {}, {}})) << nummer;
    }
    EXPECT_EQ(stored(2).verliehen, QStringLiteral("Ja"));
}

TEST_F(LoansTest, TheLentMediaInTheChosenOrder) {
    lend({1}, {QStringLiteral("Clara"), QStringLiteral("03.01.2024"), QStringLiteral("a zuerst")});
    lend({3}, {QStringLiteral("bernd"), QStringLiteral("01.01.2024"), QStringLiteral("z zuletzt")});
    // Medium 2 is lent to Anna in the test collection, without date or remark.
    const LentMedium matrix{QStringLiteral("Matrix"), QStringLiteral("Clara"),
                            QStringLiteral("03.01.2024"), QStringLiteral("a zuerst"), 1};
    const LentMedium alien{QStringLiteral("Alien"), QStringLiteral("Anna"), {}, {}, 2};
    const LentMedium heat{QStringLiteral("Heat"), QStringLiteral("bernd"),
                          QStringLiteral("01.01.2024"), QStringLiteral("z zuletzt"), 3};
    const struct {
        LentOrder order;
        std::vector<LentMedium> expected;
    } cases[] = {
        {LentOrder::Borrower, {alien, heat, matrix}}, {LentOrder::Remark, {alien, matrix, heat}},
        {LentOrder::Date, {alien, heat, matrix}},     {LentOrder::Title, {alien, heat, matrix}},
        {LentOrder::Nummer, {matrix, alien, heat}},
    };
    // From the cases: the borrower order ignores case, so "bernd" comes before "Clara". Empty
    // dates and remarks sort first, and the Nummer order runs 1, 2, 3.
    for (const auto& orderCase : cases) {
        SCOPED_TRACE(static_cast<int>(orderCase.order));
        EXPECT_EQ(readLentMedia(database, orderCase.order), orderCase.expected);
    }
    // Without a chosen order, the media come in nummer order.
    EXPECT_EQ(readLentMedia(database, std::nullopt),
              (std::vector<LentMedium>{matrix, alien, heat}));
}

TEST_F(LoansTest, TitleAndNumberOfAMedium) {
    // An unknown nummer gives an empty title.
    const MediumTitle heat = readMediumTitle(database, 3);
    EXPECT_EQ(heat.titel, QStringLiteral("Heat"));
    EXPECT_EQ(heat.visiblenr, QStringLiteral("2"));
    EXPECT_TRUE(readMediumTitle(database, 99).titel.isEmpty());
}

// More media than one step takes.
class ManyLoansTest : public testing::Test {
protected:
    // kMedia takes three steps: two full ones and a last one of 50 media.
    static constexpr int kMedia = 2 * kMediaPerStep + 50;

    // all holds nummer 1 to kMedia, which is every medium of the collection.
    void SetUp() override {
        for (int nummer = 1; nummer <= kMedia; ++nummer) {
            all.push_back(nummer);
        }
    }

    // Counts the rows flagged "Ja" through a query over haupt.
    int lentCount() {
        Table lent(database, {QStringLiteral("select *from haupt where verliehen = 'Ja'")});
        lent.open();
        return lent.recordCount();
    }

    TestCollection collection{numberedMedia(kMedia)};
    Database& database = collection.database;
    RecordingProgress progress;
    std::vector<int> all;
    const Loan loan{QStringLiteral("Bernd"), QStringLiteral("01.02.2024"), {}};
};

// Lending then taking back each report a text, a total of kMedia, a cancel offer, three steps and
// one end. The last medium, written in the final partial step, is checked directly.
TEST_F(ManyLoansTest, LendingAndTakingBackCountTheMediaInSteps) {
    EXPECT_EQ(lendMedia(database, all, loan, progress), loan);
    EXPECT_EQ(lentCount(), kMedia);
    EXPECT_EQ(readStoredLoan(database, kMedia),
              (StoredLoan{QStringLiteral("Ja"), loan.borrower, loan.date, {}}));
    EXPECT_TRUE(takeBackMedia(database, all, progress));
    EXPECT_EQ(lentCount(), 0);

    EXPECT_EQ(progress.texts,
              (std::vector<QString>{QStringLiteral("Die Filme werden verliehen ..."),
                                    QStringLiteral("Die Filme werden zurückgenommen ...")}));
    EXPECT_EQ(progress.totals, (std::vector<qint64>{kMedia, kMedia}));
    EXPECT_EQ(progress.cancellings,
              (std::vector<Cancelling>{Cancelling::Offered, Cancelling::Offered}));
    // Steps are reported as running counts: kMediaPerStep, then 2 * kMediaPerStep, then kMedia.
    const std::vector<qint64> steps{kMediaPerStep, 2 * kMediaPerStep, kMedia};
    std::vector<qint64> bothRuns = steps;
    bothRuns.insert(bothRuns.end(), steps.begin(), steps.end());
    EXPECT_EQ(progress.steps, bothRuns);
    EXPECT_EQ(progress.ended, 2);
}

// Each run is cancelled after step 1, 2 or 3, the third coming after all rows are written, and
// both functions report failure. The lent count and the file bytes match the state before, whether
// or not the media were lent first.
TEST_F(ManyLoansTest, CancellingAtAnyStepLeavesTheLoansAsTheyWere) {
    for (const bool lentBefore : {false, true}) {
        if (lentBefore) {
            ASSERT_TRUE(lendMedia(database, all, loan, progress));
        }
        const QByteArray before = fileBytes(collection.path());
        for (const size_t cancelAfter : {1U, 2U, 3U}) {
            SCOPED_TRACE(testing::Message()
                         << "lent before " << lentBefore << ", cancelled after " << cancelAfter);
            progress.cancelAfterSteps = cancelAfter;
            EXPECT_FALSE(lendMedia(database, all, {QStringLiteral("Clara"), {}, {}}, progress));
            EXPECT_FALSE(takeBackMedia(database, all, progress));
            EXPECT_EQ(lentCount(), lentBefore ? kMedia : 0);
            EXPECT_EQ(fileBytes(collection.path()), before);
        }
        // Zero lets the lending that prepares the second round run through.
        progress.cancelAfterSteps = 0;
    }
}

}  // namespace
