/*
 * Reads the given media in order and returns one PrintedMedium for each stored one, skipping media
 * no longer stored, and nothing after the last. Nothing is read before the first next().
 */
#include "storedprintmedia.h"

using namespace Qt::StringLiterals;

namespace {

// The indices follow the order of the field names passed to MediaInOrder.
enum Column { kVisibleNumber, kTitel, kDarsteller, kGenre, kLaufzeit, kVerliehen };

}  // namespace

StoredPrintMedia::StoredPrintMedia(Database& database, std::vector<int> nummers)
    : media_(
          database,
          {u"visiblenr"_s, u"titel"_s, u"darsteller"_s, u"genre"_s, u"laufzeit"_s, u"verliehen"_s},
          std::move(nummers)) {}

std::optional<PrintedMedium> StoredPrintMedia::next() {
    while (media_.next()) {
        if (media_.isStored()) {
            // Lent only when the stored text is exactly "Ja".
            return PrintedMedium{media_.text(kVisibleNumber), media_.text(kTitel),
                                 media_.text(kDarsteller),    media_.text(kGenre),
                                 media_.text(kLaufzeit),      media_.text(kVerliehen) == u"Ja"_s};
        }
    }
    return std::nullopt;
}
