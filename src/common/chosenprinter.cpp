/*
 * Keeps one high-resolution printer for the session, which setUp configures and later jobs reuse,
 * turned to the requested orientation on every request.
 */
#include "chosenprinter.h"

#include "prompts.h"
#include "samefile.h"

#include <QPrinter>

ChosenPrinter::ChosenPrinter(Prompts& prompts, std::function<QString()> collectionPath)
    : prompts_(prompts),
      collectionPath_(std::move(collectionPath)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

ChosenPrinter::~ChosenPrinter() = default;

QPrinter& ChosenPrinter::printer(QPageLayout::Orientation orientation) {
    printer_->setPageOrientation(orientation);
    return *printer_;
}

bool ChosenPrinter::setUp(QPageLayout::Orientation orientation) {
    return prompts_.setupPrinter(printer(orientation));
}

// An empty output file name means printing to a device rather than a file, and that is always
// allowed.
bool ChosenPrinter::mayPrint() {
    const QString file = printer_->outputFileName();
    return file.isEmpty() || !refuseCollectionAsTarget(file, collectionPath_(), prompts_);
}
