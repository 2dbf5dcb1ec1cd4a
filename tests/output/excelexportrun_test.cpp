/*
 * Exports media from a test collection's database to an .xls file with exportMedia, then reads
 * every cell back to check the rows. Each test passes media nummers in the order wanted and a list
 * of captions. The file holds the captions, one blank row, then one row per nummer. writtenRows
 * decodes the written file through worksheetCells and win1252, so the tests compare the text a
 * reader would see.
 */
#include "excelexportrun.h"

#include "database.h"
#include "testcollection.h"
#include "win1252.h"
#include "worksheetcells.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class ExcelExportRunTest : public testing::Test {
protected:
    void SetUp() override {
        // Medium 1 carries coded values for the formatted columns, and medium 2 a 300-character
        // description, a visible number and umlauts. Medium 3 has an empty fsk and two media. The
        // tests below trace these values through the captions.
        collection.addMedia({{{u"nummer"_s, 1},
                              {u"titel"_s, u"Zorro"_s},
                              {u"laufzeit"_s, u"95"_s},
                              {u"dvdtyp"_s, u"1"_s},
                              {u"preis"_s, 9.5},
                              {u"wertung"_s, 7},
                              {u"bildformat"_s, u"1"_s}},
                             {{u"nummer"_s, 2},
                              {u"titel"_s, u"Ärger im Paradies"_s},
                              {u"beschreibung"_s, QString(300, u'x')},
                              {u"visiblenr"_s, 12},
                              {u"eingabedatum"_s, u"2004-03-01"_s},
                              {u"kostueme"_s, u"Größe"_s}},
                             {{u"nummer"_s, 3},
                              {u"titel"_s, u"Alien"_s},
                              {u"fsk"_s, u""_s},
                              {u"medienanzahl"_s, 2}}});
    }

    // Every cell of the written file, decoded, as rows.
    std::vector<QStringList> writtenRows() {
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<QStringList> rows;
        for (const WorksheetCell& cell : worksheetCells(file.readAll())) {
            // Cells must come in row-major order with no gaps. A new row starts only when the
            // cell's row equals the row count so far, and each column must equal the row's current
            // length, so a skipped or repeated cell fails the expectations.
            if (cell.row == static_cast<int>(rows.size())) {
                rows.emplace_back();
            }
            EXPECT_EQ(cell.row, static_cast<int>(rows.size()) - 1);
            EXPECT_EQ(cell.column, rows.back().size());
            rows.back().append(win1252::toUnicode(cell.text));
        }
        return rows;
    }

    // Declared before target and database, which are initialized from it; putting it after them
    // would read a collection not yet built.
    TestCollection collection;
    const QString target = collection.filePath(u"Filme.xls"_s);
    Database& database = collection.database;
};

TEST_F(ExcelExportRunTest, WritesHeaderBlankRowAndTheMediaInTheGivenOrder) {
    const QStringList captions{u"Titel"_s,        u"Spieldauer"_s,   u"Medientyp"_s, u"Preis"_s,
                               u"Wertung"_s,      u"Bildformat"_s,   u"Nummer"_s,    u"Kostüme"_s,
                               u"Eingabedatum"_s, u"Medienanzahl"_s, u"FSK"_s};
    // Order {3, 1, 2} must come out as Alien, Zorro, Ärger, not sorted by nummer. Zorro traces the
    // value formats: 95 gives "95 min.", dvdtyp 1 gives "DVD-9", 9.5 gives "9.5€" and rating 7
    // gives "Gut". The Nummer column shows medium 2's visiblenr 12 and stays empty for Zorro, and
    // 2004-03-01 becomes 01.03.2004.
    ASSERT_TRUE(exportMedia(database, {3, 1, 2}, captions, target));
    const std::vector<QStringList> expected{
        captions,
        QStringList(11),
        {u"Alien"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"2 Datenträger"_s,
         u""_s},
        {u"Zorro"_s, u"95 min."_s, u"DVD-9"_s, u"9.5€"_s, u"Gut"_s, u"16:9 Widescreen"_s, u""_s,
         u""_s, u""_s, u""_s, u""_s},
        {u"Ärger im Paradies"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"12"_s, u"Größe"_s,
         u"01.03.2004"_s, u""_s, u""_s},
    };
    EXPECT_EQ(writtenRows(), expected);
}

TEST_F(ExcelExportRunTest, ALongDescriptionIsCutAndUnknownFieldsAndGoneMediaStayEmpty) {
    // Nummer 99 matches no medium, so its row is three empty cells. Lieblingsfeld names no field,
    // so its column is empty in every row. The 300-character description is cut to 251 characters
    // plus three dots.
    ASSERT_TRUE(exportMedia(database, {2, 99, 1},
                            {u"Beschreibung"_s, u"Lieblingsfeld"_s, u"Titel"_s}, target));
    const std::vector<QStringList> rows = writtenRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], QStringList({u"Beschreibung"_s, u"Lieblingsfeld"_s, u"Titel"_s}));
    EXPECT_EQ(rows[2], QStringList({QString(251, u'x') + u"..."_s, u""_s, u"Ärger im Paradies"_s}));
    EXPECT_EQ(rows[3], QStringList(3));
    EXPECT_EQ(rows[4], QStringList({u""_s, u""_s, u"Zorro"_s}));
}

TEST_F(ExcelExportRunTest, MoreMediaThanTheRowNumbersHoldWriteNothing) {
    // One medium past the limit, with nummers cycling 1, 2, 3; exportMedia must refuse without
    // creating the file.
    std::vector<int> nummers(kMaxExportedMedia + 1);
    for (size_t i = 0; i < nummers.size(); ++i) {
        nummers[i] = static_cast<int>(i % 3) + 1;
    }
    EXPECT_FALSE(exportMedia(database, nummers, {u"Titel"_s}, target));
    EXPECT_FALSE(QFile::exists(target));

    nummers.pop_back();
    ASSERT_TRUE(exportMedia(database, nummers, {u"Titel"_s}, target));
    const std::vector<QStringList> rows = writtenRows();
    // The header, the blank row and 65,534 media fill 65,536 rows.
    ASSERT_EQ(rows.size(), 65536u);
    EXPECT_EQ(rows[2], QStringList{u"Zorro"_s});
    // The last of 65,534 media, 65,533 % 3 + 1 = 2, in row 65,535.
    EXPECT_EQ(rows.back(), QStringList{u"Ärger im Paradies"_s});
}

TEST_F(ExcelExportRunTest, AFolderThatTakesNoFileGivesFailureAndNoFile) {
    const QString unreachable = collection.filePath(u"fehlt/Filme.xls"_s);
    EXPECT_FALSE(exportMedia(database, {1, 2}, {u"Titel"_s}, unreachable));
    EXPECT_FALSE(QFile::exists(unreachable));
    // /proc takes no new files even where the folder exists, so this failure comes from creating
    // the file, not from a missing folder.
    EXPECT_FALSE(exportMedia(database, {1, 2}, {u"Titel"_s}, u"/proc/Filme.xls"_s));
    EXPECT_FALSE(QFile::exists(u"/proc/Filme.xls"_s));
}

}  // namespace
