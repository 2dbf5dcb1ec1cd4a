/*
 * Gives a volume's total size as statvfs reports it.
 */
#include "volumesize.h"

#include <QFile>

#include <sys/statvfs.h>

std::optional<std::uint64_t> systemVolumeSize(const QString& path) {
    struct statvfs volume {};
    if (::statvfs(QFile::encodeName(path).constData(), &volume) != 0) {
        return std::nullopt;
    }
    // The block count times the fragment size, the unit in which f_blocks is counted.
    return static_cast<std::uint64_t>(volume.f_blocks) * volume.f_frsize;
}
