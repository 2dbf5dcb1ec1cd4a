#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One line of the mount table: which device or source is mounted where, with which file system.
struct MountedVolume {
    QString device;
    QString mountPoint;
    QString fileSystem;

    bool operator==(const MountedVolume&) const = default;
};

// The mounts of a table in the format of /proc/self/mounts, in mount order. Blanks, tabs,
// line breaks and backslashes inside a field come escaped as three octal digits (\040).
std::vector<MountedVolume> parseMountTable(const QByteArray& table);

// A CD or DVD: a device /dev/sr*, or a file system that only optical media carry.
bool isOptical(const MountedVolume& volume);

// The optical volumes among the mounts, in mount order.
std::vector<MountedVolume> opticalVolumes(const std::vector<MountedVolume>& mounts);
