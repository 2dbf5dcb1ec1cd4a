/*
 * Drives CoverPrint end to end: a cover path goes in, a CoverTargetDialog asks which box to print
 * for, ChosenPrinter sets up the printer through ScriptedPrompts, and the result is checked in a
 * PDF rendered back to an image. A 5 ms timer started in SetUp hands the dialog, whenever it is
 * the active modal widget, to answerDialog_, which each test replaces before calling print; by
 * default it closes the dialog. Messages and printer setups are scripted on prompts_ beforehand,
 * because unscripted printer setups and previews fail the test. Pixel checks turn millimetres on a
 * margin-free A4 page into pixels and compare them against the cover colour.
 */
#include "coverprint.h"
#include "chosenprinter.h"
#include "covertargetdialog.h"
#include "pdfreading.h"
#include "scriptedprompts.h"
#include "testpictures.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// At 72 dpi one pixel is one point, so pixelsOf(10) = lround(10 * 72 / 25.4) = lround(28.35) = 28.
constexpr int kDpi = 72;
// isCover accepts up to 6 off on each channel, to allow for JPEG compression and for rendering the
// PDF back to pixels.
const QColor kCoverColour(30, 120, 200);

// A printer as the user would set it up to write a PDF file, on paper without margins so that
// millimetres count from the paper's edge.
std::function<void(QPrinter&)> pdfPrinter(const QString& path) {
    // The path is captured by value, so the returned function stays valid after pdfPrinter
    // returns.
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Full-page mode with zero margins puts the origin at the paper's edge, which the
        // millimetre checks rely on.
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF());
    };
}

int pixelsOf(double mm) {
    // Rounds to the nearest pixel, e.g. 130 mm gives lround(368.5) = 369.
    return static_cast<int>(std::lround(mm * kDpi / 25.4));
}

bool isCover(const QColor& colour) {
    return std::abs(colour.red() - kCoverColour.red()) <= 6 &&
           std::abs(colour.green() - kCoverColour.green()) <= 6 &&
           std::abs(colour.blue() - kCoverColour.blue()) <= 6;
}

class CoverPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // A position away from the origin lets the test tell the dialog's offset of 20, 20 from
        // over_ apart from a dialog placed at a fixed spot.
        over_.move(300, 200);
        // The target dialog, whenever it opens, gets the test's answer and closes.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            // print only returns once the dialog closes, so this timer fires inside the dialog's
            // own event loop and finds it as the active modal widget.
            auto* dialog = qobject_cast<CoverTargetDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                // Each tick that finds the dialog counts once more, so answerDialog_ must close
                // it; a dialog left open would be counted again on the next tick.
                ++dialogs_;
                dialogAt_ = dialog->pos();
                answerDialog_(*dialog);
            }
        });
        poll_.start(5);
    }

    // Each call overwrites the same cover.jpg with a plain 300 x 420 picture in the given colour.
    QString coverFile(const QColor& colour = kCoverColour) {
        const QString path = folder_.filePath(u"cover.jpg"_s);
        EXPECT_TRUE(writePlainJpeg(path, {300, 420}, colour));
        return path;
    }
    QString pdf() const { return folder_.filePath(u"cover.pdf"_s); }

    // target is the radio button's index in the order findChildren returns them; -1 chooses
    // nothing and presses the close link instead.
    static void choose(CoverTargetDialog& dialog, int target) {
        if (target >= 0) {
            dialog.findChildren<QRadioButton*>().at(target)->click();
        }
        auto* link =
            dialog.findChild<QAbstractButton*>(target >= 0 ? u"printLink"_s : u"closeLink"_s);
        // Space on the focused link button presses it as a keyboard user would.
        QTest::keyClick(link, Qt::Key_Space);
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    QWidget over_;
    // Declared after folder_ so that folder_ exists when this path is built; printer_ and print_
    // below also depend on the order of the members above them.
    const QString collection_ = folder_.filePath(u"movies.mdb"_s);
    // ChosenPrinter asks this function for the open collection's path, which it must never accept
    // as the print file.
    ChosenPrinter printer_{prompts_, [this] { return collection_; }};
    CoverPrint print_{prompts_, printer_, &over_};
    QTimer poll_;
    // By default the dialog is closed, so tests that expect no printing need no script of their
    // own.
    std::function<void(CoverTargetDialog&)> answerDialog_ = [](CoverTargetDialog& dialog) {
        choose(dialog, -1);
    };
    int dialogs_ = 0;
    QPoint dialogAt_;
};

