/*
 * Reads and writes the table wunschliste through one shared Table object. Each public function
 * reopens it with its own statement and closes it again, so no call depends on what the table held
 * before or leaves it open. Listing and numbering use an ordered select of all rows, while
 * changing and removing use a select of the single row with that number. Fields are reached by
 * column name on the current record.
 */
#include "wishlistentries.h"

#include "table.h"

#include <QVariant>
#include <array>
#include <utility>

namespace {

QStringList singleEntryStatement() {
    return {QStringLiteral("select *from wunschliste where nummer = ?")};
}

void writeValues(Table& wunschliste, const WishListValues& values) {
    wunschliste.field(QStringLiteral("titel")).setString(values.titel);
    wunschliste.field(QStringLiteral("releasedatum")).setString(values.releasedatum);
    wunschliste.field(QStringLiteral("preis")).setFloat(values.preis);
    wunschliste.field(QStringLiteral("internetlink")).setString(values.internetlink);
    wunschliste.field(QStringLiteral("kauflink")).setString(values.kauflink);
}

// Reads the current record in the member order of WishListValues, where kauflink comes before
// internetlink.
WishListEntry currentEntry(Table& wunschliste) {
    return {wunschliste.field(QStringLiteral("nummer")).asInteger(),
            {wunschliste.field(QStringLiteral("titel")).asString(),
             wunschliste.field(QStringLiteral("releasedatum")).asString(),
             wunschliste.field(QStringLiteral("preis")).asFloat(),
             wunschliste.field(QStringLiteral("kauflink")).asString(),
             wunschliste.field(QStringLiteral("internetlink")).asString()}};
}

// Opens the table on the entry of that number alone.
void openEntry(Table& wunschliste, int nummer) {
    // Closing first lets the statement and its parameters be replaced whatever the table was
    // showing.
    wunschliste.close();
    wunschliste.setSql(singleEntryStatement());
    wunschliste.setParameters({nummer});
    wunschliste.open();
}

void openOrdered(Table& wunschliste, const QString& orderColumn) {
    wunschliste.close();
    // The column is pasted into the statement text rather than bound, which is why callers are
    // held to the names wishListOrderColumn gives or "releasedatum".
    wunschliste.setSql({QStringLiteral("select *from wunschliste order by ") + orderColumn});
    wunschliste.setParameters({});
    wunschliste.open();
}

}  // namespace

std::optional<QString> wishListOrderColumn(const QString& caption) {
    // Captions map to column names; "Release" is the one caption whose column is named
    // differently. "nummer", "Kauflink" and "Link" find no match and give nothing.
    static const std::array<std::pair<const char*, const char*>, 3> kColumns{{
        {"Titel", "Titel"},
        {"Release", "releasedatum"},
        {"Preis", "Preis"},
    }};
    for (const auto& [shown, column] : kColumns) {
        if (caption == QLatin1String(shown)) {
            return QString::fromLatin1(column);
        }
    }
    return std::nullopt;
}

std::vector<WishListEntry> readWishList(Table& wunschliste, const QString& orderColumn) {
    openOrdered(wunschliste, orderColumn);
    std::vector<WishListEntry> entries;
    // Runs from the first record until eof, one entry per row in the select's order; an empty
    // table gives an empty vector.
    for (wunschliste.first(); !wunschliste.eof(); wunschliste.next()) {
        entries.push_back(currentEntry(wunschliste));
    }
    wunschliste.close();
    return entries;
}

WishListEntry addWishListEntry(Table& wunschliste, const WishListValues& values) {
    // Ordered by nummer, so the last record carries the highest number. E.g. numbers 1, 2 and 5
    // give 6 for the new entry; gaps are never reused.
    openOrdered(wunschliste, QStringLiteral("nummer"));
    int nummer = 1;
    if (wunschliste.recordCount() > 0) {
        wunschliste.last();
        nummer = wunschliste.field(QStringLiteral("nummer")).asInteger() + 1;
    }
    wunschliste.append();
    wunschliste.field(QStringLiteral("nummer")).setInteger(nummer);
    writeValues(wunschliste, values);
    wunschliste.post();
    wunschliste.close();
    return {nummer, values};
}

void changeWishListEntry(Table& wunschliste, int nummer, const WishListValues& values) {
    openEntry(wunschliste, nummer);
    // Being at eof right after opening means no row has that number.
    if (!wunschliste.eof()) {
        wunschliste.edit();
        writeValues(wunschliste, values);
        wunschliste.post();
    }
    wunschliste.close();
}

void removeWishListEntry(Table& wunschliste, int nummer) {
    openEntry(wunschliste, nummer);
    if (!wunschliste.eof()) {
        wunschliste.deleteRecord();
    }
    wunschliste.close();
}
