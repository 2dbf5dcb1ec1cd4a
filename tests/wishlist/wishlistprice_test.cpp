/*
 * Pins down the price rules. parseWishListPrice takes trimmed text with a dot as the decimal sign
 * and turns anything else, such as a comma, a thousands separator, "inf" or a euro sign, into 0.
 * wishListPriceText lists a price with two decimals and " €". priceFieldText keeps what stands
 * before the euro sign, space included.
 */
#include "wishlistprice.h"

#include <gtest/gtest.h>

namespace {

struct PriceCase {
    const char* typed;
    double stored;
    const char* listed;
};

class WishListPriceTest : public testing::TestWithParam<PriceCase> {};

TEST_P(WishListPriceTest, TypedPriceIsStoredAndListed) {
    const PriceCase& price = GetParam();
    const double stored = parseWishListPrice(QString::fromUtf8(price.typed));
    EXPECT_DOUBLE_EQ(stored, price.stored) << price.typed;
    EXPECT_EQ(wishListPriceText(stored), QString::fromUtf8(price.listed)) << price.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WishListPriceTest,
    testing::Values(PriceCase{"12.99", 12.99, "12.99 €"}, PriceCase{"12,99", 0, "0.00 €"},
                    PriceCase{" 9.5 ", 9.5, "9.50 €"}, PriceCase{"", 0, "0.00 €"},
                    PriceCase{"7", 7, "7.00 €"}, PriceCase{".5", 0.5, "0.50 €"},
                    PriceCase{"1,299.00", 0, "0.00 €"}, PriceCase{"abc", 0, "0.00 €"},
                    PriceCase{"inf", 0, "0.00 €"}, PriceCase{"12.99 €", 0, "0.00 €"}));

TEST(WishListPriceFieldTest, FieldTakesThePriceTextUpToTheEuroSign) {
    EXPECT_EQ(priceFieldText(QStringLiteral("12.99 €")), QStringLiteral("12.99 "));
    EXPECT_EQ(priceFieldText(QStringLiteral("0.00 €")), QStringLiteral("0.00 "));
    EXPECT_EQ(priceFieldText(QStringLiteral("5")), QStringLiteral("5"));
    // The kept trailing space does no harm, since parsing trims it: "12.99 " reads back as 12.99.
    EXPECT_DOUBLE_EQ(parseWishListPrice(priceFieldText(QStringLiteral("12.99 €"))), 12.99);
}

}  // namespace
