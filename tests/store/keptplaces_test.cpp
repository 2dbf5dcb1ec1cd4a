/*
 * Tests how the main window's placement and the dialogs' positions are kept in the single row of
 * the prg table. Placement tests build a real collection file in a temporary folder, change it
 * through a fresh Database and CollectionTables, and read the rows back from the file. Dialog
 * tests use a TestCollection whose tables stay open across calls. Readers are expected to leave
 * the table closed again.
 */
#include "keptplaces.h"

#include "collectiontables.h"
#include "database.h"
#include "storedstate.h"
#include "table.h"
#include "testcollection.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// Each dimension is halved on its own before subtracting: 1080/2 - 643/2 = 540 - 321 = 219, where
// (1080 - 643)/2 would give 218. A screen smaller than the window gives negative offsets, such as
// 400 - 496 = -96.
TEST(CentredPlacement, UsesIntegerHalves) {
    EXPECT_EQ(centredPlacement({1920, 1080}, {992, 643}), (Placement{464, 219, 992, 643, false}));
    EXPECT_EQ(centredPlacement({1025, 769}, {993, 643}), (Placement{16, 63, 993, 643, false}));
    EXPECT_EQ(centredPlacement({800, 600}, {992, 643}), (Placement{-96, -21, 992, 643, false}));
}

class PlacementRow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        createCollection(path);
    }

    // The inner scope ends the connection and its tables before readPrgRows looks at the file, so
    // the result shows only what the change left in the file.
    std::vector<PrgRow> rowsAfter(void (*change)(Table& prg)) {
        {
            Database database;
            database.open(path);
            CollectionTables tables(database);
            change(tables.prg);
        }
        return readPrgRows(path);
    }

    QTemporaryDir folder;
    // Declared after folder because members are initialised in declaration order, and the path
    // needs the folder's location.
    const QString path = folder.filePath(QStringLiteral("movies.mdb"));
};

TEST_F(PlacementRow, NewCollectionHasTheStartRow) {
    EXPECT_EQ(readPrgRows(path), (std::vector<PrgRow>{{15, 48, 992, 643, 0}}));
}

TEST_F(PlacementRow, EmptyTableGetsTheCentredRow) {
    replacePrgRows(path, {});
    EXPECT_EQ(rowsAfter([](Table& prg) {
                  ensurePlacementRow(prg, {-96, 40, 992, 643, false});
              }),
              (std::vector<PrgRow>{{-96, 40, 992, 643, 0}}));
    // Besides the placement, a row created from nothing marks every dialog position as unset with
    // -1.
    Database database;
    database.open(path);
    Table prg(database, {QStringLiteral("select *from prg")});
    prg.open();
    for (const char* column : {"Form2X", "Form2Y", "Form3X", "Form3Y", "Form4X", "Form4Y"}) {
        EXPECT_EQ(prg.field(QString::fromLatin1(column)).asInteger(), -1) << column;
    }
}

TEST_F(PlacementRow, PresentRowIsKept) {
    EXPECT_EQ(rowsAfter([](Table& prg) {
                  ensurePlacementRow(prg, {1, 2, 3, 4, false});
              }),
              (std::vector<PrgRow>{{15, 48, 992, 643, 0}}));
}

// A stored FullScreen of 1 reads as maximised, negative coordinates are clamped to zero, and
// reading closes the table again.
TEST_F(PlacementRow, NegativePositionReadsAsZero) {
    replacePrgRows(path, {{-30, -1, 1000, 700, 1}});
    Database database;
    database.open(path);
    CollectionTables tables(database);
    EXPECT_EQ(readPlacement(tables.prg, {}), (Placement{0, 0, 1000, 700, true}));
    EXPECT_FALSE(tables.prg.isOpen());
}

TEST_F(PlacementRow, AnEmptyTableReadsAsTheGivenPlacement) {
    replacePrgRows(path, {});
    Database database;
    database.open(path);
    CollectionTables tables(database);
    EXPECT_EQ(readPlacement(tables.prg, {7, 8, 900, 600, false}),
              (Placement{7, 8, 900, 600, false}));
}

TEST_F(PlacementRow, NormalWindowStoresPositionAndSize) {
    EXPECT_EQ(rowsAfter([](Table& prg) { writePlacement(prg, false, QRect(20, 30, 1100, 700)); }),
              (std::vector<PrgRow>{{20, 30, 1100, 700, 0}}));
}

// Maximising changes only FullScreen; the normal geometry of the start row stays as it was.
TEST_F(PlacementRow, MaximisedWindowStoresOnlyItsMark) {
    EXPECT_EQ(rowsAfter([](Table& prg) { writePlacement(prg, true, QRect(0, 0, 1920, 1040)); }),
              (std::vector<PrgRow>{{15, 48, 992, 643, 1}}));
}

TEST_F(PlacementRow, ClosingWithoutRowAppendsOne) {
    replacePrgRows(path, {});
    EXPECT_EQ(rowsAfter([](Table& prg) { writePlacement(prg, false, QRect(5, 6, 1000, 650)); }),
              (std::vector<PrgRow>{{5, 6, 1000, 650, 0}}));
}

class DialogPositionTest : public ::testing::Test {
protected:
    Table& prg() { return collection.tables.prg; }

    TestCollection collection;
};

TEST_F(DialogPositionTest, ANewFileKeepsNoPosition) {
    EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), std::nullopt);
    EXPECT_FALSE(prg().isOpen());
}

// The stored values come back as text, and the columns of the other dialogs keep their -1.
TEST_F(DialogPositionTest, KeepsAWrittenPositionInItsOwnColumns) {
    writeDialogPosition(prg(), kAddDialogPosition, QPoint(120, 80));

    EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), QPoint(120, 80));
    EXPECT_EQ(collection.column(QStringLiteral("select *from prg"), QStringLiteral("Form2X")),
              std::vector<QVariant>{QStringLiteral("120")});
    EXPECT_EQ(collection.column(QStringLiteral("select *from prg"), QStringLiteral("Form3X")),
              std::vector<QVariant>{QStringLiteral("-1")});
    EXPECT_FALSE(prg().isOpen());
}

// Both a NULL pair and a pair with one coordinate at -1 read as no position.
TEST_F(DialogPositionTest, AMissingOrHalfKeptPositionCountsAsNone) {
    for (const char* update : {"UPDATE prg SET Form2X = NULL, Form2Y = NULL",
                               "UPDATE prg SET Form2X = 300, Form2Y = -1"}) {
        collection.database.execSQL(QString::fromLatin1(update));
        EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), std::nullopt) << update;
    }
}

// Unlike writePlacement, writing a dialog position adds no row to an empty table.
TEST_F(DialogPositionTest, WithoutAPlacementRowNothingIsKept) {
    collection.database.execSQL(QStringLiteral("DELETE FROM prg"));

    writeDialogPosition(prg(), kAddDialogPosition, QPoint(10, 20));

    EXPECT_EQ(readDialogPosition(prg(), kAddDialogPosition), std::nullopt);
    EXPECT_EQ(collection.rowCount(QStringLiteral("prg")), 0);
}

}  // namespace
