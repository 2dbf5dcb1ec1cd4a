/*
 * Tests how a dialog's screen position is stored in and read back from the prg table, and how a
 * centred position is computed. Each test builds a fresh TestCollection, and `prg()` hands its prg
 * table to `readDialogPosition` and `writeDialogPosition`. The tests check four things: a write
 * fills only the columns of the given dialog, a missing or half-kept pair reads as no position,
 * nothing is stored without a row, and both calls leave the table closed.
 */
#include "dialogposition.h"

#include "table.h"
#include "testcollection.h"

#include <gtest/gtest.h>

namespace {

class DialogPositionTest : public ::testing::Test {
protected:
    Table& prg() { return collection.tables.prg; }

    TestCollection collection;
};

TEST_F(DialogPositionTest, ANewFileKeepsNoPosition) {
    EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), std::nullopt);
    // Reading must close the table again; the later tests depend on this too.
    EXPECT_FALSE(prg().isOpen());
}

TEST_F(DialogPositionTest, KeepsAWrittenPositionInItsOwnColumns) {
    writeDialogPosition(prg(), kAddDialogPosition, QPoint(120, 80));

    EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), QPoint(120, 80));
    // `kAddDialogPosition` writes to the Form2 columns, while Form3X keeps its -1, so the other
    // dialog's place is untouched.
    EXPECT_EQ(collection.column(QStringLiteral("select *from prg"), QStringLiteral("Form2X")),
              std::vector<QVariant>{QStringLiteral("120")});
    EXPECT_EQ(collection.column(QStringLiteral("select *from prg"), QStringLiteral("Form3X")),
              std::vector<QVariant>{QStringLiteral("-1")});
    EXPECT_FALSE(prg().isOpen());
}

TEST_F(DialogPositionTest, AMissingOrHalfKeptPositionCountsAsNone) {
    // Both a NULL pair and a pair whose Y is -1 must read as no position; the statement text is
    // streamed into the failure message to show which case failed.
    for (const char* update : {"UPDATE prg SET Form2X = NULL, Form2Y = NULL",
                               "UPDATE prg SET Form2X = 300, Form2Y = -1"}) {
        collection.database.execSQL(QString::fromLatin1(update));
        EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), std::nullopt) << update;
    }
}

TEST_F(DialogPositionTest, WithoutAPlacementRowNothingIsKept) {
    // Deleting the only row leaves the write with nowhere to go.
    collection.database.execSQL(QStringLiteral("DELETE FROM prg"));

    writeDialogPosition(prg(), kAddDialogPosition, QPoint(10, 20));

    EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), std::nullopt);
    // The write inserts no row of its own.
    EXPECT_EQ(collection.rowCount(QStringLiteral("prg")), 0);
}

TEST(CentredPosition, HalvesRoundTowardZero) {
    EXPECT_EQ(centredPosition({1024, 768}, {900, 600}), QPoint(62, 84));
    EXPECT_EQ(centredPosition({1025, 769}, {901, 601}), QPoint(62, 84));
    // (800-901)/2 is -50.5 and (600-601)/2 is -0.5; truncating toward zero gives -50 and 0, where
    // flooring would give -51 and -1.
    EXPECT_EQ(centredPosition({800, 600}, {901, 601}), QPoint(-50, 0));
}

}  // namespace
