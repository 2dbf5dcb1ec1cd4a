#pragma once

#include <cfenv>
#include <cmath>

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), as the original program rounded.
// std::nearbyint follows the current rounding mode, which the program never changes from
// round-to-nearest-even.
inline long long roundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}
