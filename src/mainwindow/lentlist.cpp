#include "lentlist.h"

#include "collectiontables.h"

#include <algorithm>

void LentList::removeLast(const QString& nummer) {
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&](const Entry& entry) { return entry.nummer == nummer; });
    if (found != entries_.rend()) {
        entries_.erase(std::next(found).base());
    }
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
