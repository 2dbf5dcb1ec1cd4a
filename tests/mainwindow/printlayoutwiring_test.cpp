/*
 * Checks the expert print mode. While that option is checked, Drucken opens the print layout
 * window in place of the print options, at the options' position. That window prints the
 * collection into a PDF with the chosen layout, and its preview does the same; the PDF is read
 * back for its text. Printer setup and preview are answered by the fixture's scripted prompts.
 * Each modal window is driven by a handler registered before the command that opens it.
 */
#include "mainmenu.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "pdfreading.h"
#include "printlayoutwindow.h"
#include "printoptionsdialog.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>

namespace {

class PrintLayoutWiringTest : public MainWindowFixture {};

TEST_F(PrintLayoutWiringTest, ExpertPrintModeOpensThePrintLayoutWindowInsteadOfTheOptions) {
    MainWindow& window = startShown();
    auto& expert = child<QAction>(window, "expertPrintingAction");
    auto& print = child<QAction>(window, "printListAction");
    EXPECT_TRUE(expert.isEnabled());
    EXPECT_TRUE(expert.isCheckable());
    EXPECT_FALSE(expert.isChecked());

    QStringList opened;
    // A handler is registered anew before each print; it records the dialog's object name and
    // rejects the dialog, which closes it without printing.
    const auto closeWhatOpens = [&opened] {
        whenModalOpens<QDialog>([&opened](QDialog& dialog) {
            opened << dialog.objectName();
            dialog.reject();
        });
    };
    closeWhatOpens();
    print.trigger();
    // Expert mode is on for the second print only.
    expert.trigger();
    closeWhatOpens();
    print.trigger();
    // The layout window takes the options' place on screen as well.
    EXPECT_EQ(window.printLayoutWindow().pos(), window.printOptionsDialog().pos());
    // Turning the mode off again must bring the print options back for the third print.
    expert.trigger();
    closeWhatOpens();
    print.trigger();
    // The layout window is matched by its fixed object name, and the options dialog by whatever
    // name it carries.
    EXPECT_EQ(opened,
              (QStringList{window.printOptionsDialog().objectName(), u"printLayoutWindow"_qs,
                           window.printOptionsDialog().objectName()}));
}

TEST_F(PrintLayoutWiringTest, ThePrintLayoutWindowPrintsTheCollectionWithItsLayout) {
    MainWindow& window = startShown();
    child<QAction>(window, "expertPrintingAction").trigger();
    const QString pdf = folder.filePath(QStringLiteral("liste.pdf"));
    // Printed right after the printer setup: a preview nobody scripted would fail the test.
    prompts.setUpPrinter([&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    whenModalOpens<PrintLayoutWindow>([](PrintLayoutWindow& layout) {
        auto* fields = layout.findChild<QTableWidget*>(QStringLiteral("fieldTable"));
        // Row 4 of the field table is chosen and caption 1 is picked; the checks below then expect
        // Spieldauer on the page and no Laufzeit.
        fields->setCurrentCell(4, 0);
        layout.findChild<QComboBox*>(QStringLiteral("captionPicker"))->setCurrentIndex(1);
        // A space press on the focused link clicks it, as a keyboard user would.
        QTest::keyClick(layout.findChild<QAbstractButton*>(QStringLiteral("printLink")),
                        Qt::Key_Space);
    });
    child<QAction>(window, "printListAction").trigger();

    ASSERT_EQ(pdfPageCount(pdf), 1);
    const QString text = pdfPageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Spieldauer")));
    EXPECT_FALSE(text.contains(QStringLiteral("Laufzeit")));
    // The collection's three media.
    EXPECT_TRUE(text.contains(QStringLiteral("Alien")));

    // "Vorschau" prints the same layout on the same printer, asking for no other.
    ASSERT_TRUE(QFile::remove(pdf));
    prompts.answerPreview(true);
    whenModalOpens<PrintLayoutWindow>([](PrintLayoutWindow& layout) {
        QTest::keyClick(layout.findChild<QAbstractButton*>(QStringLiteral("previewLink")),
                        Qt::Key_Space);
    });
    child<QAction>(window, "printListAction").trigger();
    EXPECT_EQ(prompts.previewCount(), 1);
    // The file was removed before, so this text can only come from the file the preview printed.
    EXPECT_TRUE(pdfPageText(pdf, 1).contains(QStringLiteral("Spieldauer")));
    // No modal window is left open once the preview has printed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
