#pragma once

#include "mediumfield.h"

#include <QString>
#include <optional>
#include <span>

// The order of the collection list: by one field, ascending or descending, and then by title
// in the same direction; or by title alone, as before the user has chosen an order.
struct ListOrder {
    // None: by title alone.
    std::optional<MediumField> field;
    bool descending = false;

    bool operator==(const ListOrder&) const = default;
};

// The order that the stored "SORTBY" and "SORTORDER" give a list showing `shownFields`.
// "SORTBY" names the column of a shown field, ignoring case; anything else, and nothing, gives
// the order by title alone. Any "SORTORDER" but "ASC" or nothing is descending.
ListOrder listOrderFromSettings(const QString& sortBy, const QString& sortOrder,
                                std::span<const MediumField> shownFields);

// The texts stored as "SORTBY" and "SORTORDER" for an order.
struct StoredListOrder {
    QString sortBy;
    QString sortOrder;

    bool operator==(const StoredListOrder&) const = default;
};
StoredListOrder storedListOrder(const ListOrder& order);

// The order after a click on the header of `field`'s column: a click on the field the list is
// ascending by, or any click while it is in title order alone, sorts descending by the field;
// any other click ascending.
ListOrder orderAfterClickOn(const ListOrder& order, MediumField field);

// The field whose column carries the sort mark.
MediumField markedField(const ListOrder& order);
