/*
 * Tests the parser and filters for the system's mount table. parseMountTable splits each line into
 * device, mount point and file system with octal escapes undone. isOptical decides whether a
 * volume is a disc drive or a disc image, and opticalVolumes keeps those volumes in table order.
 */
#include "mounttable.h"

#include <gtest/gtest.h>
#include <ostream>

// Defined at global scope beside MountedVolume so that GoogleTest finds it and failure messages
// show the three fields.
void PrintTo(const MountedVolume& volume, std::ostream* out) {
    *out << '(' << volume.device.toStdString() << ", " << volume.mountPoint.toStdString() << ", "
         << volume.fileSystem.toStdString() << ')';
}

namespace {

TEST(MountTable, FieldsAreReadWithTheirEscapesUndone) {
    const struct {
        const char* line;
        MountedVolume expected;
    } cases[] = {
        {"/dev/sr0 /media/anna/FILM udf ro,nosuid,nodev,relatime 0 0",
         {"/dev/sr0", "/media/anna/FILM", "udf"}},
        {"/dev/sr0 /media/anna/MEIN\\040FILM udf ro 0 0",
         {"/dev/sr0", "/media/anna/MEIN FILM", "udf"}},
        {"/dev/sr1 /media/a\\011b\\012c iso9660 ro 0 0", {"/dev/sr1", "/media/a\tb\nc", "iso9660"}},
        {"/dev/sr1 /media/back\\134slash iso9660 ro 0 0",
         {"/dev/sr1", "/media/back\\slash", "iso9660"}},
        // Not three octal digits: the backslash is the path's own.
        {"/dev/sr1 /media/x\\8y\\04 iso9660 ro 0 0", {"/dev/sr1", "/media/x\\8y\\04", "iso9660"}},
        // Paths are UTF-8 bytes; an escape may stand for one of them.
        {"/dev/sr0 /media/Fr\xc3\xbchling\\040\\303\\244 udf ro 0 0",
         {"/dev/sr0", "/media/Fr\u00fchling \u00e4", "udf"}},
        {"server:/export\\040share /mnt/nfs nfs4 rw 0 0",
         {"server:/export share", "/mnt/nfs", "nfs4"}},
        // Columns are separated by any run of blanks or tabs.
        {"  /dev/sda1\t/  ext4   rw 0 0", {"/dev/sda1", "/", "ext4"}},
    };
    // The escapes \303\244 stand for the two UTF-8 bytes of "ä", so a field must be unescaped as
    // bytes before it is decoded as text.
    for (const auto& c : cases) {
        EXPECT_EQ(parseMountTable(c.line), std::vector<MountedVolume>{c.expected}) << c.line;
    }
}

TEST(MountTable, LinesWithoutThreeFieldsAreLeftOut) {
    // Blank lines and lines with fewer than three fields, such as "/dev/sda1 /" and "nothing", are
    // dropped; the options and numbers after the third field are not needed.
    EXPECT_EQ(parseMountTable("\n\n/dev/sda1 /\nnothing\n/dev/sr0 /media/cd udf ro 0 0\n"),
              (std::vector<MountedVolume>{{"/dev/sr0", "/media/cd", "udf"}}));
    EXPECT_TRUE(parseMountTable("").empty());
}

TEST(MountTable, OpticalVolumesAreDiscDrivesOrDiscFileSystems) {
    const struct {
        MountedVolume volume;
        bool optical;
    } cases[] = {
        {{"/dev/sr0", "/media/cd", "udf"}, true},
        {{"/dev/sr1", "/media/cd", "iso9660"}, true},
        // A drive whose disc the system mounted with another file system.
        {{"/dev/sr0", "/media/cd", "hfsplus"}, true},
        // Disc images mounted through a loop device.
        {{"/dev/loop0", "/mnt/image", "iso9660"}, true},
        {{"/dev/loop1", "/mnt/image", "udf"}, true},
        {{"/dev/sda1", "/", "ext4"}, false},
        {{"/dev/sdb1", "/media/stick", "vfat"}, false},
        {{"tmpfs", "/tmp", "tmpfs"}, false},
        {{"/dev/sda2", "/media/udf", "ext4"}, false},
        {{"proc", "/proc", "proc"}, false},
    };
    // Here sr devices count with any file system and loop devices with iso9660 or udf. The mount
    // point's name does not count, as /media/udf on ext4 shows.
    for (const auto& c : cases) {
        EXPECT_EQ(isOptical(c.volume), c.optical) << testing::PrintToString(c.volume);
    }
}

TEST(MountTable, OpticalVolumesComeInMountOrder) {
    const std::vector<MountedVolume> mounts = parseMountTable(
        "proc /proc proc rw 0 0\n"
        "/dev/sr1 /media/anna/ZWEI udf ro 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sr0 /media/anna/EINS iso9660 ro 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/loop3 /mnt/bild udf ro 0 0\n");
    // sr1 stays ahead of sr0 because the table lists it first; the result is not sorted by device.
    EXPECT_EQ(opticalVolumes(mounts), (std::vector<MountedVolume>{
                                          {"/dev/sr1", "/media/anna/ZWEI", "udf"},
                                          {"/dev/sr0", "/media/anna/EINS", "iso9660"},
                                          {"/dev/loop3", "/mnt/bild", "udf"},
                                      }));
}

}  // namespace
