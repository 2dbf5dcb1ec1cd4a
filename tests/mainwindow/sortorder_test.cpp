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

}  // namespace
