#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Byte-level IFO files for the cases no authoring tool makes: odd codes, counts and pointers.

struct AudioStream {
    std::uint8_t codingByte = 0x00;  // upper four bits: coding mode and extension bit
    const char* language = "de";     // two bytes; "\0\0" for none
};

struct SubpictureStream {
    const char* language = "de";
    std::uint8_t codeExtension = 1;
};

// A title set's VTS_nn_0.IFO: attributes, and one program chain table in sector 1 whose first
// chain has the given BCD playback time.
struct TitleSetImage {
    std::vector<AudioStream> audio;
    std::vector<SubpictureStream> subpictures;
    std::uint8_t videoAttributes = 0x5C;
    std::uint32_t playbackTime = 0x01583012;
    // Counts to write instead of the number of streams.
    int audioCount = -1;
    int subpictureCount = -1;

    QByteArray bytes() const;
};

// A VIDEO_TS.IFO whose text data (sector 1) names the disc, the way authoring software writes
// it: the name item is marked by '0' and points at the name, which ends in a TAB.
QByteArray videoManagerWithName(const QByteArray& name);

void writeBigEndian32(QByteArray& bytes, qsizetype offset, std::uint32_t value);
void writeFile(const QString& path, const QByteArray& bytes);
// A file of that size whose content is a hole, so sizes over 4 GB cost no disc space.
void writeSparseFile(const QString& path, std::int64_t size);
