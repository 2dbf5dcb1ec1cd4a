#pragma once

#include "listprint.h"
#include "mediainorder.h"

#include <vector>

class Database;

// The media of `nummers` as the printed list shows them, read from the store in that order; a
// medium no longer stored is left out.
class StoredPrintMedia : public PrintedMedia {
public:
    StoredPrintMedia(Database& database, std::vector<int> nummers);

    std::optional<PrintedMedium> next() override;

private:
    MediaInOrder media_;
};
