/*
 * Tests the list order. A ListOrder holds an optional field and a descending flag; without a
 * field, the list is ordered by title alone. listOrderFromSettings reads an order from the stored
 * sortBy and sortOrder texts and accepts only a field among those shown. storedListOrder writes an
 * order back, orderAfterClickOn derives the next order from a header click, and markedField names
 * the column that carries the sort mark.
 */
#include "listorder.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

using F = MediumField;

// Lets gtest print an order in failure messages as caption and direction, with "Titel allein" for
// the order without a field.
void PrintTo(const ListOrder& order, std::ostream* out) {
    *out << (order.field ? rowOf(*order.field).caption : "Titel allein")
         << (order.descending ? " absteigend" : " aufsteigend");
}

namespace {

// The fields of the list's first layout.
constexpr MediumField kShown[] = {F::Title, F::Cast,        F::Director, F::Music,
                                  F::Genre, F::RunningTime, F::Number};

// From the cases: sortBy matches a field's caption or column name regardless of case. An empty or
// unknown name, a field missing from kShown, or text naming more than one thing all give the plain
// title order. With a field, "ASC" and an empty order ascend, while "asc" or "DESC" descend.
TEST(ListOrder, ReadFromTheSettings) {
    const struct {
        QString sortBy;
        QString sortOrder;
        ListOrder expected;
    } cases[] = {
        {u""_s, u""_s, {}},
        {u""_s, u"DESC"_s, {}},
        {u"Regie"_s, u"ASC"_s, {F::Director, false}},
        {u"Regie"_s, u""_s, {F::Director, false}},
        {u"Regie"_s, u"DESC"_s, {F::Director, true}},
        // Any order but "ASC" is descending.
        {u"Regie"_s, u"asc"_s, {F::Director, true}},
        {u"Darsteller"_s, u"ASC"_s, {F::Cast, false}},
        {u"darsteller"_s, u"DESC"_s, {F::Cast, true}},
        {u"titel"_s, u"ASC"_s, {F::Title, false}},
        // The column of a field whose caption is another word.
        {u"laufzeit"_s, u"ASC"_s, {F::RunningTime, false}},
        {u"VISIBLENR"_s, u"DESC"_s, {F::Number, true}},
        {u"Spieldauer"_s, u"ASC"_s, {}},
        // A field the list does not show.
        {u"Produzent"_s, u"ASC"_s, {}},
        {u"titel; drop table haupt"_s, u"ASC"_s, {}},
        {u"Regie DESC, titel"_s, u""_s, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listOrderFromSettings(c.sortBy, c.sortOrder, kShown), c.expected)
            << c.sortBy.toStdString() << " " << c.sortOrder.toStdString();
    }
}

// The stored name is a caption for some fields and a column name for others, as the cases list.
// The order without a field is stored as "titel"/"ASC".
TEST(ListOrder, StoredAsTheSettingsKeepIt) {
    const struct {
        ListOrder order;
        StoredListOrder stored;
    } cases[] = {
        {{}, {u"titel"_s, u"ASC"_s}},
        {{F::Title, false}, {u"Titel"_s, u"ASC"_s}},
        {{F::Director, true}, {u"Regie"_s, u"DESC"_s}},
        {{F::Cast, false}, {u"Darsteller"_s, u"ASC"_s}},
        {{F::RunningTime, true}, {u"laufzeit"_s, u"DESC"_s}},
        {{F::Number, false}, {u"visiblenr"_s, u"ASC"_s}},
        {{F::Costumes, false}, {u"kostueme"_s, u"ASC"_s}},
        {{F::AgeRating, true}, {u"FSK"_s, u"DESC"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storedListOrder(c.order), c.stored) << testing::PrintToString(c.order);
        if (c.order.field) {
            // What is stored gives the same order back.
            const MediumField shown[] = {*c.order.field};
            EXPECT_EQ(listOrderFromSettings(c.stored.sortBy, c.stored.sortOrder, shown), c.order);
        }
    }
}

// The click rules: clicking the order's own field flips its direction, and clicking another field
// starts it ascending. From the title order, which has no field, the first click on a field
// descends.
TEST(ListOrder, AfterAClickOnAColumnHeader) {
    const struct {
        const char* name;
        ListOrder before;
        MediumField clicked;
        ListOrder after;
    } cases[] = {
        {"first click in title order descends", {}, F::Director, {F::Director, true}},
        {"click on the ascending field descends",
         {F::Director, false},
         F::Director,
         {F::Director, true}},
        {"click on the descending field ascends",
         {F::Director, true},
         F::Director,
         {F::Director, false}},
        {"other field ascends", {F::Director, false}, F::Genre, {F::Genre, false}},
        {"other field after descending ascends", {F::Director, true}, F::Title, {F::Title, false}},
        {"title after its own ascending order descends",
         {F::Title, false},
         F::Title,
         {F::Title, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orderAfterClickOn(c.before, c.clicked), c.after) << c.name;
    }
}

// Without a field the mark falls on the title column; otherwise it falls on the order's field.
TEST(ListOrder, TheMarkStandsOnTheOrdersFieldOrTheTitle) {
    EXPECT_EQ(markedField({}), F::Title);
    EXPECT_EQ(markedField({F::Number, true}), F::Number);
}

}  // namespace
