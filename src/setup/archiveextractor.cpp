/*
 * Walks the entry records of the archive in a setup program, one after the other, and writes each
 * entry's file into the installation folder. Each record and its compressed data are checked
 * against the archive's end before being read. Each name is checked and turned into a target
 * before its data is read, and inflateToFile() does the writing.
 */
#include "archiveextractor.h"

#include "archivebytes.h"
#include "entryinflater.h"
#include "entryname.h"
#include "installtarget.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

using namespace archivelayout;

ExtractionResult damaged(const QString& entryName = {}) {
    return {ExtractionStatus::DamagedArchive, entryName, {}};
}

bool existsInPlace(const QString& path) {
    // A link counts as a file in that place even when it points nowhere.
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

}  // namespace

ExtractionResult extractArchive(const QString& setupFile, const QString& installFolder,
                                qint64 firstEntryOffset, int entryCount, qint64 maxInflatedSize) {
    if (!QFileInfo(installFolder).isDir()) {
        return {ExtractionStatus::WriteError,
                {},
                QStringLiteral("Der Zielordner %1 existiert nicht.").arg(installFolder)};
    }
    QFile file(setupFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return damaged();
    }
    // The trailer follows the last entry.
    const qint64 archiveEnd = file.size() - kTrailerSize;
    if (firstEntryOffset < 0 || entryCount < 0 || firstEntryOffset > archiveEnd ||
        !file.seek(firstEntryOffset)) {
        return damaged();
    }
    for (int entry = 0; entry < entryCount; ++entry) {
        if (archiveEnd - file.pos() < kEntryRecordSize) {
            return damaged();
        }
        const QByteArray record = file.read(kEntryRecordSize);
        if (record.size() != kEntryRecordSize || !record.startsWith(kEntryMagic)) {
            return damaged();
        }
        const QString name =
            entryname::fromField(QByteArrayView(record).sliced(kNameOffset, kNameSize));
        const qint64 compressedSize = archivebytes::readInt32(record, kCompressedSizeOffset);
        // The field is a signed 32-bit value, so a size with its top bit set comes out negative
        // and is refused, as is a size running past archiveEnd.
        if (compressedSize < 0 || compressedSize > archiveEnd - file.pos()) {
            return damaged(name);
        }
        const std::optional<QString> target =
            entryname::isSafe(name) ? installTarget(installFolder, name) : std::nullopt;
        if (!target) {
            return damaged(name);
        }
        // The data is read even when the entry is skipped below, because the next record starts
        // right after it.
        const QByteArray stream = file.read(compressedSize);
        if (stream.size() != compressedSize) {
            return damaged(name);
        }
        const auto writeMode = static_cast<quint8>(record.at(kWriteModeOffset));
        if (writeMode != kAlwaysWrite && existsInPlace(*target)) {
            continue;
        }
        ExtractionResult written = inflateToFile(stream, installFolder, name, maxInflatedSize);
        if (!written.complete()) {
            // The failing entry's name is set so the caller can report it.
            written.entryName = name;
            return written;
        }
    }
    return {};
}
