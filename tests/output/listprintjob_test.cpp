#include "listprintjob.h"
#include "database.h"
#include "pdfreading.h"
#include "scriptedprompts.h"
#include "testcollection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TestMedium film(int nummer, const QString& titel) {
    TestMedium medium;
    medium.nummer = nummer;
    medium.titel = titel;
    medium.visiblenr = nummer * 10;
    medium.laufzeit = u"90"_s;
    return medium;
}

class ListPrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        createCollection(collectionPath,
                         {film(1, u"Alien"_s), film(2, u"Brazil"_s), film(3, u"Casablanca"_s)});
        database.open(collectionPath);
    }

    // The printer setup as the user answers it: printing into the PDF file.
    void choosePdfPrinter() {
        prompts.setUpPrinter([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
    }

    QTemporaryDir folder;
    const QString collectionPath = folder.filePath(u"movies.mdb"_s);
    const QString pdf = folder.filePath(u"liste.pdf"_s);
    Database database;
    ScriptedPrompts prompts;
};

TEST_F(ListPrintJobTest, PrintsFromThePreviewInTheGivenOrder) {
    choosePdfPrinter();
    prompts.answerPreview(true);
    printCollectionList(database, {3, 1}, prompts, {ListOrientation::Portrait, true, false});
    EXPECT_EQ(prompts.previewCount(), 1);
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
}

TEST_F(ListPrintJobTest, PrintsLandscapeWhenAsked) {
    choosePdfPrinter();
    prompts.answerPreview(true);
    printCollectionList(database, {1, 2, 3}, prompts, {});
    const QImage page = pdfPageImage(pdf, 1, 20);
    EXPECT_GT(page.width(), page.height());
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(u"Laufzeit"_s));
}

TEST_F(ListPrintJobTest, CancelledSetupOrPreviewPrintsNothing) {
    prompts.acceptPrinter(false);
    printCollectionList(database, {1, 2, 3}, prompts, {});
    EXPECT_EQ(prompts.previewCount(), 0);

    choosePdfPrinter();
    prompts.answerPreview(false);
    printCollectionList(database, {1, 2, 3}, prompts, {});
    EXPECT_EQ(prompts.previewCount(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
