#pragma once

#include "volumesize.h"

#include <QString>
#include <cstdint>
#include <vector>

// One audio or subtitle track as the record dialogs list it: the language, then the coding
// (audio) or the kind (subtitles).
struct DVDTrack {
    QString language;
    QString detail;

    friend bool operator==(const DVDTrack&, const DVDTrack&) = default;
};

// What a title set tells about itself. The numbers are positions in the record's pick lists:
// disc type in dvdTypes() (0, 1 or 4), picture system in pictureSystems() (0 PAL, 1 NTSC),
// aspect ratio in pictureFormats() (0 4:3, 1 16:9).
struct DVDInfo {
    std::vector<DVDTrack> audioTracks;
    std::vector<DVDTrack> subtitleTracks;
    int discType = 0;
    int pictureSystem = 0;
    int aspectRatio = 0;
    int runningTime = 0;  // minutes of the title set's first program chain
};

// Reads a VTS_nn_0.IFO completely or not at all: any file that cannot be opened or is too
// short for what it points to throws DiscReadError. The disc type comes from the size of the
// volume holding the file.
DVDInfo ReadDVDInfo(const QString& ifoPath, const VolumeSizeQuery& volumeSize = systemVolumeSize);

// Minutes of a BCD playback time (hours, minutes, seconds, frames from the high byte down);
// seconds and frames are dropped.
int playbackMinutes(std::uint32_t bcdTime);

// The "Typ:" position a volume of this size suggests: DVD-9 above a single layer's capacity,
// DVDR below a CD's, else DVD-5.
int discTypeOfVolume(std::uint64_t totalBytes);
