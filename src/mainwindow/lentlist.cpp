#include "lentlist.h"

#include "loans.h"

#include <algorithm>

void LentList::removeLastOfEach(QSet<QString> nummers) {
    // From the end: the first entry met of a medium is its last.
    std::vector<bool> removed(entries_.size(), false);
    for (size_t i = entries_.size(); i-- > 0 && !nummers.isEmpty();) {
        removed[i] = nummers.remove(entries_[i].nummer);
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

void LentList::removeAllOf(const QSet<QString>& nummers) {
    std::erase_if(entries_, [&](const Entry& entry) { return nummers.contains(entry.nummer); });
}

bool LentList::contains(const QString& nummer) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.nummer == nummer; });
}

void loadLentList(LentList& list, Database& database) {
    list.clear();
    for (LentMedium& medium : readLentMedia(database, std::nullopt)) {
        list.append({QString::number(medium.nummer), std::move(medium.borrower),
                     std::move(medium.date), std::move(medium.remark)});
    }
}
