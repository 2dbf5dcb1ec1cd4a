#include "dvdinfo.h"

#include "dvdlanguages.h"
#include "dvdstreamnames.h"
#include "ifofile.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kSectorSize = 2048;

// Where the title's own attributes lie in a VTS_nn_0.IFO. The video attributes at 0x100 are
// those of the title set's menus (zero on a disc without menus), so the title's at 0x200 count.
constexpr std::uint64_t kProgramChainTableSector = 0xCC;
constexpr std::uint64_t kVideoAttributes = 0x200;
constexpr std::uint64_t kAudioCount = 0x203;
constexpr std::uint64_t kAudioRecords = 0x204;
constexpr std::uint64_t kAudioRecordSize = 8;
constexpr std::uint64_t kSubpictureCount = 0x255;
constexpr std::uint64_t kSubpictureRecords = 0x256;
constexpr std::uint64_t kSubpictureRecordSize = 6;
// The format's most streams of a title set. A damaged or hostile disc may count up to 255; the
// records beyond these are no streams.
constexpr std::uint8_t kMostAudioStreams = 8;
constexpr std::uint8_t kMostSubpictureStreams = 32;

constexpr std::uint8_t kWideMask = 0x0C;
constexpr std::uint8_t kPalBit = 0x10;

int fromBcd(std::uint32_t byte) {
    return static_cast<int>((byte >> 4) & 0x0F) * 10 + static_cast<int>(byte & 0x0F);
}

std::vector<DVDTrack> readSubtitles(const IfoFile& file) {
    const std::uint8_t count = std::min(file.byteAt(kSubpictureCount), kMostSubpictureStreams);
    const QByteArray records =
        file.read(kSubpictureRecords, std::uint64_t{count} * kSubpictureRecordSize);
    std::vector<DVDTrack> tracks;
    for (std::uint8_t stream = 0; stream < count; ++stream) {
        const char* record = records.constData() + stream * kSubpictureRecordSize;
        // A subpicture stream without a language is a technical one (forced captions, menus), or
        // the garbage of a damaged disc.
        if (!isLanguageCode(record[2], record[3])) {
            continue;
        }
        const QString language = DVDLanguageName(record[2], record[3]);
        tracks.push_back({language, subtitleKindText(static_cast<std::uint8_t>(record[5]))});
    }
    return tracks;
}

std::vector<DVDTrack> readAudio(const IfoFile& file) {
    const std::uint8_t count = std::min(file.byteAt(kAudioCount), kMostAudioStreams);
    const QByteArray records = file.read(kAudioRecords, std::uint64_t{count} * kAudioRecordSize);
    std::vector<DVDTrack> tracks;
    for (std::uint8_t stream = 0; stream < count; ++stream) {
        const char* record = records.constData() + stream * kAudioRecordSize;
        tracks.push_back({DVDLanguageName(record[2], record[3]),
                          audioCodingName(static_cast<std::uint8_t>(record[0]))});
    }
    return tracks;
}

int readRunningTime(const IfoFile& file) {
    const std::uint64_t table =
        std::uint64_t{file.uint32At(kProgramChainTableSector)} * kSectorSize;
    const std::uint64_t firstChain = table + file.uint32At(table + 12);
    return playbackMinutes(file.uint32At(firstChain + 4));
}

}  // namespace

int playbackMinutes(std::uint32_t bcdTime) {
    return fromBcd(bcdTime >> 24) * 60 + fromBcd((bcdTime >> 16) & 0xFF);
}

int discTypeOfVolume(std::uint64_t totalBytes) {
    int type = totalBytes > 4'700'000'000ULL ? 1 : 0;
    if (totalBytes < 700'000'000ULL) {
        type = 4;
    }
    return type;
}

DVDInfo ReadDVDInfo(const QString& ifoPath, const VolumeSizeQuery& volumeSize) {
    const IfoFile file(ifoPath);
    DVDInfo info;
    info.subtitleTracks = readSubtitles(file);
    info.audioTracks = readAudio(file);
    info.runningTime = readRunningTime(file);
    const std::uint8_t video = file.byteAt(kVideoAttributes);
    info.aspectRatio = (video & kWideMask) == kWideMask ? 1 : 0;
    info.pictureSystem = (video & kPalBit) != 0 ? 0 : 1;
    info.discType = discTypeOfVolume(volumeSize(ifoPath).value_or(0));
    return info;
}
