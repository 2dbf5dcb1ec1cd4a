/*
 * Tests the .xls writer byte by byte. writeWorksheet and WorksheetFile write a 12-byte header, one
 * record per cell and a 4-byte end, and appendTextCell builds each cell record. Text goes out in
 * Windows-1252, cut past 255 bytes. A failed write leaves neither a new file nor a changed earlier
 * one. worksheetCells parses the result back for the checks.
 */
#include "excelworksheet.h"

#include "filelimit.h"
#include "worksheetcells.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WorksheetTest : public testing::Test {
protected:
    // Each test works in its own temporary folder, which is removed with the fixture.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
    const QString path = folder.filePath(u"export.xls"_s);
};

TEST_F(WorksheetTest, TwoFieldsAndThreeMediaGiveFiveRowsOfTwoTextCells) {
    const std::vector<QStringList> rows{{u"Titel"_s, u"Genre"_s},
                                        {u""_s, u""_s},
                                        {u"Alien"_s, u"Horror"_s},
                                        {u"Brazil"_s, u""_s},
                                        {u"Casablanca"_s, u"Drama"_s}};
    ASSERT_TRUE(writeWorksheet(rows, path));

    const QByteArray file = readAll(path);
    const qsizetype textBytes = QByteArray("TitelGenreAlienHorrorBrazilCasablancaDrama").size();
    // Five rows of two cells make ten records of 12 fixed bytes plus their text, between the
    // 12-byte header and the 4-byte end.
    EXPECT_EQ(file.size(), 12 + 2 * 5 * 12 + textBytes + 4);
    EXPECT_EQ(file.left(12), QByteArray::fromHex("090808000000100000000000"));
    EXPECT_EQ(file.right(4), QByteArray::fromHex("0a000000"));
    // The first cell record in full: type, length, row 0, column 0, format 0, length 5, text.
    EXPECT_EQ(file.mid(12, 17), QByteArray::fromHex("04020d00000000000000050054697465"
                                                    "6c"));

    const std::vector<WorksheetCell> cells = worksheetCells(file);
    ASSERT_EQ(cells.size(), 10u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].row, static_cast<int>(i / 2)) << i;
        EXPECT_EQ(cells[i].column, static_cast<int>(i % 2)) << i;
        // The texts are ASCII, so their Latin-1 bytes equal the Windows-1252 bytes written.
        EXPECT_EQ(cells[i].text, rows[i / 2][static_cast<qsizetype>(i % 2)].toLatin1()) << i;
    }
}

TEST_F(WorksheetTest, TextsOverTwoHundredFiftyFiveCharactersAreCutWithThreeDots) {
    const struct {
        int length;
        int written;
    } cases[] = {{0, 0}, {255, 255}, {256, 254}, {300, 254}, {70000, 254}};
    for (const auto& c : cases) {
        QString text;
        for (int i = 0; i < c.length; ++i) {
            text.append(QChar(u'a' + i % 26));
        }
        QByteArray record;
        appendTextCell(record, 2, 1, text);
        ASSERT_EQ(record.size(), 12 + c.written) << c.length;
        const QByteArray written = record.mid(12);
        if (c.length > 255) {
            EXPECT_EQ(written, text.left(251).toLatin1() + "...") << c.length;
        } else {
            EXPECT_EQ(written, text.toLatin1()) << c.length;
        }
        // The record length at offset 2 counts the 8 bytes after it plus the text; offset 10 holds
        // the text length alone.
        EXPECT_EQ(qFromLittleEndian<quint16>(record.constData() + 2), 8 + c.written);
        EXPECT_EQ(qFromLittleEndian<quint16>(record.constData() + 10), c.written);
    }
}

TEST_F(WorksheetTest, TextIsWrittenInWindows1252) {
    QByteArray record;
    appendTextCell(record, 0, 0, u"Kostüme für 12,50 € – „Ärger“ ß"_s);
    EXPECT_EQ(record.mid(12),
              QByteArray("Kost\xFCme f\xFCr 12,50 \x80 \x96 \x84\xC4rger\x93 \xDF"));
    // A character the code page lacks is one "?", and the length counts bytes.
    QByteArray outside;
    // Two CJK characters and an emoji, which is a surrogate pair, give three question marks, so a
    // pair becomes a single "?".
    appendTextCell(outside, 0, 0, u"日本😀"_s);
    EXPECT_EQ(outside.mid(12), QByteArray("???"));
    EXPECT_EQ(qFromLittleEndian<quint16>(outside.constData() + 10), 3);
}

TEST_F(WorksheetTest, CutCountsTheBytesOfTheCodePage) {
    // 300 umlauts are 300 bytes: the cut keeps 251 of them.
    QByteArray record;
    appendTextCell(record, 0, 0, QString(300, u'ä'));
    EXPECT_EQ(record.mid(12), QByteArray(251, '\xE4') + "...");
}

TEST_F(WorksheetTest, RowsPastTheSixteenBitRowNumbersFailAndLeaveNoFile) {
    WorksheetFile file(path);
    ASSERT_TRUE(file.open());
    for (int row = 0; row < kMaxWorksheetRows; ++row) {
        // kMaxWorksheetRows rows use up every row number, so the extra row has none left.
        file.addRow({u"x"_s});
    }
    file.addRow({u"one too many"_s});
    // commit, not addRow, reports the overflow. The folder stays empty, so no partial or temporary
    // file is left behind.
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(WorksheetTest, TheLastRowNumberStillFits) {
    WorksheetFile file(path);
    ASSERT_TRUE(file.open());
    for (int row = 0; row < kMaxWorksheetRows; ++row) {
        file.addRow({QString::number(row)});
    }
    ASSERT_TRUE(file.commit());
    const std::vector<WorksheetCell> cells = worksheetCells(readAll(path));
    ASSERT_EQ(cells.size(), static_cast<size_t>(kMaxWorksheetRows));
    // The last row has number 65535, the largest 16-bit value.
    EXPECT_EQ(cells.back().row, 65535);
    EXPECT_EQ(cells.back().text, QByteArray("65535"));
}

TEST_F(WorksheetTest, AFolderThatTakesNoFilesGivesFailureAndNoFile) {
    for (const QString& target : {folder.filePath(u"fehlt/export.xls"_s),
                                  // Not even root may create files in /proc.
                                  u"/proc/zelluvo-export.xls"_s}) {
        EXPECT_FALSE(writeWorksheet({{u"Titel"_s}}, target)) << target.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << target.toStdString();
    }
}

TEST_F(WorksheetTest, AFullFileSystemLeavesTheEarlierFileAndNoPartOfTheNewOne) {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier export");
    earlier.close();

    // 20,000 rows of two 200-character cells come to over 8 MB, far past the 64 KiB given to
    // FileSizeLimit.
    std::vector<QStringList> rows(20000, {QString(200, u'x'), QString(200, u'y')});
    {
        const FileSizeLimit full(64 * 1024);
        EXPECT_FALSE(writeWorksheet(rows, path));
    }
    EXPECT_EQ(readAll(path), QByteArray("earlier export"));
    // With Hidden included, the listing would also show a leftover temporary file; only the
    // earlier file is there.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"export.xls"_s});
}

TEST_F(WorksheetTest, AnExistingFileIsReplaced) {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(5000, 'z'));
    earlier.close();
    ASSERT_TRUE(writeWorksheet({{u"Titel"_s}}, path));
    // 33 bytes are the header, one cell with five text bytes and the end, so nothing of the 5000
    // earlier bytes remains.
    EXPECT_EQ(readAll(path).size(), 12 + 12 + 5 + 4);
}

}  // namespace
