// Reads arbitrary bytes as a title set's VTS_01_0.IFO. A read either fails with DiscReadError
// or gives values inside their ranges; it never reads outside the file or runs on forever. The
// normal tests replay the kept corpus through this same entry point.

#include "discreaderror.h"
#include "dvdinfo.h"
#include "fuzzinputfile.h"

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

std::optional<std::uint64_t> dvd9Volume(const QString&) {
    return 8'500'000'000ULL;
}

bool inRange(const DVDInfo& info) {
    const bool types = info.discType == 1 && (info.pictureSystem == 0 || info.pictureSystem == 1) &&
                       (info.aspectRatio == 0 || info.aspectRatio == 1);
    // Hours and minutes are at most two BCD digits each, read as 0 to 165.
    const bool time = info.runningTime >= 0 && info.runningTime <= 165 * 60 + 165;
    // No more streams than the format has, and no language named by control bytes.
    const auto printable = [](const DVDTrack& track) {
        return !track.language.isEmpty() &&
               std::none_of(track.language.begin(), track.language.end(), [](QChar character) {
                   return character.category() == QChar::Other_Control;
               });
    };
    const bool tracks =
        info.audioTracks.size() <= 8 && info.subtitleTracks.size() <= 32 &&
        std::all_of(info.audioTracks.begin(), info.audioTracks.end(), printable) &&
        std::all_of(info.subtitleTracks.begin(), info.subtitleTracks.end(), printable);
    return types && time && tracks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzzInputFile(data, size, QStringLiteral("VTS_01_0.IFO"));
    try {
        if (!inRange(ReadDVDInfo(path, dvd9Volume))) {
            std::abort();
        }
    } catch (const DiscReadError&) {
    }
    return 0;
}
