/*
 * Inflates an entry's zlib stream into memory under a hard size bound, then writes it into the
 * installation folder. inflateStream grows one output buffer, first from a guess and then by
 * doubling, up to one byte past the bound. It returns either the bytes or a message. inflateToFile
 * runs it before touching the disk, then creates the entry's folders, checks the final path and
 * writes the whole file; each failure returns before the later steps run.
 */
#include "entryinflater.h"

#include "installtarget.h"
#include "wholefilewrite.h"

#include <zlib.h>
#include <QFile>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

// Enough for most entries in one go; the output doubles when not.
constexpr qint64 kFirstGuessFactor = 4;
// Lower limit for the first guess, so small streams do not start with a tiny buffer that must
// double several times.
constexpr qint64 kSmallestOutput = 64 * 1024;

constexpr char kElfMagic[] = {'\x7F', 'E', 'L', 'F'};

bool isProgramImage(QByteArrayView bytes) {
    // Only the first bytes decide: the ELF magic or a script's "#!" line.
    return bytes.startsWith(QByteArrayView(kElfMagic, sizeof kElfMagic)) || bytes.startsWith("#!");
}

QString tooLargeMessage(qint64 maxSize) {
    return QStringLiteral("entpackt größer als %1 Bytes").arg(maxSize);
}

QString zlibMessage(const z_stream& zs, int code) {
    if (zs.msg != nullptr) {
        return QString::fromLatin1(zs.msg);
    }
    // Z_BUF_ERROR arrives here only from the loop's stop on input that ran out, a case zlib leaves
    // without a message.
    return code == Z_BUF_ERROR ? QStringLiteral("unerwartetes Ende der komprimierten Daten")
                               : QString::fromLatin1(zError(code));
}

}  // namespace

InflatedBytes inflateStream(QByteArrayView stream, qint64 maxSize) {
    InflatedBytes result;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        result.error = QStringLiteral("zlib konnte nicht starten");
        return result;
    }
    // One byte beyond the bound tells a stream that ends right at it from one that goes on.
    const qint64 capacity = maxSize + 1;
    QByteArray& out = result.bytes;
    // For example, a 100,000-byte stream starts with 400,000 bytes and a 1,000-byte one with
    // 65,536; neither starts above maxSize plus one.
    out.resize(std::min(std::max(stream.size() * kFirstGuessFactor, kSmallestOutput), capacity));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    qint64 consumed = 0;
    qint64 produced = 0;
    int code = Z_OK;
    while (code == Z_OK) {
        // A full buffer is doubled, capped at the capacity; a full buffer already at the capacity
        // means the stream inflates past maxSize.
        if (produced == out.size()) {
            if (out.size() >= capacity) {
                result.error = tooLargeMessage(maxSize);
                break;
            }
            out.resize(std::min<qint64>(out.size() * 2, capacity));
        }
        // zlib counts in unsigned int; larger pieces go in several calls.
        const qint64 inputLeft = stream.size() - consumed;
        zs.avail_in = static_cast<uInt>(std::min<qint64>(inputLeft, UINT_MAX));
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        zs.avail_out = static_cast<uInt>(std::min<qint64>(out.size() - produced, UINT_MAX));
        const uInt inBefore = zs.avail_in;
        const uInt outBefore = zs.avail_out;
        code = inflate(&zs, Z_NO_FLUSH);
        consumed += inBefore - zs.avail_in;
        produced += outBefore - zs.avail_out;
        if (code == Z_BUF_ERROR && zs.avail_out > 0) {
            // No progress with room left: the input ended before the stream did.
            break;
        }
        // No room was left, so the buffer was full; the next turn grows it and calls inflate
        // again.
        if (code == Z_BUF_ERROR) {
            code = Z_OK;
        }
    }
    // A stream that ends at exactly maxSize+1 bytes reaches Z_STREAM_END but is still too large,
    // hence the second test.
    if (result.error.isEmpty() && code != Z_STREAM_END) {
        result.error = zlibMessage(zs, code);
    } else if (result.error.isEmpty() && produced > maxSize) {
        result.error = tooLargeMessage(maxSize);
    }
    // Runs on every path after inflateInit succeeded, so zlib's state is released whether or not
    // inflation worked.
    inflateEnd(&zs);
    if (!result.error.isEmpty()) {
        out.clear();
        return result;
    }
    // The buffer was sized ahead of the data; only the produced bytes are kept.
    out.truncate(produced);
    return result;
}

ExtractionResult inflateToFile(QByteArrayView stream, const QString& installFolder,
                               const QString& name, qint64 maxSize) {
    // Inflating first means a broken or oversized stream leaves no folder or file behind.
    const InflatedBytes inflated = inflateStream(stream, maxSize);
    if (!inflated.error.isEmpty()) {
        return {ExtractionStatus::InflateError, {}, inflated.error};
    }
    const ExtractionResult folders = makeEntryFolders(installFolder, name);
    if (!folders.complete()) {
        return folders;
    }
    const std::optional<QString> target = installTarget(installFolder, name);
    if (!target) {
        // A path that leads outside through a link counts as a damaged archive and carries the
        // entry's name.
        return {ExtractionStatus::DamagedArchive, name, {}};
    }
    const QString& path = *target;
    const QString error = writeWholeFile(path, inflated.bytes);
    if (!error.isEmpty()) {
        return {ExtractionStatus::WriteError, {}, error};
    }
    if (isProgramImage(inflated.bytes)) {
        // The execute bits are added to whatever permissions the write left on the file.
        QFile::setPermissions(
            path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    return {};
}
