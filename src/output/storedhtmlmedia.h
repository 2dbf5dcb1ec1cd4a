#pragma once

#include "htmlpage.h"
#include "mediainorder.h"

#include <vector>

class Database;

// The media of the collection list for the HTML page, read from the store in the list's order
// (`nummers`); a medium no longer stored is left out.
class StoredHtmlMedia : public HtmlMediaCursor {
public:
    StoredHtmlMedia(Database& database, std::vector<int> nummers);

    const HtmlMedium* current() const override { return onMedium_ ? &medium_ : nullptr; }
    void next() override;

private:
    MediaInOrder media_;
    HtmlMedium medium_;
    bool onMedium_ = false;
};
