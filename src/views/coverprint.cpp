#include "coverprint.h"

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

CoverPrint::CoverPrint(Prompts& prompts, QWidget* dialogParent)
    : QObject(dialogParent),
      prompts_(prompts),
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!prompts_.setupPrinter(printer)) {
        return;
    }
    // As the list, the cover goes to the printer from its preview.
    bool started = true;
    prompts_.previewPrint(printer, [&](QPrinter& pages) {
        started = printCover(
            pages, [&pages](const QString& title) { pages.setDocName(title); }, picture,
            static_cast<CoverTarget>(target));
    });
    if (!started) {
        prompts_.message(MessageKind::Error,
                         QStringLiteral("Der Drucker konnte den Druck des Covers nicht beginnen."));
    }
}
