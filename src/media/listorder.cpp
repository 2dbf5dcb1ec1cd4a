/*
 * Converts the collection list's order between the stored settings texts and a field with a
 * direction, and works out the order a header click gives. Both directions name a field by the
 * same key, compared ignoring case on reading.
 */
#include "listorder.h"

#include <algorithm>

namespace {

const QString kAscending = QStringLiteral("ASC");
const QString kDescending = QStringLiteral("DESC");

// The key "SORTBY" names a field by: its caption where caption and column differ only in case
// ("Titel"), else its column ("laufzeit" for "Spieldauer").
QString storedKeyOf(MediumField field) {
    const MediumFieldRow& row = rowOf(field);
    const QString caption = row.captionText();
    return caption.compare(row.column, Qt::CaseInsensitive) == 0 ? caption : QString(row.column);
}

}  // namespace

ListOrder listOrderFromSettings(const QString& sortBy, const QString& sortOrder,
                                std::span<const MediumField> shownFields) {
    const auto shown = std::find_if(shownFields.begin(), shownFields.end(), [&](MediumField f) {
        return storedKeyOf(f).compare(sortBy, Qt::CaseInsensitive) == 0;
    });
    // The search runs for any text, but an empty key, like a key of a field not shown, falls back
    // to title order alone.
    if (sortBy.isEmpty() || shown == shownFields.end()) {
        return {};
    }
    return {*shown, !(sortOrder.isEmpty() || sortOrder == kAscending)};
}

StoredListOrder storedListOrder(const ListOrder& order) {
    if (!order.field) {
        // Read back with the title shown, "titel" matches the Title field's key "Titel" ignoring
        // case, so it gives an ascending order by the Title field rather than an empty field.
        return {QStringLiteral("titel"), kAscending};
    }
    return {storedKeyOf(*order.field), order.descending ? kDescending : kAscending};
}

ListOrder orderAfterClickOn(const ListOrder& order, MediumField field) {
    // Example: ascending by Genre, a click on Genre gives descending by Genre; descending by
    // Genre, it gives ascending; a click on Price gives ascending by Price.
    const bool onTheOrdersField = !order.field || *order.field == field;
    return {field, onTheOrdersField && !order.descending};
}

MediumField markedField(const ListOrder& order) {
    return order.field.value_or(MediumField::Title);
}
