#include "lentlist.h"

#include "collectiontables.h"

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

void loadLentList(LentList& list, Table& haupt) {
    list.clear();
    const StatementHandover handover(haupt,
                                     {QStringLiteral("select *from haupt where verliehen = 'Ja'")});
    haupt.open();
    for (haupt.first(); !haupt.eof(); haupt.next()) {
        list.append({haupt.field(QStringLiteral("nummer")).asString(),
                     haupt.field(QStringLiteral("verliehen_an")).asString(),
                     haupt.field(QStringLiteral("verliehen_datum")).asString(),
                     haupt.field(QStringLiteral("verliehen_kommentar")).asString()});
    }
    haupt.close();
}
