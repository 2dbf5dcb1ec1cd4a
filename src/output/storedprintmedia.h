#pragma once

#include "listprint.h"

#include <deque>
#include <vector>

class Database;

// The media of `nummers` as the printed list shows them, read from the store in that order a
// group at a time, so that neither a statement per medium nor the whole collection is held.
// A medium no longer stored is left out.
class StoredPrintMedia : public PrintedMedia {
public:
    StoredPrintMedia(Database& database, std::vector<int> nummers);

    std::optional<PrintedMedium> next() override;

private:
    void readGroup();

    Database& database_;
    std::vector<int> nummers_;
    size_t read_ = 0;
    std::deque<PrintedMedium> group_;
};
