/*
 * Checks that a watcher over a fake mount table lists the optical mounts present when it is built,
 * and emits opticalVolumeMounted only for optical mounts that appear later. Each test fills the
 * table before it constructs the watcher, attaches a QSignalSpy, then changes the table and waits
 * on the event loop for the report. The fixtures differ by file system: the expectations treat udf
 * and iso9660 as optical and ext4 and vfat as not. A disc that leaves the table and comes back is
 * reported again.
 */
#include "mountwatcher.h"

#include "fakemounttable.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const MountedVolume kSystem{u"/dev/sda1"_s, u"/"_s, u"ext4"_s};
const MountedVolume kFirstDisc{u"/dev/sr0"_s, u"/media/anna/EINS"_s, u"udf"_s};
const MountedVolume kSecondDisc{u"/dev/sr1"_s, u"/media/anna/ZWEI FILME"_s, u"iso9660"_s};
const MountedVolume kStick{u"/dev/sdb1"_s, u"/media/anna/STICK"_s, u"vfat"_s};

// Generous: the report comes as soon as the event loop sees the change, long before this.
constexpr int kPatience = 10000;

// Takes the first argument of each recorded emission in emission order, so that a whole series of
// reports can be compared with one vector.
std::vector<MountedVolume> reported(const QSignalSpy& spy) {
    std::vector<MountedVolume> volumes;
    for (const QList<QVariant>& arguments : spy) {
        volumes.push_back(arguments.at(0).value<MountedVolume>());
    }
    return volumes;
}

class MountWatcherTest : public testing::Test {
protected:
    FakeMountTable table;
};

TEST_F(MountWatcherTest, ReportsANewOpticalMountAsSoonAsTheTableChanges) {
    table.setMounts({kSystem, kFirstDisc});
    MountWatcher watcher(table);
    QSignalSpy mounted(&watcher, &MountWatcher::opticalVolumeMounted);
    EXPECT_EQ(watcher.opticalVolumes(), std::vector<MountedVolume>{kFirstDisc});

    table.setMounts({kSystem, kFirstDisc, kStick, kSecondDisc});

    // The spy's wait returns after the first emission, so everything checked below must come out
    // of the handling of this one table change.
    ASSERT_TRUE(mounted.wait(kPatience));
    // The disc that was there before and the stick are not news.
    EXPECT_EQ(reported(mounted), std::vector<MountedVolume>{kSecondDisc});
    EXPECT_EQ(watcher.opticalVolumes(), (std::vector<MountedVolume>{kFirstDisc, kSecondDisc}));
}

TEST_F(MountWatcherTest, DiscsMountedTogetherAreReportedInMountOrder) {
    table.setMounts({kSystem});
    MountWatcher watcher(table);
    QSignalSpy mounted(&watcher, &MountWatcher::opticalVolumeMounted);

    table.setMounts({kSystem, kSecondDisc, kFirstDisc});

    // Both discs must be in the spy after a wait that ends at the first emission, so both are
    // expected from the same change, in table order (sr1 before sr0) rather than by device name.
    ASSERT_TRUE(mounted.wait(kPatience));
    EXPECT_EQ(reported(mounted), (std::vector<MountedVolume>{kSecondDisc, kFirstDisc}));
}

TEST_F(MountWatcherTest, ADiscMountedAgainAfterItsEjectionIsNewAgain) {
    table.setMounts({kSystem, kFirstDisc});
    MountWatcher watcher(table);
    QSignalSpy mounted(&watcher, &MountWatcher::opticalVolumeMounted);

    table.setMounts({kSystem});
    // Waiting until the watcher's list is empty shows that it has read the table without the disc;
    // otherwise the next table could be the first one it reads, and the disc would never seem to
    // have left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.opticalVolumes().empty(); }, kPatience));
    table.setMounts({kSystem, kStick, kFirstDisc});

    ASSERT_TRUE(mounted.wait(kPatience));
    EXPECT_EQ(reported(mounted), std::vector<MountedVolume>{kFirstDisc});
}

}  // namespace
