/*
 * Tests the conversion between a stored sort order (SORTBY and SORTORDER text) and the ordering
 * line of the list's SQL statement, in both directions, and how that line changes when a column
 * header is clicked. orderingLine builds a line from a stored order and the shown captions.
 * sortOrderOfStatement reads the first key back out of a whole statement.
 * statementAfterColumnClick replaces the second line of a statement that is split into lines.
 * Their results must stay compatible, which the round-trip tests check: a line that is built or
 * clicked must parse back to the order that produced it.
 */
#include "sortorder.h"
#include "columnlayout.h"
#include "testoutput.h"

#include <gtest/gtest.h>

namespace {

struct OrderingCase {
    const char* name;
    const char* sortBy;
    const char* sortOrder;
    const char* expected;
};

class OrderingLine : public testing::TestWithParam<OrderingCase> {};

TEST_P(OrderingLine, FollowsTheStoredSortOrderOfAShownColumn) {
    const OrderingCase& c = GetParam();
    EXPECT_EQ(orderingLine(QString::fromUtf8(c.sortBy), QString::fromUtf8(c.sortOrder),
                           designTimeLayout().captions()),
              QString::fromUtf8(c.expected));
}

// As these cases show, ASC and an empty order ascend, while DESC and even lower-case asc descend
// both keys. The key must name a shown column, matched in any case and written in the shown
// spelling: either a caption that is itself a column name, or the column behind a mapped caption
// (laufzeit for Spieldauer), but not the mapped caption itself. Only the exact stored "Darsteller"
// is wrapped in trim(). Anything else falls back to titel alone; for example, Produzent is not
// shown in the design-time layout.
const OrderingCase orderingCases[] = {
    {"NothingStored", "", "", "order by titel"},
    {"OrderWithoutColumn", "", "DESC", "order by titel"},
    {"Ascending", "Regie", "ASC", "order by Regie, titel"},
    {"EmptyOrderIsAscending", "Regie", "", "order by Regie, titel"},
    {"Descending", "Regie", "DESC", "order by Regie DESC, titel DESC"},
    {"AnyOtherOrderIsDescending", "Regie", "asc", "order by Regie DESC, titel DESC"},
    {"CastAscendingIsTrimmed", "Darsteller", "ASC", "order by trim(Darsteller), titel"},
    {"CastDescendingIsTrimmed", "Darsteller", "DESC", "order by trim(Darsteller) DESC, titel DESC"},
    {"CastInOtherCaseIsNotTrimmed", "darsteller", "ASC", "order by Darsteller, titel"},
    {"ColumnNameOfAMappedCaption", "laufzeit", "ASC", "order by laufzeit, titel"},
    {"ColumnNameInOtherCase", "VISIBLENR", "DESC", "order by visiblenr DESC, titel DESC"},
    {"MappedCaptionIsNoColumnName", "Spieldauer", "ASC", "order by titel"},
    {"HiddenColumn", "Produzent", "ASC", "order by titel"},
    {"StatementText", "titel; drop table haupt", "ASC", "order by titel"},
    {"ColumnWithMore", "Regie DESC, titel", "", "order by titel"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OrderingLine, testing::ValuesIn(orderingCases), CaseName());

struct StatementCase {
    const char* name;
    const char* statement;
    const char* sortBy;  // null: nothing is stored
    const char* sortOrder;
};

class SortOrderOfStatement : public testing::TestWithParam<StatementCase> {};

// No value comes back when the statement has no ordering or an empty one. Otherwise the result is
// the first key, with trim() removed, and its direction.
TEST_P(SortOrderOfStatement, FindsTheFirstSortKey) {
    const StatementCase& c = GetParam();
    const std::optional<StoredSortOrder> found =
        sortOrderOfStatement(QString::fromUtf8(c.statement));
    if (c.sortBy == nullptr) {
        EXPECT_FALSE(found.has_value());
        return;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->sortBy, QString::fromUtf8(c.sortBy));
    EXPECT_EQ(found->sortOrder, QString::fromUtf8(c.sortOrder));
}

// The statements cover both line styles used in this file: "X, titel" from stored orders and
// "X,titel" from header clicks. Text after the ordering line and a trailing space on the first
// line are accepted.
const StatementCase statementCases[] = {
    {"ByTitle", "select *from haupt\norder by titel", "titel", "ASC"},
    {"AscendingWithTitleSecond", "select *from haupt\norder by Regie, titel", "Regie", "ASC"},
    {"DescendingTrimmedCast", "select *from haupt\norder by trim(Darsteller) DESC, titel DESC",
     "Darsteller", "DESC"},
    {"HeaderClickAscending", "select *from haupt\norder by Regie,titel", "Regie", "ASC"},
    {"HeaderClickTrimmedCast", "select *from haupt\norder by trim(Darsteller),titel", "Darsteller",
     "ASC"},
    {"Descending", "select *from haupt\norder by visiblenr DESC, titel DESC", "visiblenr", "DESC"},
    {"DesignTimeStatement", "select *from haupt \norder by titel", "titel", "ASC"},
    {"LinesAfterTheOrdering", "select *from haupt\norder by genre\n", "genre", "ASC"},
    {"SingleRecord", "select *from haupt where nummer = 5", nullptr, nullptr},
    {"EmptyOrdering", "select *from haupt\norder by ", nullptr, nullptr},
    {"Empty", "", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, SortOrderOfStatement, testing::ValuesIn(statementCases),
                         CaseName());

// Round trip: the parsed order must rebuild the identical line and keep its order text. For
// example, Darsteller with DESC gives "order by trim(Darsteller) DESC, titel DESC", which reads
// back as Darsteller and DESC.
TEST(SortOrder, StoredOrderGivesBackTheSameOrderingLine) {
    const QStringList captions = designTimeLayout().captions();
    for (const auto& [sortBy, order] :
         {std::pair{"Regie", "ASC"}, std::pair{"Regie", "DESC"}, std::pair{"Darsteller", "ASC"},
          std::pair{"Darsteller", "DESC"}, std::pair{"visiblenr", "DESC"}}) {
        SCOPED_TRACE(sortBy);
        const QString line =
            orderingLine(QString::fromUtf8(sortBy), QString::fromUtf8(order), captions);
        const auto stored = sortOrderOfStatement(QStringLiteral("select *from haupt\n") + line);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(orderingLine(stored->sortBy, stored->sortOrder, captions), line);
        EXPECT_EQ(stored->sortOrder, QString::fromUtf8(order));
    }
}

struct ClickCase {
    const char* name;
    const char* ordering;  // null: the statement has only its first line
    const char* caption;
    const char* expected;
};

class ColumnClick : public testing::TestWithParam<ClickCase> {};

TEST_P(ColumnClick, SetsTheOrderingLine) {
    const ClickCase& c = GetParam();
    // The statement is passed as lines; the click rewrites the second line and keeps the first.
    QStringList statement{QStringLiteral("select *from haupt")};
    if (c.ordering != nullptr) {
        statement.append(QString::fromUtf8(c.ordering));
    }
    EXPECT_EQ(statementAfterColumnClick(statement, QString::fromUtf8(c.caption)),
              (QStringList{QStringLiteral("select *from haupt"), QString::fromUtf8(c.expected)}));
}

// Clicking the current first key flips its direction. Clicking another column ascends, except when
// the line is absent or orders by titel alone, where the first click descends. Ascending lines are
// written "X,titel" and descending ones "X DESC, titel DESC". A mapped caption writes its column
// name (Nummer gives visiblenr), and Darsteller is trimmed.
const ClickCase clickCases[] = {
    {"WithoutOrderingLineFirstClickDescends", nullptr, "Regie", "order by Regie DESC, titel DESC"},
    {"DesignTimeOrderFirstClickDescends", "order by titel", "Regie",
     "order by Regie DESC, titel DESC"},
    {"SecondClickOnAscendingKeyDescends", "order by Regie,titel", "Regie",
     "order by Regie DESC, titel DESC"},
    {"StoredAscendingKeyDescends", "order by Regie, titel", "Regie",
     "order by Regie DESC, titel DESC"},
    {"ClickOnDescendingKeyAscends", "order by Regie DESC, titel DESC", "Regie",
     "order by Regie,titel"},
    {"OtherColumnAscends", "order by Regie,titel", "Genre", "order by Genre,titel"},
    {"OtherColumnAfterDescendingAscends", "order by Regie DESC, titel DESC", "Titel",
     "order by Titel,titel"},
    {"MappedCaptionUsesTheColumnName", "order by Regie,titel", "Nummer",
     "order by visiblenr,titel"},
    {"MappedKeyIsRecognised", "order by laufzeit,titel", "Spieldauer",
     "order by laufzeit DESC, titel DESC"},
    {"CastIsTrimmed", "order by Regie,titel", "Darsteller", "order by trim(Darsteller),titel"},
    {"TrimmedCastKeyIsRecognised", "order by trim(Darsteller),titel", "Darsteller",
     "order by trim(Darsteller) DESC, titel DESC"},
    {"FirstClickOnCastDescends", "order by titel", "Darsteller",
     "order by trim(Darsteller) DESC, titel DESC"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColumnClick, testing::ValuesIn(clickCases), CaseName());

// Each click is fed the previous result. Clicking Titel writes the caption itself as the key, and
// the final line reads back as Titel ascending.
TEST(ColumnClick, TwoClicksOnAnotherColumnThenTitle) {
    QStringList statement{QStringLiteral("select *from haupt"),
                          QStringLiteral("order by Genre, titel")};
    statement = statementAfterColumnClick(statement, QStringLiteral("Regie"));
    EXPECT_EQ(statement.value(1), QStringLiteral("order by Regie,titel"));
    statement = statementAfterColumnClick(statement, QStringLiteral("Regie"));
    EXPECT_EQ(statement.value(1), QStringLiteral("order by Regie DESC, titel DESC"));
    statement = statementAfterColumnClick(statement, QStringLiteral("Titel"));
    EXPECT_EQ(statement.value(1), QStringLiteral("order by Titel,titel"));
    EXPECT_EQ(sortOrderOfStatement(statement.join(QLatin1Char('\n'))),
              (StoredSortOrder{QStringLiteral("Titel"), QStringLiteral("ASC")}));
}

// Gives the index of the shown column for a key, matched through column names such as visiblenr
// and laufzeit, or -1 when the column isn't shown. The indices here are those of the design-time
// layout.
TEST(SortKeyColumn, FindsTheShownColumnOfTheKey) {
    const QStringList captions = designTimeLayout().captions();
    EXPECT_EQ(sortKeyColumn({QStringLiteral("titel"), QStringLiteral("ASC")}, captions), 0);
    EXPECT_EQ(sortKeyColumn({QStringLiteral("visiblenr"), QStringLiteral("DESC")}, captions), 6);
    EXPECT_EQ(sortKeyColumn({QStringLiteral("laufzeit"), QStringLiteral("ASC")}, captions), 5);
    EXPECT_EQ(sortKeyColumn({QStringLiteral("Produzent"), QStringLiteral("ASC")}, captions), -1);
}

}  // namespace
