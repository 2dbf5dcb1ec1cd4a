// Reads arbitrary bytes as a search answer. The indexed reader must list the rows that cutting
// out every record and field with searches of their own lists, and append exactly as many rows
// as it counts. The normal tests replay the kept corpus through this same entry point.

#include "lookupanswers.h"
#include "lookupreference.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Cutting out each record searches the whole text again; longer inputs only keep the count.
constexpr std::size_t kLargestCompared = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView response(reinterpret_cast<const char*>(data),
                                  static_cast<qsizetype>(size));
    // A row already in the list stays first.
    std::vector<HitRow> hits(1);
    const int count = parse_dvdlist(response, hits);
    if (count < 0 || hits.size() != static_cast<std::size_t>(count) + 1 ||
        hits.front() != HitRow{}) {
        std::abort();
    }
    if (size <= kLargestCompared && std::vector<HitRow>(hits.begin() + 1, hits.end()) !=
                                        lookupreference::hits(response.toByteArray())) {
        std::abort();
    }
    return 0;
}
