/*
 * Writes and reads the lending columns of `haupt`. lendMedia and takeBackMedia set the same four
 * columns for all given media through one MediaTextsUpdate, which changeMediaAtOnce drives group
 * by group under a progress message. readMediumTitle and readLentMedia put a statement into a
 * table, read it and close it. overviewOrderColumn maps the overview's captions to the columns
 * readLentMedia sorts by.
 */
#include "loans.h"

#include "collectiontables.h"
#include "mediabatch.h"
#include "records.h"

#include <array>
#include <utility>

std::optional<Loan> lendMedia(Database& database, std::span<const int> nummers, const Loan& loan,
                              Progress& progress) {
    // The order of these four pairs fixes the indices of stored(): 0 is verliehen, 1 to 3 the
    // borrower, date and remark.
    MediaTextsUpdate update(database, {{QStringLiteral("verliehen"), QStringLiteral("Ja")},
                                       {QStringLiteral("verliehen_an"), loan.borrower},
                                       {QStringLiteral("verliehen_datum"), loan.date},
                                       {QStringLiteral("verliehen_kommentar"), loan.remark}});
    if (!changeMediaAtOnce(database, progress, QStringLiteral("Die Filme werden verliehen ..."),
                           nummers, [&](std::span<const int> group) { update.write(group); })) {
        // A false from changeMediaAtOnce, as on cancelling, yields no loan.
        return std::nullopt;
    }
    const QStringList& stored = update.stored();
    // The loan comes back as stored, not as typed, so callers show what the record holds.
    return Loan{stored.at(1), stored.at(2), stored.at(3)};
}

bool takeBackMedia(Database& database, std::span<const int> nummers, Progress& progress) {
    // Empty texts clear the three columns, the same for a medium that was not lent.
    MediaTextsUpdate update(database, {{QStringLiteral("verliehen"), QStringLiteral("Nein")},
                                       {QStringLiteral("verliehen_an"), QString()},
                                       {QStringLiteral("verliehen_datum"), QString()},
                                       {QStringLiteral("verliehen_kommentar"), QString()}});
    return changeMediaAtOnce(database, progress,
                             QStringLiteral("Die Filme werden zurückgenommen ..."), nummers,
                             [&](std::span<const int> group) { update.write(group); });
}

MediumTitle readMediumTitle(Table& haupt, int nummer) {
    const StatementHandover handover(haupt, singleMediumStatement(QStringLiteral("haupt"), nummer));
    haupt.open();
    MediumTitle title;
    // eof right after opening means no record has that nummer, and the title stays empty.
    if (!haupt.eof()) {
        title = {haupt.field(QStringLiteral("titel")).asString(),
                 haupt.field(QStringLiteral("visiblenr")).asString()};
    }
    haupt.close();
    return title;
}

std::optional<QString> overviewOrderColumn(const QString& caption) {
    // Only exact, case-sensitive captions match: "Datum" gives verliehen_datum, while "Titel" and
    // "Nummer" pass through as they are.
    static const std::array<std::pair<const char*, const char*>, 5> kColumns{{
        {"Titel", "Titel"},
        {"An", "verliehen_an"},
        {"Datum", "verliehen_datum"},
        {"Anmerkungen", "verliehen_kommentar"},
        {"Nummer", "Nummer"},
    }};
    for (const auto& [shown, column] : kColumns) {
        if (caption == QLatin1String(shown)) {
            return QString::fromLatin1(column);
        }
    }
    return std::nullopt;
}

std::vector<LentMedium> readLentMedia(Table& overview, Table& haupt, const QString& orderColumn) {
    std::vector<LentMedium> media;
    // `haupt` stays closed while the overview reads, and opens again if it was open.
    const StatementHandover closed(haupt, haupt.sql());
    overview.close();
    // The column name goes into the statement text as it stands.
    overview.setSql(
        {QStringLiteral("select *from haupt where verliehen = 'Ja' order by ") + orderColumn});
    overview.open();
    for (overview.first(); !overview.eof(); overview.next()) {
        media.push_back({overview.field(QStringLiteral("titel")).asString(),
                         overview.field(QStringLiteral("verliehen_an")).asString(),
                         overview.field(QStringLiteral("verliehen_datum")).asString(),
                         overview.field(QStringLiteral("verliehen_kommentar")).asString(),
                         overview.field(QStringLiteral("nummer")).asInteger()});
    }
    overview.close();
    return media;
}
