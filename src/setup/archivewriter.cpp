/*
 * Builds the archive that is appended to a setup program, then appends it. archiveBytes checks the
 * product and version texts first. It then deflates each entry into a body of record-plus-stream
 * pairs while summing the uncompressed sizes. Only after that does it build the header, which
 * needs that sum and the entry count, and close with a trailer pointing back at the header. The
 * archiverecords functions only lay out bytes and all checks sit in archiveBytes; appendArchive
 * uses the file's length before writing as the header's offset.
 */
#include "archivewriter.h"

#include "archivebytes.h"
#include "archivelayout.h"
#include "entryname.h"
#include "win1252.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

using namespace archivelayout;

// A zero-filled record with its magic in the first bytes; every field not filled later stays zero,
// which also pads the text fields.
QByteArray record(qint64 size, QByteArrayView magic) {
    QByteArray bytes(size, '\0');
    bytes.replace(0, magic.size(), magic.toByteArray());
    return bytes;
}

// Copies at most `size` bytes, so a text of exactly the field's size has no closing zero byte; a
// shorter text is ended by the zeros record left behind.
void putField(QByteArray& record, qsizetype offset, qsizetype size, QByteArrayView text) {
    const QByteArrayView fitting = text.first(std::min(text.size(), size));
    std::copy(fitting.begin(), fitting.end(), record.begin() + offset);
}

// Negative values are refused too, since every integer written here is a size, a count or an
// offset.
bool fitsInt32(qint64 value) {
    return value >= 0 && value <= std::numeric_limits<qint32>::max();
}

// The text in Windows-1252 when it has no character outside the code page.
std::optional<QByteArray> encoded(const QString& text) {
    // A character the code page lacks does not survive the way there and back, so a changed text
    // means it cannot be stored.
    QByteArray bytes = win1252::fromUnicode(text);
    if (win1252::toUnicode(bytes) != text) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

namespace archiverecords {

QByteArray header(QByteArrayView product, QByteArrayView version, qint32 entryCount,
                  qint32 totalSize) {
    QByteArray bytes = record(kHeaderSize, kHeaderMagic);
    putField(bytes, kProductOffset, kProductSize, product);
    putField(bytes, kVersionOffset, kVersionSize, version);
    archivebytes::writeInt32(bytes, kEntryCountOffset, entryCount);
    archivebytes::writeInt32(bytes, kTotalSizeOffset, totalSize);
    return bytes;
}

QByteArray entry(QByteArrayView name, quint8 writeMode, qint32 compressedSize) {
    QByteArray bytes = record(kEntryRecordSize, kEntryMagic);
    putField(bytes, kNameOffset, kNameSize, name);
    bytes[kWriteModeOffset] = static_cast<char>(writeMode);
    archivebytes::writeInt32(bytes, kCompressedSizeOffset, compressedSize);
    return bytes;
}

QByteArray trailer(qint32 headerOffset) {
    QByteArray bytes = record(kTrailerSize, kTrailerMagic);
    archivebytes::writeInt32(bytes, kTrailerHeaderOffset, headerOffset);
    return bytes;
}

// compressBound gives the largest stream zlib may produce for that input, so one compress2 call
// suffices and the buffer is then cut to the real length. Even empty content yields a non-empty
// zlib stream, so an empty result only signals failure.
QByteArray deflated(QByteArrayView content, int level) {
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                  reinterpret_cast<const Bytef*>(content.data()),
                  static_cast<uLong>(content.size()), level) != Z_OK) {
        return {};
    }
    stream.truncate(static_cast<qsizetype>(size));
    return stream;
}

}  // namespace archiverecords

QByteArray archiveBytes(qint64 executableSize, const QString& product, const QString& version,
                        const std::vector<ArchiveEntry>& entries, QString& error) {
    const std::optional<QByteArray> productBytes = encoded(product);
    const std::optional<QByteArray> versionBytes = encoded(version);
    // Sizes are compared in encoded bytes; each Windows-1252 character is one byte, so a
    // 50-character product fills its field exactly.
    if (!productBytes || productBytes->size() > kProductSize) {
        error = QStringLiteral("Der Produkttext passt nicht in %1 Zeichen Windows-1252.")
                    .arg(kProductSize);
        return {};
    }
    if (!versionBytes || versionBytes->size() > kVersionSize) {
        error =
            QStringLiteral("Die Version passt nicht in %1 Zeichen Windows-1252.").arg(kVersionSize);
        return {};
    }
    // The executable size becomes the trailer's header offset and the entry count a header field,
    // both 32-bit.
    if (!fitsInt32(executableSize) || !fitsInt32(static_cast<qint64>(entries.size()))) {
        error = QStringLiteral("Das Setup-Programm ist zu groß für das Archiv.");
        return {};
    }

    QByteArray body;
    qint64 totalSize = 0;
    for (const ArchiveEntry& file : entries) {
        const std::optional<QByteArray> name = encoded(file.name);
        // Any refused name, whether unsafe, outside the code page or longer than 256 bytes, stops
        // the whole archive.
        if (!entryname::isSafe(file.name) || !name || name->size() > kNameSize) {
            error = QStringLiteral("Ungültiger Eintragsname: %1").arg(file.name);
            return {};
        }
        const QByteArray stream = archiverecords::deflated(file.content);
        // The sum is checked after every entry: five entries of 500 MiB each pass the per-entry
        // bound, but the fifth brings the total to 2,621,440,000, above 2,147,483,647, and is
        // refused.
        totalSize += file.content.size();
        if (stream.isEmpty() || !fitsInt32(stream.size()) || !fitsInt32(totalSize) ||
            file.content.size() > kMaxInflatedSize) {
            error = QStringLiteral("Der Eintrag %1 ist zu groß.").arg(file.name);
            return {};
        }
        body += archiverecords::entry(*name, file.writeMode, static_cast<qint32>(stream.size()));
        body += stream;
    }
    // The header comes first in the archive but is built last, because it needs the finished
    // total.
    QByteArray archive =
        archiverecords::header(*productBytes, *versionBytes, static_cast<qint32>(entries.size()),
                               static_cast<qint32>(totalSize));
    archive += body;
    // The archive is written at the end of the setup program, so its header starts exactly at
    // executableSize; a reader finds the trailer in the last 12 bytes and follows this offset.
    archive += archiverecords::trailer(static_cast<qint32>(executableSize));
    // The whole file must stay within 32 bits so that every offset derived from the header and
    // records fits the layout's integers.
    if (!fitsInt32(executableSize + archive.size())) {
        error = QStringLiteral("Das Setup-Programm wird mit dem Archiv zu groß.");
        return {};
    }
    return archive;
}

QString appendArchive(const QString& setupFile, const QString& product, const QString& version,
                      const std::vector<ArchiveEntry>& entries) {
    QFile file(setupFile);
    // Append sends every write to the end, and file.size() read right after opening is the length
    // before the archive.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        return QStringLiteral("%1: %2").arg(setupFile, file.errorString());
    }
    QString error;
    const QByteArray archive = archiveBytes(file.size(), product, version, entries, error);
    if (!error.isEmpty()) {
        return error;
    }
    if (file.write(archive) != archive.size() || !file.flush()) {
        return QStringLiteral("%1: %2").arg(setupFile, file.errorString());
    }
    return {};
}
