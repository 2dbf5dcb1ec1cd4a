// Reads arbitrary bytes as a disc's VIDEO_TS.IFO. Finding the name either fails with
// DiscReadError or gives at most 30 characters without TAB or zero; the search over the text
// data always ends. The normal tests replay the kept corpus through this same entry point.

#include "discreaderror.h"
#include "dvdgeneralname.h"
#include "fuzzinputfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzzInputFile(data, size, QStringLiteral("VIDEO_TS.IFO"));
    try {
        const QString name = ReadDVDGeneralName(path);
        if (name.size() > 30 || name.contains(u'\t') || name.contains(QChar(0))) {
            std::abort();
        }
    } catch (const DiscReadError&) {
    }
    return 0;
}
