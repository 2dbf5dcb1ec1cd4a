#include "dvdgeneralname.h"

#include "ifofile.h"
#include "win1252.h"

#include <cstdint>

namespace {

constexpr std::uint64_t kSectorSize = 2048;
constexpr std::uint64_t kTextDataSector = 0xD4;
// Where the first language unit's text lists its items.
constexpr std::uint64_t kItemTableOffset = 204;
constexpr char kNameItemMark = '0';
constexpr qsizetype kNameLength = 30;

}  // namespace

QString ReadDVDGeneralName(const QString& videoManagerPath) {
    const IfoFile file(videoManagerPath);
    const std::uint64_t textData = std::uint64_t{file.uint32At(kTextDataSector)} * kSectorSize;
    const std::uint64_t end = textData + file.uint32At(textData + 16);
    const std::uint64_t base = textData + file.uint32At(textData + 24) + kItemTableOffset;

    // The groups are read in one piece and the search runs over the bytes the file has, so it
    // ends whatever the pointers say; running out of file before a match is an error.
    const std::uint64_t first = base + 4;
    if (first >= end) {
        return {};
    }
    const std::uint64_t wanted = (end - first + 3) / 4 * 4;
    const QByteArray groups = file.readUpTo(first, wanted);
    for (qsizetype group = 0; group + 4 <= groups.size(); group += 4) {
        if (groups.at(group) != kNameItemMark) {
            continue;
        }
        const std::uint64_t nameOffset = base + static_cast<std::uint8_t>(groups.at(group + 3));
        QByteArray name = file.readUpTo(nameOffset, kNameLength);
        const qsizetype stop = name.indexOf('\t');
        if (stop >= 0) {
            name.truncate(stop);
        }
        const qsizetype zero = name.indexOf('\0');
        if (zero >= 0) {
            name.truncate(zero);
        }
        return win1252::toUnicode(name);
    }
    file.requireSize(first + wanted);
    return {};
}
