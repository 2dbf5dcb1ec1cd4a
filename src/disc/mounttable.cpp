/*
 * Parses a mount table in the /proc/self/mounts format into device, mount point and file system
 * fields, undoing the octal escapes, and filters the result for optical volumes.
 */
#include "mounttable.h"

#include <QFile>

namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

QString decodeField(const QByteArray& field) {
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // i + 3 < size makes sure three digits follow the backslash: "\040" gives byte 32, a
        // blank. A backslash without three octal digits is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            bytes.append(static_cast<char>(((field[i + 1] - '0') << 6) |
                                           ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    // Paths are bytes in the file system's encoding.
    return QFile::decodeName(bytes);
}

}  // namespace

std::vector<MountedVolume> parseMountTable(const QByteArray& table) {
    std::vector<MountedVolume> mounts;
    for (const QByteArray& line : table.split('\n')) {
        // simplified trims the line and collapses whitespace runs to single blanks. Empty lines,
        // such as the one after the last newline, have fewer than three fields and are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) {
            continue;
        }
        mounts.push_back({decodeField(fields[0]), decodeField(fields[1]), decodeField(fields[2])});
    }
    return mounts;
}

// Any one of the three tests is enough.
bool isOptical(const MountedVolume& volume) {
    return volume.device.startsWith(QStringLiteral("/dev/sr")) ||
           volume.fileSystem == QStringLiteral("iso9660") ||
           volume.fileSystem == QStringLiteral("udf");
}

std::vector<MountedVolume> opticalVolumes(const std::vector<MountedVolume>& mounts) {
    std::vector<MountedVolume> optical;
    for (const MountedVolume& volume : mounts) {
        if (isOptical(volume)) {
            optical.push_back(volume);
        }
    }
    return optical;
}
