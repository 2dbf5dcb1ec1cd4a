/*
 * Tests the job that prints chosen media of the open collection, either directly or from a
 * preview, using scripted prompts and a progress that records what it is told. Each test scripts
 * the user's answers: the printer setup, the preview and any message box. It then calls print or
 * preview with media numbers and options, reads the PDF the printer wrote back through the poppler
 * tools, and checks what the job reported to the progress. Before every test the fixture adds
 * three films, and the scripted printer setup writes into a PDF file so that pages, text and
 * orientation can be checked.
 */
#include "listprintjob.h"
#include "chosenprinter.h"
#include "database.h"
#include "pdfreading.h"
#include "recordingprogress.h"
#include "scriptedprompts.h"
#include "testcollection.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kPrinting = u"Die Liste wird gedruckt ..."_s;
const QString kPreviewing = u"Die Druckvorschau wird erstellt ..."_s;
const QString kNotStarted = u"Der Drucker konnte den Druck der Liste nicht beginnen."_s;

// Builds a film whose other values follow from its number, so no two films are alike: film(3, ...)
// passes 30 and the fixed text "90".
MediumValues film(int nummer, const QString& titel) {
    return listedMedium(nummer, titel, nummer * 10, u"90"_s);
}

class ListPrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Numbers 1 to 3 carry titles in alphabetical order, so the printed order shows whether
        // the job keeps the order it was asked for rather than the collection's order.
        collection.addMedia({film(1, u"Alien"_s), film(2, u"Brazil"_s), film(3, u"Casablanca"_s)});
    }

    // The printer setup as the user answers it: printing into a file.
    void choosePrintFile(const QString& file) {
        // Stands in for what the user picks in the printer dialog; PdfFormat with an output file
        // makes the printer write a PDF that the tests can read back.
        prompts.setUpPrinter([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
        });
    }
    void choosePdfPrinter() { choosePrintFile(pdf); }

    // Members are initialised in declaration order. folder and database refer into collection, and
    // chosenPrinter and job take members declared above them, so collection must stay first and
    // job last.
    TestCollection collection;
    const QTemporaryDir& folder = collection.folder;
    const QString collectionPath = collection.path();
    const QString pdf = folder.filePath(u"liste.pdf"_s);
    Database& database = collection.database;
    ScriptedPrompts prompts;
    RecordingProgress progress;
    // The lambda reads the database path each time it runs, so it follows the database after a
    // test reopens it on another file.
    ChosenPrinter chosenPrinter{prompts, [this] { return database.path(); }};
    CollectionListPrint job{database, chosenPrinter, prompts, progress};
};

TEST_F(ListPrintJobTest, PrintsRightAfterThePrinterSetupInTheGivenOrder) {
    // No preview is scripted: one would fail the test.
    choosePdfPrinter();
    job.print({3, 1}, {ListOrientation::Portrait, true, false});
    EXPECT_EQ(prompts.previewCount(), 0);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfTitle(pdf), u"Zelluvo Movie List"_s);
    const QString text = pdfPageText(pdf, 1);
    const qsizetype casablanca = text.indexOf(u"Casablanca"_s);
    const qsizetype alien = text.indexOf(u"Alien"_s);
    EXPECT_GE(casablanca, 0);
    EXPECT_GT(alien, casablanca);
    EXPECT_FALSE(text.contains(u"Brazil"_s));
    EXPECT_FALSE(text.contains(u"Laufzeit"_s)) << "portrait has no running time";
    // Printed as the job asked, whatever the printer was set to.
    const QImage page = pdfPageImage(pdf, 1, 20);
    EXPECT_LT(page.width(), page.height());
    // The user may cancel while the pages are made.
    EXPECT_EQ(progress.texts, std::vector<QString>{kPrinting});
    // The total is the number of media asked for, two here.
    EXPECT_EQ(progress.totals, std::vector<qint64>{2});
    EXPECT_EQ(progress.cancellings, std::vector<Cancelling>{Cancelling::Offered});
    EXPECT_EQ(progress.ended, 1);
}

TEST_F(ListPrintJobTest, PrintsLandscapeWhenAsked) {
    choosePdfPrinter();
    job.print({1, 2, 3}, {});
    const QImage page = pdfPageImage(pdf, 1, 20);
    EXPECT_GT(page.width(), page.height());
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(u"Laufzeit"_s));
}