TEST_F(CoverPrintTest, EmptyPathDoesNothing) {
    // An empty path is left before any dialog or message appears.
    print_.print(QString(), over_);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_TRUE(prompts_.messages().empty());
}

TEST_F(CoverPrintTest, MissingOrUnreadableFileIsReportedAndNothingPrints) {
    const QString missing = folder_.filePath(u"weg.jpg"_s);
    const QString broken = folder_.filePath(u"kaputt.jpg"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but its bytes do not form a readable picture, so the second error message is
    // expected instead of the first.
    file.write("\xFF\xD8\xFF\xE0 kein Bild");
    file.close();
    // One Ok for each of the two error messages that follow.
    prompts_.answer(Answer::Ok);
    prompts_.answer(Answer::Ok);

    print_.print(missing, over_);
    print_.print(broken, over_);

    ASSERT_EQ(prompts_.messages().size(), 2u);
    EXPECT_EQ(prompts_.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts_.messages()[0].text,
              u"Die Datei "_s + missing +
                  u" konnte nicht gefunden werden. Aus diesem Grund kann das Cover nicht "
                  u"gedruckt werden."_s);
    EXPECT_EQ(prompts_.messages()[1].kind, MessageKind::Error);
    EXPECT_EQ(prompts_.messages()[1].text,
              u"Die Datei "_s + broken +
                  u" ist kein lesbares Bild. Aus diesem Grund kann das Cover nicht gedruckt "
                  u"werden."_s);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(CoverPrintTest, ClosingTheTargetDialogOrThePrinterSetupPrintsNothing) {
    const QString cover = coverFile();
    // "Schließen" asks for no printer: an unscripted printer setup would fail the test.
    print_.print(cover, over_);
    EXPECT_EQ(dialogs_, 1);
    // The dialog opens 20 pixels right of and below the window passed to print.
    EXPECT_EQ(dialogAt_, over_.pos() + QPoint(20, 20));

    answerDialog_ = [](CoverTargetDialog& dialog) { choose(dialog, 1); };
    // The second print gets as far as the printer setup, which is then cancelled: no PDF and no
    // message follow.
    prompts_.acceptPrinter(false);
    print_.print(cover, over_);
    EXPECT_EQ(dialogs_, 2);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(prompts_.messages().empty());
}

TEST_F(CoverPrintTest, TheOpenCollectionIsNeverThePrintFile) {
    // The content is kept so that the file can be compared afterwards and shown to be untouched.
    const QByteArray content("SQLite format 3");
    QFile collection(collection_);
    ASSERT_TRUE(collection.open(QIODevice::WriteOnly));
    collection.write(content);
    collection.close();
    answerDialog_ = [](CoverTargetDialog& dialog) { choose(dialog, 0); };
    // The printer setup names the collection itself as the output file; the refusal comes as a
    // message, answered by the Ok scripted next.
    prompts_.setUpPrinter(pdfPrinter(collection_));
    prompts_.answer(Answer::Ok);
    print_.print(coverFile(), over_);
    EXPECT_EQ(prompts_.lastText(),
              u"Die aktuelle Datenbank kann nicht überschrieben werden. "
              u"Bitte wählen Sie ein anderes Ausgabeziel."_s);
    ASSERT_TRUE(collection.open(QIODevice::ReadOnly));
    EXPECT_EQ(collection.readAll(), content);
}

TEST_F(CoverPrintTest, TheTargetDialogOffersTheThreeBoxesTheDvdFirst) {
    answerDialog_ = [](CoverTargetDialog& dialog) {
        QStringList targets;
        for (const QRadioButton* target : dialog.findChildren<QRadioButton*>()) {
            targets << target->text();
        }
        EXPECT_EQ(targets, (QStringList{u"Cover: DVD (Amaray-Box)"_s, u"Cover: CD (Front)"_s,
                                        u"Cover: CD (Back)"_s}));
        // The DVD box, first in the list, is checked from the start, so pressing print right away
        // prints it.
        EXPECT_TRUE(dialog.findChildren<QRadioButton*>().at(0)->isChecked());
        EXPECT_EQ(dialog.windowTitle(), u"Druckoptionen"_s);
        // Screenshots are written only when this variable names a folder.
        const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty()) {
            dialog.grab().save(screenshots + u"/zelluvo-covertargetdialog.png"_s);
        }
        // Escape closes as "Schließen" does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    print_.print(coverFile(), over_);
    EXPECT_EQ(dialogs_, 1);
}

TEST_F(CoverPrintTest, TheKeyboardChoosesTheTargetAndPrints) {
    answerDialog_ = [](CoverTargetDialog& dialog) {
        // The focus is the dialog's once it is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, dialog.findChildren<QRadioButton*>().at(0));
        // Down moves the check from the DVD box to the CD front.
        QTest::keyClick(focused, Qt::Key_Down);
        EXPECT_TRUE(dialog.findChildren<QRadioButton*>().at(1)->isChecked());
        // Tab then moves the focus to the print link, which Space presses.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dialog.findChild<QAbstractButton*>(u"printLink"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };
    prompts_.setUpPrinter(pdfPrinter(pdf()));
    print_.print(coverFile(), over_);
    ASSERT_EQ(pdfPageCount(pdf()), 1);
    // The CD front: 10 to 132 mm wide, so the page is white at 140 mm.
    const QImage page = pdfPageImage(pdf(), 1, kDpi);
    // 130 mm lies inside the CD front's 10 to 132 mm, so it shows the cover.
    EXPECT_TRUE(isCover(page.pixelColor(pixelsOf(130), pixelsOf(100))));
    EXPECT_EQ(page.pixelColor(pixelsOf(140), pixelsOf(100)), QColor(Qt::white));
}

TEST_F(CoverPrintTest, APhonePhotoIsPrintedUpright) {
    // Stored lying on its side, left red and right blue, marked to be turned a quarter
    // clockwise: upright, red is on top.
    const QString photo = folder_.filePath(u"handy.jpg"_s);
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(withExifOrientation(
        jpegInQuarters({1420, 1000}, {Qt::red, Qt::blue, Qt::red, Qt::blue}), 6));
    file.close();
    answerDialog_ = [](CoverTargetDialog& dialog) { choose(dialog, 0); };
    prompts_.setUpPrinter(pdfPrinter(pdf()));

    print_.print(photo, over_);

    ASSERT_EQ(pdfPageCount(pdf()), 1);
    // The DVD box from 10 to 283 mm across and 10 to 194 mm down.
    const QImage page = pdfPageImage(pdf(), 1, kDpi);
    // Points 5 mm inside each corner of the DVD box: red along the top and blue along the bottom
    // show that the turn was applied.
    EXPECT_TRUE(nearColour(page.pixelColor(pixelsOf(15), pixelsOf(15)), Qt::red));
    EXPECT_TRUE(nearColour(page.pixelColor(pixelsOf(278), pixelsOf(15)), Qt::red));
    EXPECT_TRUE(nearColour(page.pixelColor(pixelsOf(15), pixelsOf(189)), Qt::blue));
    EXPECT_TRUE(nearColour(page.pixelColor(pixelsOf(278), pixelsOf(189)), Qt::blue));
}

TEST_F(CoverPrintTest, AScanTooLargeToDecodeWholeIsPrinted) {
    const QString scan = folder_.filePath(u"scan.jpg"_s);
    // The scan's four quarters differ so that the checks below show the picture kept its layout
    // and was not lost in decoding.
    ASSERT_TRUE(writeJpegInQuarters(scan, {9000, 12000},
                                    {kCoverColour, Qt::white, Qt::white, kCoverColour}));
    answerDialog_ = [](CoverTargetDialog& dialog) { choose(dialog, 0); };
    prompts_.setUpPrinter(pdfPrinter(pdf()));

    print_.print(scan, over_);

    // On failure the last message text is printed, showing why the scan was refused.
    EXPECT_TRUE(prompts_.messages().empty()) << prompts_.lastText().toStdString();
    ASSERT_EQ(pdfPageCount(pdf()), 1);
    const QImage page = pdfPageImage(pdf(), 1, kDpi);
    EXPECT_TRUE(isCover(page.pixelColor(pixelsOf(15), pixelsOf(15))));
    EXPECT_TRUE(nearColour(page.pixelColor(pixelsOf(278), pixelsOf(15)), Qt::white));
    EXPECT_TRUE(isCover(page.pixelColor(pixelsOf(278), pixelsOf(189))));
}

// target is the radio button's index; millimetres spans the printed box on the page, its corners
// given as points so that right() and bottom() are the box's far edges.
struct PrintCase {
    int target;
    QRect millimetres;
};

void PrintTo(const PrintCase& c, std::ostream* out) {
    *out << "target " << c.target;
}

class CoverPrintTargetTest : public CoverPrintTest,
                             public ::testing::WithParamInterface<PrintCase> {};

TEST_P(CoverPrintTargetTest, PrintsTheChosenBoxsCover) {
    const PrintCase& c = GetParam();
    answerDialog_ = [&c](CoverTargetDialog& dialog) { choose(dialog, c.target); };
    // Printed right after the printer setup: an unscripted preview would fail the test.
    prompts_.setUpPrinter(pdfPrinter(pdf()));
    print_.print(coverFile(), over_);
    // The PDF is written straight after the printer setup, with no preview shown.
    EXPECT_EQ(prompts_.previewCount(), 0);

    ASSERT_EQ(pdfPageCount(pdf()), 1);
    EXPECT_EQ(pdfTitle(pdf()), u"Zelluvo CoverPrint"_s);
    const QImage page = pdfPageImage(pdf(), 1, kDpi);
    // The page is printed in landscape.
    EXPECT_GT(page.width(), page.height());
    const QRect& mm = c.millimetres;
    // Two points 2 mm inside opposite corners must show the cover, and two points 3 mm beyond the
    // right and bottom edges must stay white, so the box's size is pinned on both sides.
    EXPECT_TRUE(isCover(page.pixelColor(pixelsOf(mm.left() + 2), pixelsOf(mm.top() + 2))));
    EXPECT_TRUE(isCover(page.pixelColor(pixelsOf(mm.right() - 2), pixelsOf(mm.bottom() - 2))));
    EXPECT_EQ(page.pixelColor(pixelsOf(mm.right() + 3), pixelsOf(mm.top() + 5)), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(pixelsOf(mm.left() + 5), pixelsOf(mm.bottom() + 3)),
              QColor(Qt::white));
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        page.save(u"%1/zelluvo-coverprint-%2.png"_s.arg(screenshots).arg(c.target));
    }
}

// All boxes start at 10, 10 mm: the DVD box spans 273 x 184 mm, the CD front 122 x 121 mm and the
// CD back 151 x 118 mm.
INSTANTIATE_TEST_SUITE_P(Targets, CoverPrintTargetTest,
                         ::testing::Values(PrintCase{0, QRect(QPoint(10, 10), QPoint(283, 194))},
                                           PrintCase{1, QRect(QPoint(10, 10), QPoint(132, 131))},
                                           PrintCase{2, QRect(QPoint(10, 10), QPoint(161, 128))}));

}  // namespace
