/*
 * Checks the path from Drucken to paper. It covers the print options dialog opened beside its link
 * by link, menu or Ctrl+D, the choice of output and profile, and which part of the list gets
 * printed. It also covers lent media being marked only in colour, a cancelled printer setup, the
 * preview, the refusal to print over the open collection, and HTML output. PrintWiringTest scripts
 * the printer setup to write a PDF and drives the options dialog. Tests read that PDF back as
 * words or as an image and compare it with the list's rows.
 */
#include "collectionlist.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "pdfreading.h"
#include "printcolours.h"
#include "printoptionsdialog.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// kLent is expected only on lent rows in colour with the lending profile, and kTitleGreen on every
// other title cell printed in colour; closeTo tolerates small rendering shifts.
const QColor kLent(196, 200, 225);
const QColor kTitleGreen(204, 255, 204);

class PrintWiringTest : public MainWindowFixture {
protected:
    // The printer setup answered with a PDF file printed on the whole sheet. The job prints
    // right after it: a preview nobody scripted would fail the test.
    void printToPdf(const QString& file) {
        prompts.setUpPrinter([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            // Zero margins put the page's coordinates at the sheet's edge, which the fixed
            // positions in printedTitles and the pixel checks depend on.
            printer.setPageMargins(QMarginsF());
        });
    }
    // Defaults to the fixture's liste.pdf, the file printedTitles reads.
    void printToPdf() { printToPdf(pdf); }

    // Opens "Drucken" from the task column and runs the choice in the print options with the
    // link named `link`: "Drucken" or "Vorschau".
    void print(MainWindow& window, const QString& output, const QString& profile,
               const char* link = "printLink") {
        // ran shows the handler really ran; without it, a dialog that never opened would pass
        // unnoticed.
        bool ran = false;
        whenModalOpens<PrintOptionsDialog>([&](PrintOptionsDialog& dialog) {
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
                // Outputs are matched by their visible caption, so an unknown name clicks nothing
                // and leaves the dialog's default output.
                if (button->text() == output) {
                    button->click();
                }
            }
            child<QComboBox>(dialog, "profilePicker").setCurrentText(profile);
            child<QAbstractButton>(dialog, link).click();
            ran = true;
        });
        // The handler is registered first, because this click opens the modal dialog.
        child<QAbstractButton>(window, "printLink").click();
        EXPECT_TRUE(ran);
    }

    // The titles in list order of the list's rows.
    QStringList titlesOfRows(MainWindow& window, const std::vector<int>& rows) {
        const CollectionList& list = window.collectionList();
        QStringList titles;
        for (const int row : rows) {
            // Column 1 holds the title, and rows are read in the order given, so callers pass them
            // in list order to match the printout.
            titles << list.model()->index(row, 1).data().toString();
        }
        return titles;
    }

    // The printed titles, top to bottom.
    QStringList printedTitles() {
        QStringList titles;
        for (const PdfWord& word : pdfWords(pdf, 1)) {
            // Only words whose left edge falls in the narrow band from 19 to 21 count, which is
            // just inside the title cells that start at 18, and only those below 16, where the
            // rows start; so only the title column is read.
            if (word.box.left() > 19 && word.box.left() < 21 && word.box.top() > 16) {
                titles << word.text;
            }
        }
        return titles;
    }

    const QString pdf = folder.filePath(u"liste.pdf"_s);
};

TEST_F(PrintWiringTest, DruckenOpensThePrintOptionsBesideItsLinkByEveryWay) {
    MainWindow& window = startShown();
    auto& link = child<QAbstractButton>(window, "printLink");
    // Example: a window at 100, 50 with the link at 10, 300 inside it places the dialog at 130,
    // 370.
    const QPoint expected = window.pos() + link.mapTo(&window, QPoint()) + QPoint(20, 20);
    const std::function<void()> ways[] = {
        [&] { link.click(); }, [&] { child<QAction>(window, "printListAction").trigger(); },
        [&] { QTest::keyClick(&window.collectionList(), Qt::Key_D, Qt::ControlModifier); }};
    for (const auto& open : ways) {
        bool shown = false;
        whenModalOpens<PrintOptionsDialog>([&](PrintOptionsDialog& dialog) {
            EXPECT_EQ(dialog.pos(), expected);
            shown = true;
            child<QAbstractButton>(dialog, "closeLink").click();
        });
        open();
        EXPECT_TRUE(shown);
    }
    // The print layout window takes the options' place only in the expert print mode.
    EXPECT_FALSE(child<QAction>(window, "expertPrintingAction").isChecked());
}

TEST_F(PrintWiringTest, PrintsTheWholeListWhileAtMostOneMediumIsSelected) {
    MainWindow& window = startShown();
    selectRows({1});
    printToPdf();
    print(window, u"Papier (Farbe)"_s, u"Querformat (intern)"_s);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfTitle(pdf), u"Zelluvo Movie List"_s);
    // One selected row still prints all three rows in list order.
    EXPECT_EQ(printedTitles(), titlesOfRows(window, {0, 1, 2}));
}

TEST_F(PrintWiringTest, PrintsOnlyTheSelectedMediaWhenTwoAreSelected) {
    MainWindow& window = startShown();
    // The rows are selected out of order, yet the printout follows list order, 0 then 2.
    selectRows({2, 0});
    printToPdf();
    print(window, u"Papier (Farbe)"_s, u"Querformat (intern)"_s);
    EXPECT_EQ(printedTitles(), titlesOfRows(window, {0, 2}));
}

