#include "storedhtmlmedia.h"

using namespace Qt::StringLiterals;

namespace {

enum Column { kNummer, kVisibleNumber, kTitel, kDarsteller, kGenre, kLaufzeit };

QString pageStatement(QStringList listStatement) {
    const QString columns = selectColumns(u"haupt"_s, {u"nummer"_s, u"visiblenr"_s, u"titel"_s,
                                                       u"darsteller"_s, u"genre"_s, u"laufzeit"_s});
    if (listStatement.isEmpty()) {
        return columns;
    }
    listStatement[0] = columns;
    return listStatement.join(u'\n');
}

}  // namespace

StoredHtmlMedia::StoredHtmlMedia(Database& database, const QStringList& listStatement,
                                 std::optional<QSet<int>> shownMedia)
    : rows_(database, pageStatement(listStatement)), shownMedia_(std::move(shownMedia)) {
    next();
}

void StoredHtmlMedia::next() {
    while ((onMedium_ = rows_.next())) {
        if (shownMedia_ && !shownMedia_->contains(static_cast<int>(rows_.integer(kNummer)))) {
            continue;
        }
        medium_.visiblenr = rows_.integer(kVisibleNumber);
        medium_.titel = rows_.text(kTitel);
        medium_.darsteller = rows_.text(kDarsteller);
        medium_.genre = rows_.text(kGenre);
        medium_.laufzeit = rows_.text(kLaufzeit);
        return;
    }
}
