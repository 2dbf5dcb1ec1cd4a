/*
 * Exercises the mount table taken from the program's own mount list. It needs a change descriptor
 * that reports through exception readiness (POLLPRI), a table that is read from the start on every
 * call, and a real tmpfs mount that wakes a QSocketNotifier. The mount test is skipped when the
 * environment refuses the mount.
 */
#include "procmounttable.h"

#include "mounttable.h"
#include "tmpfsmount.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <QDir>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Parses the raw table and looks for an exact match of the mount point string.
bool isMounted(const QByteArray& table, const QString& mountPoint) {
    const std::vector<MountedVolume> mounts = parseMountTable(table);
    return std::any_of(mounts.begin(), mounts.end(), [&](const MountedVolume& volume) {
        return volume.mountPoint == mountPoint;
    });
}

TEST(ProcMountTable, ReadsTheProgramsOwnTable) {
    ProcMountTable table;
    ASSERT_GE(table.changeDescriptor(), 0);
    EXPECT_EQ(table.changeSignal(), QSocketNotifier::Exception);
    EXPECT_TRUE(isMounted(table.readTable(), u"/proc"_s));
    // Read again from the start, not from where the last read stopped.
    EXPECT_TRUE(isMounted(table.readTable(), u"/proc"_s));
}

TEST(ProcMountTable, SignalsNothingWhileNothingChanges) {
    ProcMountTable table;
    // Otherwise the notifier would wake the program all the time.
    pollfd watched{table.changeDescriptor(), POLLPRI, 0};
    // A timeout of zero makes poll only sample the descriptor; a result of 0 means no priority
    // event is pending on a freshly opened table.
    EXPECT_EQ(::poll(&watched, 1, 0), 0);
}

TEST(ProcMountTable, SignalsAMountThroughTheExceptionNotifier) {
    ProcMountTable table;
    QSocketNotifier notifier(table.changeDescriptor(), table.changeSignal());
    QSignalSpy changed(&notifier, &QSocketNotifier::activated);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString mountPoint = folder.filePath(u"scheibe"_s);

    const TmpfsMount mount(mountPoint, 1 << 20);
    if (!mount.isMounted()) {
        GTEST_SKIP() << mount.error().toStdString();
    }

    // The spy waits up to ten seconds for the notifier to fire after the mount.
    ASSERT_TRUE(changed.wait(10000));
    // The comparison uses the canonical path, because the temporary folder's path may pass through
    // a symlink that the mount table does not show.
    EXPECT_TRUE(isMounted(table.readTable(), QDir(mountPoint).canonicalPath()));
}

}  // namespace
