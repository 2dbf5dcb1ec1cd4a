/*
 * Checks roundHalfEven against tables of doubles: exact halves go to the even neighbour, all other
 * values go to the nearest integer, and values a long long cannot hold are clamped. Each
 * RoundingCase is run as one instance of the single parameterized test.
 */
#include "rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RoundingCase {
    double value;
    long long expected;
};

// GoogleTest finds this overload in the same namespace and prints only the input, so a failing
// instance shows the double instead of the struct's raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.value;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestAndHalvesToEven) {
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().expected) << GetParam().value;
}

// 132.5 lies between 132 and 133 and goes to the even 132, while 133.5 goes to 134. The 2.4999 and
// 2.5001 cases show that only an exact half is a tie.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         ::testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2},
                                           RoundingCase{2.5, 2}, RoundingCase{3.5, 4},
                                           RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2},
                                           RoundingCase{-2.5, -2}, RoundingCase{-3.5, -4},
                                           RoundingCase{2.4999, 2}, RoundingCase{2.5001, 3},
                                           RoundingCase{-2.5001, -3}, RoundingCase{7.0, 7},
                                           RoundingCase{132.5, 132}, RoundingCase{133.5, 134}));

constexpr long long kMax = std::numeric_limits<long long>::max();
// 9223372036854775808.0 is 2^63, which is kMax + 1. It is exactly representable as a double but
// must still clamp. The next double below it, 2^63 - 1024, fits in a long long and must come back
// unchanged.
constexpr long long kMin = std::numeric_limits<long long>::min();

// Values no long long can hold end at the nearest limit, NaN at 0; the largest doubles inside
// the range stay exact.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RoundHalfEvenTest,
    ::testing::Values(RoundingCase{std::numeric_limits<double>::quiet_NaN(), 0},
                      RoundingCase{-std::numeric_limits<double>::quiet_NaN(), 0},
                      RoundingCase{std::numeric_limits<double>::infinity(), kMax},
                      RoundingCase{-std::numeric_limits<double>::infinity(), kMin},
                      RoundingCase{std::numeric_limits<double>::max(), kMax},
                      RoundingCase{-std::numeric_limits<double>::max(), kMin},
                      RoundingCase{1e19, kMax}, RoundingCase{-1e19, kMin},
                      RoundingCase{9223372036854775808.0, kMax},
                      RoundingCase{-9223372036854775808.0, kMin},
                      RoundingCase{9223372036854774784.0, 9223372036854774784LL},
                      RoundingCase{-9223372036854774784.0, -9223372036854774784LL}));

}  // namespace
