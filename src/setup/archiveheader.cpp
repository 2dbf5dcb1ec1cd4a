/*
 * Finds the archive appended to a setup program by working back from the end of the file. The
 * trailer holds the header's offset, the fixed-size header holds the text fields and counts, and
 * the entries start right after the header. Each offset and count is checked against the space
 * before the trailer.
 */
#include "archiveheader.h"

#include "archivebytes.h"
#include "archivelayout.h"
#include "win1252.h"

#include <QFile>

namespace {

using namespace archivelayout;

bool isPadding(char byte) {
    // The cast to unsigned keeps bytes from 0x80 up, which are characters in Windows-1252, from
    // counting as padding the way negative chars would.
    return static_cast<unsigned char>(byte) <= ' ';
}

QByteArrayView trimmed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && isPadding(bytes.front())) {
        bytes = bytes.sliced(1);
    }
    while (!bytes.isEmpty() && isPadding(bytes.back())) {
        bytes.chop(1);
    }
    return bytes;
}

QByteArray readAt(QFile& file, qint64 offset, qint64 size) {
    if (!file.seek(offset)) {
        // A failed seek yields an empty array, which the callers' size checks then refuse.
        return {};
    }
    return file.read(size);
}

}  // namespace

QString archiveHeaderText(QByteArrayView field) {
    QByteArrayView text = trimmed(field);
    // The text is trimmed again after the cut, so "  2.25" followed by a zero byte and leftovers
    // gives "2.25".
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0) {
        text = trimmed(text.first(zero));
    }
    return win1252::toUnicode(text);
}

std::optional<ArchiveHeader> readArchiveHeader(const QString& setupFile) {
    QFile file(setupFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const qint64 fileSize = file.size();
    if (fileSize < kTrailerSize + kHeaderSize) {
        return std::nullopt;
    }
    const qint64 archiveEnd = fileSize - kTrailerSize;
    const QByteArray trailer = readAt(file, archiveEnd, kTrailerSize);
    if (trailer.size() != kTrailerSize || !trailer.startsWith(kTrailerMagic)) {
        return std::nullopt;
    }
    const qint64 headerOffset = archivebytes::readInt32(trailer, kTrailerHeaderOffset);
    // The offset is held as qint64, so adding kHeaderSize cannot overflow this check.
    if (headerOffset < 0 || headerOffset + kHeaderSize > archiveEnd) {
        return std::nullopt;
    }
    const QByteArray header = readAt(file, headerOffset, kHeaderSize);
    if (header.size() != kHeaderSize) {
        return std::nullopt;
    }

    ArchiveHeader result;
    result.productText =
        archiveHeaderText(QByteArrayView(header).sliced(kProductOffset, kProductSize));
    result.versionText =
        archiveHeaderText(QByteArrayView(header).sliced(kVersionOffset, kVersionSize));
    result.entryCount = archivebytes::readInt32(header, kEntryCountOffset);
    result.totalSize = archivebytes::readInt32(header, kTotalSizeOffset);
    result.firstEntryOffset = headerOffset + kHeaderSize;
    // Every entry needs at least its record before the trailer.
    const qint64 roomForEntries = archiveEnd - result.firstEntryOffset;
    // With room for three records after the header, an entryCount of 4 is refused.
    if (result.entryCount < 0 || result.entryCount > roomForEntries / kEntryRecordSize ||
        result.totalSize < 0) {
        return std::nullopt;
    }
    return result;
}
