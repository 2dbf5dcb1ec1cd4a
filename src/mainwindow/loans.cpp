#include "loans.h"

#include "collectiontables.h"
#include "records.h"

#include <array>
#include <utility>

namespace {

// The text as the column keeps it.
QString cutToColumn(const Field& field, const QString& text) {
    return field.size() > 0 ? text.left(field.size()) : text;
}

// Runs `change` on the medium's row in edit mode and posts it.
template <typename Change>
void editMedium(Table& haupt, int nummer, Change change) {
    const StatementHandover handover(haupt, singleMediumStatement(QStringLiteral("haupt"), nummer));
    haupt.open();
    if (!haupt.eof()) {
        haupt.edit();
        change();
        haupt.post();
    }
    haupt.close();
}

}  // namespace

Loan lendMedium(Table& haupt, int nummer, const Loan& loan) {
    Loan stored;
    editMedium(haupt, nummer, [&] {
        const Field borrower = haupt.field(QStringLiteral("verliehen_an"));
        const Field date = haupt.field(QStringLiteral("verliehen_datum"));
        const Field remark = haupt.field(QStringLiteral("verliehen_kommentar"));
        stored = {cutToColumn(borrower, loan.borrower), cutToColumn(date, loan.date),
                  cutToColumn(remark, loan.remark)};
        haupt.field(QStringLiteral("verliehen")).setString(QStringLiteral("Ja"));
        borrower.setString(stored.borrower);
        date.setString(stored.date);
        remark.setString(stored.remark);
    });
    return stored;
}

void takeBackMedium(Table& haupt, int nummer) {
    editMedium(haupt, nummer, [&] {
        haupt.field(QStringLiteral("verliehen")).setString(QStringLiteral("Nein"));
        for (const char* column : {"verliehen_an", "verliehen_datum", "verliehen_kommentar"}) {
            haupt.field(QString::fromLatin1(column)).setString(QString());
        }
    });
}

MediumTitle readMediumTitle(Table& haupt, int nummer) {
    const StatementHandover handover(haupt, singleMediumStatement(QStringLiteral("haupt"), nummer));
    haupt.open();
    MediumTitle title;
    if (!haupt.eof()) {
        title = {haupt.field(QStringLiteral("titel")).asString(),
                 haupt.field(QStringLiteral("visiblenr")).asString()};
    }
    haupt.close();
    return title;
}

std::optional<QString> overviewOrderColumn(const QString& caption) {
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
