/*
 * Prints the collection list of stored media on the chosen printer, directly or from a print
 * preview. print first runs the printer setup. preview renders the same list into the preview's
 * pages and prints for real only when the user asks for it there. Both go through printListOn,
 * which wraps the stored media in CountedMedia so that the progress advances as rows are read.
 * printOnChosenPrinter offers cancelling and then tells the user about any failure or about a
 * cancelled job the printer could not drop.
 */
#include "listprintjob.h"

#include "chosenprinter.h"
#include "progress.h"
#include "prompts.h"
#include "storedprintmedia.h"

#include <QFile>
#include <QPrinter>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The progress is told after this many rows, not after each, as each telling lets the
// window events run.
constexpr qint64 kProgressStep = 16;

// Tells the progress how many media were printed so far.
class CountedMedia : public PrintedMedia {
public:
    CountedMedia(PrintedMedia& media, ProgressRun& run) : media_(media), run_(run) {}

    std::optional<PrintedMedium> next() override {
        // With the read-ahead in printMediaList, the 17th call finds 16 rows printed and reports
        // 16; then 32, and so on. A remainder below the step is not reported.
        if (passed_ > 0 && passed_ % kProgressStep == 0) {
            run_.advance(passed_);
        }
        ++passed_;
        return media_.next();
    }

private:
    PrintedMedia& media_;
    ProgressRun& run_;
    qint64 passed_ = 0;
};

QPageLayout::Orientation orientationOf(const ListPrintOptions& options) {
    return options.orientation == ListOrientation::Landscape ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait;
}

bool printListOn(QPrinter& printer, Database& database, const std::vector<int>& nummers,
                 const ListPrintOptions& options, ProgressRun& run,
                 const PrintCancelling& cancelling) {
    StoredPrintMedia media(database, nummers);
    CountedMedia counted(media, run);
    return printMediaList(
        printer, [&printer](const QString& title) { printer.setDocName(title); }, counted, options,
        cancelling);
}

}  // namespace

CollectionListPrint::CollectionListPrint(Database& database, ChosenPrinter& printer,
                                         Prompts& prompts, Progress& progress)
    : database_(database), printer_(printer), prompts_(prompts), progress_(progress) {}

void CollectionListPrint::print(const std::vector<int>& nummers, const ListPrintOptions& options) {
    // If the setup is cancelled, nothing is printed.
    if (printer_.setUp(orientationOf(options))) {
        printOnChosenPrinter(nummers, options);
    }
}

bool CollectionListPrint::preview(const std::vector<int>& nummers,
                                  const ListPrintOptions& options) {
    // An engine error must not pass through the preview's own code: it is kept and thrown again
    // once the preview is gone.
    std::exception_ptr failure;
    const bool print =
        prompts_.previewPrint(printer_.printer(orientationOf(options)), [&](QPrinter& pages) {
            try {
                // The preview's pages are only looked at: there is nothing to cancel.
                ProgressRun run(progress_, u"Die Druckvorschau wird erstellt ..."_s,
                                static_cast<qint64>(nummers.size()));
                // The result is not looked at here: a device that cannot begin simply shows no
                // pages.
                printListOn(pages, database_, nummers, options, run, {});
            } catch (...) {
                failure = std::current_exception();
            }
        });
    if (failure) {
        // Thrown only after previewPrint has returned, and before anything is printed.
        std::rethrow_exception(failure);
    }
    if (print) {
        printOnChosenPrinter(nummers, options);
    }
    return print;
}

void CollectionListPrint::printOnChosenPrinter(const std::vector<int>& nummers,
                                               const ListPrintOptions& options) {
    // A printer that may not print is left without any message.
    if (!printer_.mayPrint()) {
        return;
    }
    QPrinter& printer = printer_.printer(orientationOf(options));
    bool cancelled = false;
    bool dropped = false;
    bool started = false;
    {
        // The block ends the run before any message below is shown.
        ProgressRun run(progress_, u"Die Liste wird gedruckt ..."_s,
                        static_cast<qint64>(nummers.size()), Cancelling::Offered);
        started = printListOn(
            printer, database_, nummers, options, run,
            {[&] { return cancelled = run.cancelled(); }, [&] { dropped = printer.abort(); }});
    }
    // false only when the printer could not begin the document.
    if (!started) {
        prompts_.message(MessageKind::Error,
                         u"Der Drucker konnte den Druck der Liste nicht beginnen."_s);
    } else if (cancelled && !dropped) {
        reportCancelled(printer);
    }
}

void CollectionListPrint::reportCancelled(QPrinter& printer) {
    const QString file = printer.outputFileName();
    // When printing to a file, the partly written file is removed and no message is shown.
    if (!file.isEmpty()) {
        QFile::remove(file);
        return;
    }
    prompts_.message(MessageKind::Information,
                     u"Der Druck wurde abgebrochen. Die bis dahin erstellten Seiten hat der "
                     u"Drucker bereits erhalten."_s);
}
