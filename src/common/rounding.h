#pragma once

#include <cfenv>
#include <cmath>
#include <limits>

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the original program rounded.
// std::nearbyint follows the current rounding mode, which the program never changes from
// round-to-nearest-even. A value beyond the range of long long gives the nearest limit and NaN
// gives 0, so that no value reaches the conversion it would be undefined for.
inline long long roundHalfEven(double value) {
    // 2^63, the first double above the range; -2^63 itself is the lowest long long.
    constexpr double kLimit = 9223372036854775808.0;
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= kLimit) {
        return std::numeric_limits<long long>::max();
    }
    if (rounded < -kLimit) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(rounded);
}
