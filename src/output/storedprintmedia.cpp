#include "storedprintmedia.h"

#include "query.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t kGroupSize = 500;

enum Column { kNummer, kVisibleNumber, kTitel, kDarsteller, kGenre, kLaufzeit, kVerliehen };

}  // namespace

StoredPrintMedia::StoredPrintMedia(Database& database, std::vector<int> nummers)
    : database_(database), nummers_(std::move(nummers)) {}

std::optional<PrintedMedium> StoredPrintMedia::next() {
    while (group_.empty() && read_ < nummers_.size()) {
        readGroup();
    }
    if (group_.empty()) {
        return std::nullopt;
    }
    PrintedMedium medium = std::move(group_.front());
    group_.pop_front();
    return medium;
}

void StoredPrintMedia::readGroup() {
    const size_t end = std::min(nummers_.size(), read_ + kGroupSize);
    Query query = queryByNummers(
        database_,
        selectColumns(u"haupt"_s, {u"nummer"_s, u"visiblenr"_s, u"titel"_s, u"darsteller"_s,
                                   u"genre"_s, u"laufzeit"_s, u"verliehen"_s}),
        std::span(nummers_).subspan(read_, end - read_));
    QHash<int, PrintedMedium> byNummer;
    while (query.next()) {
        byNummer.insert(
            static_cast<int>(query.integer(kNummer)),
            {query.text(kVisibleNumber), query.text(kTitel), query.text(kDarsteller),
             query.text(kGenre), query.text(kLaufzeit), query.text(kVerliehen) == u"Ja"_s});
    }
    for (size_t i = read_; i < end; ++i) {
        const auto found = byNummer.constFind(nummers_[i]);
        if (found != byNummer.constEnd()) {
            group_.push_back(*found);
        }
    }
    read_ = end;
}
