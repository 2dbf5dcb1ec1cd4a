#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class Prompts;
class QPrinter;

// The printer the program prints on: the system's default printer until the user chooses
// another in a printer setup, then that one for every later job and preview of the session, so
// that printing from a preview asks for nothing more.
class ChosenPrinter {
public:
    // `collectionPath` names the collection open at the time, which is never printed into.
    ChosenPrinter(Prompts& prompts, std::function<QString()> collectionPath);
    ~ChosenPrinter();
    ChosenPrinter(const ChosenPrinter&) = delete;
    ChosenPrinter& operator=(const ChosenPrinter&) = delete;

    // The printer as last set up, turned to `orientation`.
    QPrinter& printer(QPageLayout::Orientation orientation);
    // Shows the printer setup for a job in `orientation`; false when the user cancels it.
    bool setUp(QPageLayout::Orientation orientation);
    // False, after telling the user, when the printer is set to print into a file that is the
    // open collection under any name.
    bool mayPrint();

private:
    Prompts& prompts_;
    std::function<QString()> collectionPath_;
    std::unique_ptr<QPrinter> printer_;
};
