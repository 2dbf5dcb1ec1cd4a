#include "listprintjob.h"

#include "prompts.h"
#include "storedprintmedia.h"

#include <QPrinter>
#include <exception>

void printCollectionList(Database& database, const std::vector<int>& nummers, Prompts& prompts,
                         const ListPrintOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(options.orientation == ListOrientation::Landscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    if (!prompts.setupPrinter(printer)) {
        return;
    }
    // The preview asks for the pages again whenever it changes, and once more to print them.
    // An engine error must not pass through the preview's own code: it is kept and thrown
    // again once the preview is gone.
    std::exception_ptr failure;
    prompts.previewPrint(printer, [&](QPrinter& pages) {
        try {
            StoredPrintMedia media(database, nummers);
            printMediaList(
                pages, [&pages](const QString& title) { pages.setDocName(title); }, media, options);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure) {
        std::rethrow_exception(failure);
    }
}
