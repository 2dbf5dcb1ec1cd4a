#pragma once

#include "listprint.h"

#include <vector>

class Database;
class Prompts;

// Prints the media of `nummers` in that order: the printer setup, then the preview, from which
// the user prints. Cancelling either prints nothing. Engine errors reach the caller.
void printCollectionList(Database& database, const std::vector<int>& nummers, Prompts& prompts,
                         const ListPrintOptions& options);