TEST_F(ListPrintJobTest, CancelledSetupOrClosedPreviewPrintsNothing) {
    // The printer setup is refused, so print goes no further: no preview and no output.
    prompts.acceptPrinter(false);
    job.print({1, 2, 3}, {});
    EXPECT_EQ(prompts.previewCount(), 0);

    prompts.answerPreview(false);
    // A preview closed without printing makes preview return false and leaves no PDF behind.
    EXPECT_FALSE(job.preview({1, 2, 3}, {}));
    EXPECT_EQ(prompts.previewCount(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    // Neither the refused setup nor the closed preview starts a progress.
    EXPECT_EQ(progress.begun, 0);
}

TEST_F(ListPrintJobTest, ThePreviewPrintsOnThePrinterChosenBeforeWithoutAskingAgain) {
    choosePdfPrinter();
    // This first print fixes the chosen printer; the file is then removed, so its return below
    // proves that the preview printed again.
    job.print({1}, {});
    ASSERT_TRUE(QFile::remove(pdf));

    // Only the preview is scripted: another printer setup would fail the test.
    const QString previewPdf = folder.filePath(u"vorschau.pdf"_s);
    QString previewedOn;
    // The scripted preview receives the chosen printer, paints the pages into its own PDF and
    // returns true, which stands for printing from the preview.
    prompts.lookAtPreview([&](QPrinter& chosen, const ScriptedPrompts::PagePainter& paint) {
        previewedOn = chosen.outputFileName();
        QPrinter pages(QPrinter::HighResolution);
        pages.setOutputFormat(QPrinter::PdfFormat);
        pages.setOutputFileName(previewPdf);
        paint(pages);
        return true;
    });
    EXPECT_TRUE(job.preview({3, 2}, {ListOrientation::Portrait, true, false}));

    EXPECT_EQ(previewedOn, pdf);
    // Both files must show the same page, so the preview and the print share one layout.
    for (const QString& file : {previewPdf, pdf}) {
        ASSERT_EQ(pdfPageCount(file), 1) << file.toStdString();
        const QString text = pdfPageText(file, 1);
        EXPECT_GT(text.indexOf(u"Brazil"_s), text.indexOf(u"Casablanca"_s));
        EXPECT_FALSE(text.contains(u"Alien"_s));
        const QImage page = pdfPageImage(file, 1, 20);
        EXPECT_LT(page.width(), page.height());
    }
    // Making the preview's pages cannot be cancelled; printing them can.
    EXPECT_EQ(progress.texts, (std::vector<QString>{kPrinting, kPreviewing, kPrinting}));
    EXPECT_EQ(progress.cancellings,
              (std::vector<Cancelling>{Cancelling::Offered, Cancelling::NotOffered,
                                       Cancelling::Offered}));
}

TEST_F(ListPrintJobTest, CancellingHalfWayLeavesNoPrintedFile) {
    std::vector<MediumValues> many;
    std::vector<int> nummers;
    for (int nummer = 1; nummer <= 40; ++nummer) {
        many.push_back(film(nummer, u"Film %1"_s.arg(nummer)));
        nummers.push_back(nummer);
    }
    const QString bigCollection = folder.filePath(u"gross.mdb"_s);
    // Forty films fill two pages, which gives a cancel enough steps to land before the end.
    createCollection(bigCollection, many);
    // The job reads through database, so the fixture's database is switched to the larger
    // collection.
    database.close();
    database.open(bigCollection);

    // The user cancels once the first rows are printed.
    progress.cancelAfterSteps = 1;
    choosePdfPrinter();
    job.print(nummers, {});
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_LT(progress.steps.back(), 40) << "the job goes on after the cancel";
    EXPECT_EQ(progress.ended, 1);
    // Nothing says the list was printed: no file with part of it, and no message.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(prompts.messages().empty());

    // The same job without cancelling prints all forty.
    progress.cancelAfterSteps = 0;
    choosePdfPrinter();
    job.print(nummers, {});
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST_F(ListPrintJobTest, AnOutputFileThatCannotBeWrittenIsReported) {
    const QString pages = folder.filePath(u"ausgabe"_s);
    ASSERT_TRUE(QDir().mkpath(pages));
    // A 1 MiB tmpfs that can later be made read-only; where mounting fails, the test is skipped
    // and gives the reason.
    TmpfsMount mount(pages, 1024 * 1024);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }
    const QString file = pages + u"/liste.pdf"_s;
    // The old bytes let the test prove that the file was left untouched.
    writeFileBytes(file, "alt");
    ASSERT_TRUE(mount.makeReadOnly());

    choosePrintFile(file);
    // Acknowledges the error message the job is expected to show.
    prompts.answer(Answer::Ok);
    job.print({1, 2, 3}, {});
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), kNotStarted);
    EXPECT_EQ(fileBytes(file), QByteArray("alt"));
}

TEST_F(ListPrintJobTest, TheOpenCollectionIsNeverThePrintFile) {
    const QString link = folder.filePath(u"verweis.mdb"_s);
    // A symbolic link to the collection, so the refusal must see through the link and not only
    // compare path texts.
    ASSERT_TRUE(QFile::link(collectionPath, link));
    const QByteArray before = fileBytes(collectionPath);
    const QString refused =
        u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte "
        u"wählen Sie ein anderes Ausgabeziel."_s;
    for (const QString& target : {collectionPath, link}) {
        choosePrintFile(target);
        prompts.answer(Answer::Ok);
        job.print({1, 2, 3}, {});
        EXPECT_EQ(prompts.lastText(), refused) << target.toStdString();
        // From the preview too: the printer still names the collection.
        prompts.answerPreview(true);
        prompts.answer(Answer::Ok);
        EXPECT_TRUE(job.preview({1, 2, 3}, {}));
        EXPECT_EQ(prompts.lastText(), refused) << target.toStdString();
    }
    // Two refusals for each of the two targets.
    EXPECT_EQ(prompts.messages().size(), 4U);
    EXPECT_EQ(progress.begun, 0);
    EXPECT_EQ(fileBytes(collectionPath), before);
}

}  // namespace
