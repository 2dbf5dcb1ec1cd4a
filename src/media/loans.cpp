/*
 * Lends and takes back media by writing the four lending columns of their haupt rows, a group at a
 * time under one batch transaction, and reads titles and lent media back. The update object is
 * built once with the column texts and written group by group. After a lend, the texts it actually
 * stored are returned instead of the ones given.
 */
#include "loans.h"

#include "mediabatch.h"
#include "query.h"
#include "records.h"

namespace {

// LentOrder::Nummer orders by the internal key, the same column the switch falls back to.
QString orderingColumn(LentOrder order) {
    switch (order) {
        case LentOrder::Title:
            return QStringLiteral("titel");
        case LentOrder::Borrower:
            return QStringLiteral("verliehen_an");
        case LentOrder::Date:
            return QStringLiteral("verliehen_datum");
        case LentOrder::Remark:
            return QStringLiteral("verliehen_kommentar");
        case LentOrder::Nummer:
            break;
    }
    return QStringLiteral("nummer");
}

}  // namespace

std::optional<Loan> lendMedia(Database& database, std::span<const int> nummers, const Loan& loan,
                              Progress& progress) {
    MediaTextsUpdate update(database, {{QStringLiteral("verliehen"), QStringLiteral("Ja")},
                                       {QStringLiteral("verliehen_an"), loan.borrower},
                                       {QStringLiteral("verliehen_datum"), loan.date},
                                       {QStringLiteral("verliehen_kommentar"), loan.remark}});
    // A cancel returns before the batch commits, so no lending column has changed.
    if (!changeMediaAtOnce(database, progress, QStringLiteral("Die Filme werden verliehen ..."),
                           nummers, [&](std::span<const int> group) { update.write(group); })) {
        return std::nullopt;
    }
    // Indices 1 to 3 follow the order of the columns given to the update above: index 0 is the
    // verliehen flag, then borrower, date and remark as stored.
    const QStringList& stored = update.stored();
    return Loan{stored.at(1), stored.at(2), stored.at(3)};
}

bool takeBackMedia(Database& database, std::span<const int> nummers, Progress& progress) {
    MediaTextsUpdate update(database, {{QStringLiteral("verliehen"), QStringLiteral("Nein")},
                                       {QStringLiteral("verliehen_an"), QString()},
                                       {QStringLiteral("verliehen_datum"), QString()},
                                       {QStringLiteral("verliehen_kommentar"), QString()}});
    return changeMediaAtOnce(database, progress,
                             QStringLiteral("Die Filme werden zurückgenommen ..."), nummers,
                             [&](std::span<const int> group) { update.write(group); });
}

MediumTitle readMediumTitle(Database& database, int nummer) {
    Query query(database, QStringLiteral("select titel, visiblenr from haupt where nummer = ?"),
                {nummer});
    if (!query.next()) {
        return {};
    }
    // The visible number is returned as the text the record holds, not converted to a number.
    return {query.text(0), query.text(1)};
}

std::vector<LentMedium> readLentMedia(Database& database, std::optional<LentOrder> order) {
    QString select = QStringLiteral(
        "select titel, verliehen_an, verliehen_datum, verliehen_kommentar, nummer from haupt "
        "where verliehen = 'Ja'");
    // Without an order no "order by" is added, so the rows come in whatever order the database
    // returns them.
    if (order) {
        select += QStringLiteral(" order by ") + orderingColumn(*order);
    }
    Query query(database, select);
    std::vector<LentMedium> media;
    while (query.next()) {
        // The positions follow the select list: nummer is last, at 4.
        media.push_back({query.text(0), query.text(1), query.text(2), query.text(3),
                         static_cast<int>(query.integer(4))});
    }
    return media;
}
