#pragma once

#include "htmlpage.h"
#include "query.h"

#include <QSet>
#include <QStringList>
#include <optional>

class Database;

// The media of the collection list for the HTML page, read from the store: the whole collection
// in the order of the list's statement of "haupt" (its first line is replaced, its ordering
// lines kept), narrowed to `shownMedia` (their nummer) when the list shows only some.
class StoredHtmlMedia : public HtmlMediaCursor {
public:
    StoredHtmlMedia(Database& database, const QStringList& listStatement,
                    std::optional<QSet<int>> shownMedia = std::nullopt);

    const HtmlMedium* current() const override { return onMedium_ ? &medium_ : nullptr; }
    void next() override;

private:
    Query rows_;
    std::optional<QSet<int>> shownMedia_;
    HtmlMedium medium_;
    bool onMedium_ = false;
};
