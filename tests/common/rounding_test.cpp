#include "rounding.h"

#include <gtest/gtest.h>

namespace {

struct RoundingCase {
    double value;
    long long expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.value;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestAndHalvesToEven) {
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         ::testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                           RoundingCase{2.5, 2}, RoundingCase{3.5, 4},
                                           RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2},
                                           RoundingCase{-2.5, -2}, RoundingCase{-3.5, -4},
                                           RoundingCase{2.4999, 2}, RoundingCase{2.5001, 3},
                                           RoundingCase{-2.5001, -3}, RoundingCase{7.0, 7},
                                           RoundingCase{132.5, 132}, RoundingCase{133.5, 134}));

}  // namespace
