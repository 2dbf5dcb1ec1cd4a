/*
 * Tests the HTML export reached from the main window's menu. `exportTo` queues the file name as
 * the answer to the file prompt and then triggers the export action. `rowsOf` parses the written
 * page into rows of cell texts. The tests check that the page follows the list's sort order and
 * search filter, and that a file which cannot be written brings up one error box and leaves the
 * program able to export again.
 */
#include "collectionsearch.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "parsedpage.h"
#include "testoutput.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The expected header row and the expected rows for the three media. The first cell is the visible
// number, empty columns give empty cells and the running time ends in " min.".
const QStringList kHeader{u"Nummer"_s, u"Titel"_s, u"Darsteller"_s, u"Genre"_s, u"Laufzeit"_s};
const QStringList kMatrix{u"3"_s, u"Matrix"_s, u""_s, u""_s, u"131 min."_s};
const QStringList kAlien{u"1"_s, u"Alien"_s, u""_s, u""_s, u"117 min."_s};
const QStringList kHeat{u"2"_s, u"Heat"_s, u""_s, u""_s, u"170 min."_s};

class HtmlExportWiringTest : public MainWindowFixture {
protected:
    // "Export" → "HTML-Datei" with `chosen` as the answer to the file dialog.
    void exportTo(MainWindow& window, const QString& chosen) {
        // The answer has to be queued before the trigger, because the action asks for the file
        // while it runs.
        prompts.chooseFile(chosen);
        child<QAction>(window, "htmlExportAction").trigger();
    }

    std::vector<QStringList> rowsOf(const QString& page) {
        const ParsedPage parsed = parseHtmlPage(page);
        // A parse error is reported with its message, but the rows parsed so far are still
        // returned, so the row comparison fails as well.
        EXPECT_TRUE(parsed.parsed) << parsed.error.toStdString();
        return parsed.rows;
    }
};

// With `visiblenr` sorted `DESC` the rows come out as numbers 3, 2, 1. The chosen name has no
// extension, and the file is expected under `liste.htm`.
TEST_F(HtmlExportWiringTest, ThePageHoldsTheListInItsOrder) {
    setSetting("SORTBY", u"visiblenr"_s);
    setSetting("SORTORDER", u"DESC"_s);
    MainWindow& window = startShown();
    exportTo(window, folder.filePath(u"liste"_s));
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(rowsOf(folder.filePath(u"liste.htm"_s)),
              (std::vector<QStringList>{kHeader, kMatrix, kHeat, kAlien}));
}

// The search for "at" leaves two media in the list, and only those two reach the page. The name
// `treffer.html` is used as it was chosen.
TEST_F(HtmlExportWiringTest, ThePageHoldsOnlyWhatTheSearchLeftInTheList) {
    MainWindow& window = startShown();
    child<QLineEdit>(window, "searchEdit").setText(u"at"_s);
    window.search().runSearch();
    exportTo(window, folder.filePath(u"treffer.html"_s));
    EXPECT_EQ(rowsOf(folder.filePath(u"treffer.html"_s)),
              (std::vector<QStringList>{kHeader, kHeat, kMatrix}));
}

// The folder is never created, so the write fails. The error box is answered with Ok, its text
// names the path in native separators, and the export must not create the folder. A second export
// into the existing folder then writes all three rows in ascending number order.
TEST_F(HtmlExportWiringTest, AnUnwritableFileGetsAnErrorBoxAndTheProgramGoesOn) {
    MainWindow& window = startShown();
    const QString missingFolder = folder.filePath(u"fehlt"_s);
    prompts.answer(Answer::Ok);
    exportTo(window, missingFolder + u"/liste.htm"_s);
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), u"Die Datei %1 konnte nicht geschrieben werden."_s.arg(
                                      QDir::toNativeSeparators(missingFolder + u"/liste.htm"_s)));
    EXPECT_FALSE(QDir(missingFolder).exists());

    exportTo(window, folder.filePath(u"liste.htm"_s));
    EXPECT_EQ(rowsOf(folder.filePath(u"liste.htm"_s)),
              (std::vector<QStringList>{kHeader, kAlien, kHeat, kMatrix}));
}

}  // namespace