TEST_F(PrintWiringTest, TheLendingProfileMarksLentMediaOnlyInColour) {
    MainWindow& window = startShown();
    const QStringList titles = titlesOfRows(window, {0, 1, 2});
    // The list positions double as printed row numbers, since the whole list prints in list order.
    const auto alien = static_cast<double>(titles.indexOf(u"Alien"_s));
    const auto other = static_cast<double>(titles.indexOf(u"Heat"_s));
    // Alien must be in the list; a position of -1 would sample y 115, above the first row.
    ASSERT_GE(alien, 0);
    struct Case {
        QString output;
        QString profile;
        QColor lent;
        QColor notLent;
    };
    for (const Case& run :
         {Case{u"Papier (Farbe)"_s, u"Verleih (intern)"_s, kLent, kTitleGreen},
          Case{u"Papier (S/W)"_s, u"Verleih (intern)"_s, Qt::white, Qt::white},
          Case{u"Papier (Farbe)"_s, u"Querformat (intern)"_s, kTitleGreen, kTitleGreen}}) {
        printToPdf();
        print(window, run.output, run.profile);
        // Ten pixels a millimetre; the title cells start at x 18 mm, the rows at y 16 mm.
        const QImage page = pdfPageImage(pdf, 1, 254);
        // Every case expects a landscape page.
        ASSERT_GT(page.width(), page.height());
        const auto at = [&page](double row) {
            // x 185 is 18.5 mm, inside the title cell, and row r is read at 16.5 + 5r mm, so row 2
            // is read at pixel y 265.
            return page.pixelColor(185, static_cast<int>((16.5 + 5 * row) * 10));
        };
        // In black and white both rows stay white, so the lending mark appears only in colour.
        EXPECT_TRUE(closeTo(at(alien), run.lent)) << run.output.toStdString();
        EXPECT_TRUE(closeTo(at(other), run.notLent)) << run.output.toStdString();
    }
}

TEST_F(PrintWiringTest, ACancelledPrinterSetupPrintsNothingAndClosesTheOptions) {
    MainWindow& window = startShown();
    // The printer setup is refused, so no preview, no file and no open dialog may follow.
    prompts.acceptPrinter(false);
    print(window, u"Papier (Farbe)"_s, u"Hochformat (intern)"_s);
    EXPECT_EQ(prompts.previewCount(), 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintWiringTest, VorschauPrintsOnThePrinterChosenBeforeWithoutAskingAgain) {
    MainWindow& window = startShown();
    printToPdf();
    print(window, u"Papier (Farbe)"_s, u"Querformat (intern)"_s);
    ASSERT_TRUE(QFile::remove(pdf));

    // Closed without printing, the preview leaves the options open; printed from there, the
    // list goes to the printer of the last setup and the options close.
    bool closedFirst = false;
    whenModalOpens<PrintOptionsDialog>([&](PrintOptionsDialog& dialog) {
        // Each preview answer is scripted just before its click: false closes the preview
        // unprinted, and true prints.
        prompts.answerPreview(false);
        child<QAbstractButton>(dialog, "previewLink").click();
        closedFirst = dialog.isVisible() && !QFile::exists(pdf);
        prompts.answerPreview(true);
        child<QAbstractButton>(dialog, "previewLink").click();
    });
    child<QAction>(window, "printListAction").trigger();
    EXPECT_TRUE(closedFirst);
    // Two previews were shown, and the second printed into liste.pdf, the file of the earlier
    // setup.
    EXPECT_EQ(prompts.previewCount(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(printedTitles(), titlesOfRows(window, {0, 1, 2}));
}

TEST_F(PrintWiringTest, ThePrinterNeverWritesIntoTheOpenCollection) {
    MainWindow& window = startShown();
    const QByteArray before = fileBytes(collectionPath);
    // The printer setup points at the collection file itself; the program's refusal is a message
    // that is scripted to be answered with Ok.
    printToPdf(collectionPath);
    prompts.answer(Answer::Ok);
    print(window, u"Papier (Farbe)"_s, u"Querformat (intern)"_s);
    EXPECT_EQ(prompts.lastText(),
              u"Die aktuelle Datenbank kann nicht überschrieben werden. "
              u"Bitte wählen Sie ein anderes Ausgabeziel."_s);
    // The collection file is unchanged, byte for byte.
    EXPECT_EQ(fileBytes(collectionPath), before);
    // The program goes on with its collection.
    EXPECT_EQ(window.collectionList().model()->rowCount(), 3);
    // A later print to a proper file still works after the refusal.
    printToPdf();
    print(window, u"Papier (Farbe)"_s, u"Querformat (intern)"_s);
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(PrintWiringTest, HtmlOutputWritesThePageAndClosesOnlyThen) {
    MainWindow& window = startShown();
    // Given without an extension; the check below expects the page written as liste.htm.
    const QString page = folder.filePath(u"liste"_s);
    bool ran = false;
    whenModalOpens<PrintOptionsDialog>([&](PrintOptionsDialog& dialog) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            if (button->text() == u"Html-Datei"_s) {
                button->click();
            }
        }
        // Choosing no file leaves the dialog open; only a chosen file writes the page and closes
        // the dialog.
        prompts.chooseFile(std::nullopt);
        child<QAbstractButton>(dialog, "printLink").click();
        EXPECT_TRUE(dialog.isVisible());
        prompts.chooseFile(page);
        child<QAbstractButton>(dialog, "printLink").click();
        EXPECT_FALSE(dialog.isVisible());
        ran = true;
    });
    child<QAction>(window, "printListAction").trigger();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(QFile::exists(page + u".htm"_s));
    // Both clicks asked for a file, the cancelled one included.
    EXPECT_EQ(prompts.fileRequests().size(), 2U);
}

}  // namespace
