// Reads arbitrary bytes as a setup program with its archive. Reading the header either fails or
// gives texts that fit their fields and counts that fit inside the file; it never reads outside
// the file. The normal tests replay the kept corpus through this same entry point.

#include "archiveheader.h"
#include "archivelayout.h"
#include "fuzzinputfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace archivelayout;
    const QString path = fuzzInputFile(data, size, QStringLiteral("setup"));
    const std::optional<ArchiveHeader> header = readArchiveHeader(path);
    if (!header) {
        return 0;
    }
    const auto fileSize = static_cast<qint64>(size);
    const bool texts =
        header->productText.size() <= kProductSize && header->versionText.size() <= kVersionSize;
    const bool counts =
        header->entryCount >= 0 && header->totalSize >= 0 &&
        header->firstEntryOffset >= kHeaderSize &&
        header->firstEntryOffset + header->entryCount * kEntryRecordSize <= fileSize - kTrailerSize;
    if (!texts || !counts) {
        std::abort();
    }
    return 0;
}
