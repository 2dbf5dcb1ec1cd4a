// Decodes arbitrary bytes as the character references of a lookup answer. The one-pass decoder
// must give what the literal loop gives, which searches again from the start after every
// replacement; the result is never longer than the text. The normal tests replay the kept
// corpus through this same entry point.

#include "lookupanswers.h"
#include "lookupreference.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The literal loop is quadratic; longer inputs are only checked for the length rule.
constexpr std::size_t kLargestCompared = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray decoded = decode_entities(text);
    if (decoded.size() > text.size()) {
        std::abort();
    }
    if (size <= kLargestCompared && decoded != lookupreference::decode(text.toByteArray())) {
        std::abort();
    }
    return 0;
}
