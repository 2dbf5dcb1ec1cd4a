#include "visiblenumbers.h"

#include <iterator>

int VisibleNumbers::getnextfreenumber() const {
    if (numbers_.empty()) {
        return 1;
    }
    // The set is ordered: walk while the next number follows without a gap.
    auto it = numbers_.begin();
    for (auto following = std::next(it); following != numbers_.end() && *following == *it + 1;
         ++following) {
        it = following;
    }
    return *it + 1;
}
