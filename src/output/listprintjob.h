#pragma once

#include "listprint.h"

#include <vector>

class ChosenPrinter;
class Database;
class Progress;
class Prompts;
class QPrinter;

// Prints the collection list on the chosen printer, the media of `nummers` in that order, with
// progress that the user may cancel. Engine errors reach the caller.
class CollectionListPrint {
public:
    CollectionListPrint(Database& database, ChosenPrinter& printer, Prompts& prompts,
                        Progress& progress);

    // The printer setup, then the print; cancelling the setup prints nothing.
    void print(const std::vector<int>& nummers, const ListPrintOptions& options);
    // The print preview on the chosen printer. True when the user printed from it, which
    // prints on that printer without asking for one again.
    bool preview(const std::vector<int>& nummers, const ListPrintOptions& options);

private:
    void printOnChosenPrinter(const std::vector<int>& nummers, const ListPrintOptions& options);
    // After a cancelled job that the printer could not drop: a file with some of the pages is
    // removed; a printer has them already, and the user is told so.
    void reportCancelled(QPrinter& printer);

    Database& database_;
    ChosenPrinter& printer_;
    Prompts& prompts_;
    Progress& progress_;
};
