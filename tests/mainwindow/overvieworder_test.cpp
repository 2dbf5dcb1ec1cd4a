/*
 * Checks that overviewOrderOf maps exactly the lending overview's five column captions to a sort
 * order, and gives no order for anything else: not for a lowercase caption with text appended, and
 * not for an unknown caption such as Regie.
 */
#include "overvieworder.h"

#include <gtest/gtest.h>

namespace {

TEST(OverviewOrder, MapsTheOverviewsCaptionsOnly) {
    EXPECT_EQ(overviewOrderOf(QStringLiteral("Titel")), LentOrder::Title);
    EXPECT_EQ(overviewOrderOf(QStringLiteral("An")), LentOrder::Borrower);
    EXPECT_EQ(overviewOrderOf(QStringLiteral("Datum")), LentOrder::Date);
    EXPECT_EQ(overviewOrderOf(QStringLiteral("Anmerkungen")), LentOrder::Remark);
    EXPECT_EQ(overviewOrderOf(QStringLiteral("Nummer")), LentOrder::Nummer);
    EXPECT_EQ(overviewOrderOf(QStringLiteral("titel; drop table haupt")), std::nullopt);
    EXPECT_EQ(overviewOrderOf(QStringLiteral("Regie")), std::nullopt);
}

}  // namespace
