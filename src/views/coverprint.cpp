#include "coverprint.h"

#include "chosenprinter.h"
#include "coverprintjob.h"
#include "covertargetdialog.h"
#include "prompts.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPrinter>
#include <QWidget>

namespace {

constexpr QPoint kDialogOffset{20, 20};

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
    const QImage picture = QImageReader(path).read();
    if (picture.isNull()) {
        prompts_.message(MessageKind::Error,
                         notPrintable(path, QStringLiteral(" ist kein lesbares Bild.")));
        return;
    }
    const int target = targetDialog_->chooseTarget(over.pos() + kDialogOffset);
    if (target == CoverTargetDialog::kNoTarget) {
        return;
    }
    if (!printer_.setUp(QPageLayout::Landscape) || !printer_.mayPrint()) {
        return;
    }
    QPrinter& printer = printer_.printer(QPageLayout::Landscape);
    const bool started = printCover(
        printer, [&printer](const QString& title) { printer.setDocName(title); }, picture,
        static_cast<CoverTarget>(target));
    if (!started) {
        prompts_.message(MessageKind::Error,
                         QStringLiteral("Der Drucker konnte den Druck des Covers nicht beginnen."));
    }
}
