/*
 * Writes a worksheet with writeWorksheet and has an independent reader, xlrd run by the system
 * Python, read it back as JSON rows of strings. The test passes only if every cell comes back
 * unchanged, apart from the cut of long text. This includes umlauts, typographic quotes and the
 * markup characters & < > ".
 */
#include "excelworksheet.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Every cell of the file as xlrd, an independent reader, sees it.
std::vector<QStringList> readWithXlrd(const QString& path) {
    QProcess python;
    python.start(QStringLiteral(ZELLUVO_SYSTEM_PYTHON),
                 {QStringLiteral(ZELLUVO_XLRD_SCRIPT), path});
    // Waits up to a minute; on a nonzero exit, the script's standard error is printed.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<QStringList> rows;
    for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue cell : row.toArray()) {
            cells.append(cell.toString());
        }
        rows.push_back(cells);
    }
    return rows;
}

TEST(ExcelRoundTrip, XlrdReadsEveryCellBackUmlautsIncluded) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Filme.xls"_s);
    const std::vector<QStringList> rows{
        {u"Titel"_s, u"Kostüme"_s, u"Preis"_s, u"Beschreibung"_s},
        {u""_s, u""_s, u""_s, u""_s},
        {u"Ärger & <Ölspur> \"Übermut\""_s, u"Größe"_s, u"12.5€"_s, QString(300, u'ß')},
        {u"Die Brücke"_s, u""_s, u"9€"_s, u"„Zitat“ – Ende…"_s},
    };
    ASSERT_TRUE(writeWorksheet(rows, path));

    std::vector<QStringList> expected = rows;
    // 300 ß are 300 code-page bytes, so the cut keeps 251 of them and adds three dots.
    expected[2][3] = QString(251, u'ß') + u"..."_s;
    EXPECT_EQ(readWithXlrd(path), expected);
}

}  // namespace
