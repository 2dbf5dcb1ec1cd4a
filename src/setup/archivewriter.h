#pragma once

#include "archivelayout.h"

#include <zlib.h>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// One file for the archive, uncompressed.
struct ArchiveEntry {
    QString name;  // relative to the installation folder, "/" between folders
    quint8 writeMode = archivelayout::kWriteIfMissing;
    QByteArray content;
};

// The archive's records byte for byte. Text fields are given as Windows-1252 bytes and cut to
// their field; nothing is checked, so that tests can build damaged archives from them too.
namespace archiverecords {

QByteArray header(QByteArrayView product, QByteArrayView version, qint32 entryCount,
                  qint32 totalSize);
QByteArray entry(QByteArrayView name, quint8 writeMode, qint32 compressedSize);
QByteArray trailer(qint32 headerOffset);
// `content` as one zlib stream.
QByteArray deflated(QByteArrayView content, int level = Z_BEST_COMPRESSION);

}  // namespace archiverecords

// The complete archive for a setup program of `executableSize` bytes: header, each entry's
// record and data at best compression, trailer. Refuses, with a German message in `error`, texts
// that do not fit their fields or the code page, unsafe entry names, and sizes beyond 32 bits.
QByteArray archiveBytes(qint64 executableSize, const QString& product, const QString& version,
                        const std::vector<ArchiveEntry>& entries, QString& error);

// Appends that archive to the existing file `setupFile`. Empty on success, else the reason.
QString appendArchive(const QString& setupFile, const QString& product, const QString& version,
                      const std::vector<ArchiveEntry>& entries);
