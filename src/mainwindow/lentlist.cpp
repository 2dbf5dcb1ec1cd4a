/*
 * Keeps the lent media in memory, matching the int nummers callers pass against the entries by
 * turning them into decimal text. removeLastOfEach drops only a medium's latest entry, removeAllOf
 * every entry, and loadLentList rebuilds the list from the records of lent media.
 */
#include "lentlist.h"

#include "loans.h"

#include <QSet>
#include <algorithm>

namespace {

// The entries know their medium by its nummer as decimal text.
QSet<QString> keysOf(std::span<const int> nummers) {
    QSet<QString> keys;
    for (const int nummer : nummers) {
        keys.insert(QString::number(nummer));
    }
    return keys;
}

}  // namespace

void LentList::removeLastOfEach(std::span<const int> nummers) {
    QSet<QString> keys = keysOf(nummers);
    // From the end: the first entry met of a medium is its last.
    std::vector<bool> removed(entries_.size(), false);
    // QSet::remove reports true once per key, so each medium loses at most one entry, and the loop
    // stops once every key is met. With entries for 5, 7, 5 and nummers {5}, only the third goes.
    for (size_t i = entries_.size(); i-- > 0 && !keys.isEmpty();) {
        removed[i] = keys.remove(entries_[i].nummer);
    }
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!removed[i]) {
            kept.push_back(std::move(entries_[i]));
        }
    }
    entries_ = std::move(kept);
}

void LentList::removeAllOf(std::span<const int> nummers) {
    const QSet<QString> keys = keysOf(nummers);
    std::erase_if(entries_, [&](const Entry& entry) { return keys.contains(entry.nummer); });
}

bool LentList::contains(const QString& nummer) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.nummer == nummer; });
}

void loadLentList(LentList& list, Database& database) {
    // Cleared first, so loading again does not double the entries.
    list.clear();
    for (LentMedium& medium : readLentMedia(database, std::nullopt)) {
        list.append({QString::number(medium.nummer), std::move(medium.borrower),
                     std::move(medium.date), std::move(medium.remark)});
    }
}
