/*
 * Builds the IFO byte images and files that the disc tests read. TitleSetImage::bytes and
 * videoManagerWithName each lay out two 2048-byte sectors: the format's identifier and attribute
 * records in sector 0, and a table in sector 1. writeBigEndian32 writes their multi-byte fields.
 * writeFile puts such bytes on disk, and writeSparseFile creates a hole of a given size.
 */
#include "ifoimage.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr qsizetype kSector = 2048;

}  // namespace

void writeBigEndian32(QByteArray& bytes, qsizetype offset, std::uint32_t value) {
    for (int index = 0; index < 4; ++index) {
        // For example, 0x01583012 is written as the bytes 01, 58, 30 and 12; the caller must keep
        // offset + 4 inside the array.
        bytes[offset + index] = static_cast<char>((value >> (24 - 8 * index)) & 0xFF);
    }
}

QByteArray TitleSetImage::bytes() const {
    QByteArray image(2 * kSector, '\0');
    std::memcpy(image.data(), "DVDVIDEO-VTS", 12);
    // The menus' attributes stay zero, as on a disc without menus.
    image[0x200] = static_cast<char>(videoAttributes);
    // A negative count means the number of streams given, so tests can write counts that disagree
    // with the records.
    image[0x203] = static_cast<char>(audioCount >= 0 ? audioCount : int(audio.size()));
    for (std::size_t stream = 0; stream < audio.size(); ++stream) {
        // Audio records lie 8 bytes apart from 0x204 and subpicture records 6 bytes apart from
        // 0x256; only the bytes the reader looks at are filled.
        const qsizetype record = 0x204 + static_cast<qsizetype>(stream) * 8;
        image[record] = static_cast<char>(audio[stream].codingByte);
        image[record + 2] = audio[stream].language[0];
        image[record + 3] = audio[stream].language[1];
    }
    image[0x255] =
        static_cast<char>(subpictureCount >= 0 ? subpictureCount : int(subpictures.size()));
    for (std::size_t stream = 0; stream < subpictures.size(); ++stream) {
        const qsizetype record = 0x256 + static_cast<qsizetype>(stream) * 6;
        image[record + 2] = subpictures[stream].language[0];
        image[record + 3] = subpictures[stream].language[1];
        image[record + 5] = static_cast<char>(subpictures[stream].codeExtension);
    }
    // Points to sector 1, where the program chain table lies.
    writeBigEndian32(image, 0xCC, 1);
    // Table header (8 bytes), one search pointer (8 bytes), then the chain.
    image[kSector + 1] = 1;
    // The chain's offset from the table's start is 16, right after the header and the one search
    // pointer, so the playback time lands at 2048 + 20.
    writeBigEndian32(image, kSector + 12, 16);
    writeBigEndian32(image, kSector + 16 + 4, playbackTime);
    return image;
}

QByteArray videoManagerWithName(const QByteArray& name) {
    QByteArray image(2 * kSector, '\0');
    std::memcpy(image.data(), "DVDVIDEO-VMG", 12);
    // The text data lies in sector 1.
    writeBigEndian32(image, 0xD4, 1);
    const qsizetype unit = 32;
    // The items start at 2048 + 32 + 204 = 2284. The end of the search range is written relative
    // to sector 1 as 2284 + 64 − 2048 = 300.
    const qsizetype base = kSector + unit + 204;
    const qsizetype nameOffset = 40;
    writeBigEndian32(image, kSector + 16, static_cast<std::uint32_t>(base + 64 - kSector));
    writeBigEndian32(image, kSector + 24, unit);
    // Two other items before the name item.
    image[base + 4] = '1';
    image[base + 8] = '2';
    image[base + 12] = '0';
    // The name item's byte gives where the name starts relative to the items, 40, so the name
    // lands at 2324.
    image[base + 15] = static_cast<char>(nameOffset);
    QByteArray text = name + '\t' + "rest";
    image.replace(base + nameOffset, text.size(), text);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void writeSparseFile(const QString& path, std::int64_t size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_TRUE(file.resize(size));
}
