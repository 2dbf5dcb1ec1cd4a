/*
 * Checks the print preview window that QtPrompts::previewPrint opens: it pages through a two-page
 * document, its print button returns true without opening a printer dialog or writing output, and
 * each enabled button is reached by Tab and named by its text. The fixture's printer writes PDF
 * into a temporary folder, so a missing file shows nothing was printed. preview() registers a
 * handler for the modal window, then calls previewPrint, which blocks until the window closes; the
 * handler runs the test's steps, which must close it. paints counts calls of the paint callback.
 */
#include "printpreviewwindow.h"
#include "qtprompts.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Two pages, each with its number.
void paintTwoPages(QPrinter& printer) {
    // newPage between the two drawings makes two pages from one painter.
    QPainter painter(&printer);
    painter.drawText(100, 100, u"Seite eins"_s);
    printer.newPage();
    painter.drawText(100, 100, u"Seite zwei"_s);
}

class PrintPreviewWindowTest : public ::testing::Test {
protected:
    PrintPreviewWindowTest() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Any real print would create this file, which the tests then look for.
        printer.setOutputFileName(pdf);
    }

    QPushButton& button(PrintPreviewWindow& preview, const char* name) {
        auto* found = preview.findChild<QPushButton*>(QString::fromLatin1(name));
        if (found == nullptr) {
            // Throws rather than returning null, so a missing button cannot be dereferenced.
            throw std::runtime_error(std::string("no button ") + name);
        }
        return *found;
    }
    QString pageNumber(PrintPreviewWindow& preview) {
        // Returns text such as "Seite 1 von 2".
        return preview.findChild<QLabel*>(u"pageNumber"_s)->text();
    }
    // Shows the preview through the prompts and runs `look` on it once it is in front.
    bool preview(std::function<void(PrintPreviewWindow&)> look) {
        bool looked = false;
        whenModalOpens<PrintPreviewWindow>([&](PrintPreviewWindow& window) {
            looked = true;
            look(window);
        });
        // The result tells whether the preview was left through its print button.
        const bool print = prompts.previewPrint(printer, [this](QPrinter& pages) {
            ++paints;
            paintTwoPages(pages);
        });
        // Fails when the preview never opened or the handler never ran.
        EXPECT_TRUE(looked);
        return print;
    }

    // folder is declared before pdf, which is built from its path.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"liste.pdf"_s);
    QPrinter printer{QPrinter::HighResolution};
    QtPrompts prompts;
    int paints = 0;
};

TEST_F(PrintPreviewWindowTest, ShowsThePagesOneByOne) {
    EXPECT_FALSE(preview([this](PrintPreviewWindow& window) {
        EXPECT_EQ(window.windowTitle(), u"Druckvorschau"_s);
        EXPECT_EQ(pageNumber(window), u"Seite 1 von 2"_s);
        // On the first page there is nothing to go back to.
        EXPECT_FALSE(button(window, "previousPageButton").isEnabled());
        // Space on a button clicks it, the same as a mouse click.
        QTest::keyClick(&button(window, "nextPageButton"), Qt::Key_Space);
        EXPECT_EQ(pageNumber(window), u"Seite 2 von 2"_s);
        EXPECT_FALSE(button(window, "nextPageButton").isEnabled());
        EXPECT_TRUE(button(window, "previousPageButton").isEnabled());
        // A screenshot is saved only when the variable names a folder.
        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty()) {
            window.grab().save(screenshots + u"/zelluvo-druckvorschau.png"_s);
        }
        // Escape closes the preview without printing, so preview returns false.
        QTest::keyClick(&window, Qt::Key_Escape);
    }));
    EXPECT_GE(paints, 1);
    // Looking writes nothing on the printer.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintPreviewWindowTest, DruckenAsksForNoOtherPrinterAndLeavesTheJobToTheCaller) {
    bool askedForPrinter = false;
    // No printer dialog is expected: the wait for one ends with the test.
    QObject waiting;
    // The handler rejects any printer dialog that opens, so the test cannot hang waiting on one.
    whenModalOpens<QPrintDialog>(
        [&askedForPrinter](QPrintDialog& dialog) {
            askedForPrinter = true;
            dialog.reject();
        },
        &waiting);
    // The print button closes the preview with true.
    EXPECT_TRUE(preview([this](PrintPreviewWindow& window) {
        QTest::keyClick(&button(window, "printButton"), Qt::Key_Space);
    }));
    EXPECT_FALSE(askedForPrinter);
    EXPECT_FALSE(QFile::exists(pdf));
    // Printing from there is the caller's job, on the very printer as it was set up.
    EXPECT_EQ(printer.outputFileName(), pdf);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);

    // The same printer can be previewed again, and the close button returns false.
    EXPECT_FALSE(preview([this](PrintPreviewWindow& window) {
        QTest::keyClick(&button(window, "closeButton"), Qt::Key_Space);
    }));
}

TEST_F(PrintPreviewWindowTest, EveryButtonIsReachedByTabAndNamedByItsText) {
    preview([this](PrintPreviewWindow& window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QStringList reached;
        // Twelve Tab presses leave room for the seven buttons and any other focusable widgets
        // between them.
        for (int step = 0; step < 12; ++step) {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            // Disabled buttons are skipped; on the first page the previous-page button is
            // disabled, which is why it is not in the expected list.
            if (focused != nullptr && focused->isEnabled()) {
                reached << QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const QString& text :
             {u"Drucken"_s, u"Nächste Seite"_s, u"Verkleinern"_s, u"Vergrößern"_s, u"Ganze Seite"_s,
              u"Seitenbreite"_s, u"Schließen"_s}) {
            EXPECT_TRUE(reached.contains(text)) << text.toStdString();
        }
        // reject closes the preview; this test does not check the result of preview.
        window.reject();
    });
}

}  // namespace
