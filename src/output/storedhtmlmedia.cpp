/*
 * Walks the given media in order and fills one reused HtmlMedium for the current stored one. The
 * constructor already steps onto the first, so current() is usable at once; after the last,
 * current() is null.
 */
#include "storedhtmlmedia.h"

using namespace Qt::StringLiterals;

namespace {

// The indices follow the order of the field names passed to MediaInOrder.
enum Column { kVisibleNumber, kTitel, kDarsteller, kGenre, kLaufzeit };

}  // namespace

StoredHtmlMedia::StoredHtmlMedia(Database& database, std::vector<int> nummers)
    : media_(database, {u"visiblenr"_s, u"titel"_s, u"darsteller"_s, u"genre"_s, u"laufzeit"_s},
             std::move(nummers)) {
    next();
}

void StoredHtmlMedia::next() {
    // Unstored media are skipped; when the list runs out, onMedium_ stays false.
    while ((onMedium_ = media_.next())) {
        if (!media_.isStored()) {
            continue;
        }
        medium_.visiblenr = media_.text(kVisibleNumber).toLongLong();
        medium_.titel = media_.text(kTitel);
        medium_.darsteller = media_.text(kDarsteller);
        medium_.genre = media_.text(kGenre);
        medium_.laufzeit = media_.text(kLaufzeit);
        return;
    }
}
