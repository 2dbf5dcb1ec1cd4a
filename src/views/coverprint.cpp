/*
 * Prints a cover file in steps, any of which can end the print. The path is checked, the picture
 * is read no larger than printedSize allows, the kind of box is asked for, the landscape printer
 * is set up, and printCover gets the picture and the chosen target. The target dialog is made once
 * in the constructor, so one dialog serves every print.
 */
#include "coverprint.h"

#include "chosenprinter.h"
#include "coverimage.h"
#include "coverprintjob.h"
#include "covertargetdialog.h"
#include "prompts.h"

#include <QFileInfo>
#include <QPrinter>
#include <QWidget>

namespace {

constexpr QPoint kDialogOffset{20, 20};

// The picture is stretched into the box's rectangle, so neither of its sides needs more pixels
// than the largest box's side at 300 dots per inch.
QSize printedSize(const QSize& whole) {
    // 300 dots per inch over 25.4 millimetres per inch gives about 11.8 dots per millimetre, and
    // the box's sides are multiplied by that figure.
    constexpr double kDotsPerMillimetre = 300 / 25.4;
    const CoverRectangle largest = coverRectangle(CoverTarget::DvdAmaray);
    const QSize enough(int((largest.right - largest.left) * kDotsPerMillimetre),
                       int((largest.bottom - largest.top) * kDotsPerMillimetre));
    // Each side is bounded on its own, and a smaller picture is never enlarged.
    return whole.boundedTo(enough);
}

QString notPrintable(const QString& path, const QString& reason) {
    return QStringLiteral("Die Datei ") + path + reason +
           QStringLiteral(" Aus diesem Grund kann das Cover nicht gedruckt werden.");
}

}  // namespace

CoverPrint::CoverPrint(Prompts& prompts, ChosenPrinter& printer, QWidget* dialogParent)
    : QObject(dialogParent),
      prompts_(prompts),
      printer_(printer),
      targetDialog_(new CoverTargetDialog(dialogParent)) {}

void CoverPrint::print(const QString& path, const QWidget& over) {
    if (path.isEmpty()) {
        return;
    }
    if (!QFileInfo(path).isFile()) {
        prompts_.message(MessageKind::Error,
                         notPrintable(path, QStringLiteral(" konnte nicht gefunden werden.")));
        return;
    }
    // A file that is no picture would print an empty frame; the user hears of it before choosing
    // anything.
    const CoverImage cover = readCover(path, printedSize);
    if (!cover.ok()) {
        prompts_.message(MessageKind::Error,
                         notPrintable(path, QStringLiteral(" ist kein lesbares Bild.")));
        return;
    }
    const int target = targetDialog_->chooseTarget(over.pos() + kDialogOffset);
    if (target == CoverTargetDialog::kNoTarget) {
        return;
    }
    // If either step fails, the print ends without a message.
    if (!printer_.setUp(QPageLayout::Landscape) || !printer_.mayPrint()) {
        return;
    }
    QPrinter& printer = printer_.printer(QPageLayout::Landscape);
    // printCover passes the callback a title, which becomes the printer's document name.
    const bool started = printCover(
        printer, [&printer](const QString& title) { printer.setDocName(title); }, cover.picture,
        static_cast<CoverTarget>(target));
    if (!started) {
        prompts_.message(MessageKind::Error,
                         QStringLiteral("Der Drucker konnte den Druck des Covers nicht beginnen."));
    }
}
