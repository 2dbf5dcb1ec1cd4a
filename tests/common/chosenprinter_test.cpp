/*
 * Tests ChosenPrinter with scripted prompts. One test checks that a printer setup is kept for
 * later jobs and that a cancelled setup changes nothing. The other checks that printing into the
 * open collection's file is refused whether it is reached by its path, a symbolic link or a hard
 * link. The fixture gives each test a temporary folder with a collection file and lets a test
 * change which collection counts as open.
 */
#include "chosenprinter.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kRefused =
    u"Die aktuelle Datenbank kann nicht überschrieben werden. Bitte wählen "
    u"Sie ein anderes Ausgabeziel."_s;

class ChosenPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(collection);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Gives the collection file content, so it exists on disk before links to it are made.
        file.write("SQLite format 3");
    }

    // The printer setup answered with printing into `file`.
    void choosePrintFile(const QString& file) {
        prompts.setUpPrinter([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
        });
    }

    QTemporaryDir folder;
    const QString collection = folder.filePath(u"movies.mdb"_s);
    QString openCollection = collection;
    ScriptedPrompts prompts;
    // The lambda reads openCollection at each call, so changing the member later changes what
    // ChosenPrinter takes as the open collection.
    ChosenPrinter chosenPrinter{prompts, [this] { return openCollection; }};
};

TEST_F(ChosenPrinterTest, KeepsTheLastSetUpForLaterJobsAndPreviews) {
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    const QString first = folder.filePath(u"erste.pdf"_s);
    prompts.setUpPrinter([&offered, &first](QPrinter& chosen) {
        offered = chosen.pageLayout().orientation();
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(first);
    });
    EXPECT_TRUE(chosenPrinter.setUp(QPageLayout::Landscape));
    // The setup shows the job's orientation.
    EXPECT_EQ(offered, QPageLayout::Landscape);

    // A cancelled setup keeps the last choice, and a later job turns the page as it needs.
    prompts.acceptPrinter(false);
    EXPECT_FALSE(chosenPrinter.setUp(QPageLayout::Landscape));
    // Portrait is asked for here, so the printer from the first setup must come back turned from
    // landscape to portrait.
    QPrinter& later = chosenPrinter.printer(QPageLayout::Portrait);
    EXPECT_EQ(later.outputFileName(), first);
    EXPECT_EQ(later.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(chosenPrinter.mayPrint());
}

TEST_F(ChosenPrinterTest, RefusesToPrintIntoTheOpenCollectionUnderAnyName) {
    const QString link = folder.filePath(u"verweis.mdb"_s);
    ASSERT_TRUE(QFile::link(collection, link));
    const QString hardLink = folder.filePath(u"zweiter-name.mdb"_s);
    // A hard link gives the same file a second name whose path shares nothing with the
    // collection's; link returns 0 on success.
    ASSERT_TRUE(::link(QFile::encodeName(collection).constData(),
                       QFile::encodeName(hardLink).constData()) == 0);
    for (const QString& target : {collection, link, hardLink}) {
        choosePrintFile(target);
        ASSERT_TRUE(chosenPrinter.setUp(QPageLayout::Landscape));
        // Queues the Ok answer for the refusal message that mayPrint shows.
        prompts.answer(Answer::Ok);
        EXPECT_FALSE(chosenPrinter.mayPrint()) << target.toStdString();
        ASSERT_FALSE(prompts.messages().empty());
        EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
        EXPECT_EQ(prompts.lastText(), kRefused);
    }
    // One refusal message for each of the three names, and no other message.
    EXPECT_EQ(prompts.messages().size(), 3U);

    // Any other file is fine, and so is the collection's file once another collection is open.
    choosePrintFile(folder.filePath(u"liste.pdf"_s));
    ASSERT_TRUE(chosenPrinter.setUp(QPageLayout::Landscape));
    EXPECT_TRUE(chosenPrinter.mayPrint());
    choosePrintFile(collection);
    ASSERT_TRUE(chosenPrinter.setUp(QPageLayout::Landscape));
    // Changed after setUp, so the check must look at the open collection when mayPrint itself
    // runs.
    openCollection = folder.filePath(u"andere.mdb"_s);
    EXPECT_TRUE(chosenPrinter.mayPrint());
    // The allowed files showed no message, so the count is still three.
    EXPECT_EQ(prompts.messages().size(), 3U);
}

}  // namespace
