/*
 * Keeps the list of optical volumes in the mount table and emits a signal for each one that
 * appears between two reads. The first read happens in the constructor, and later reads happen
 * only when the source's change descriptor turns ready.
 */
#include "mountwatcher.h"

#include "mounttablesource.h"

#include <QSocketNotifier>
#include <algorithm>

MountWatcher::MountWatcher(MountTableSource& source, QObject* parent)
    : QObject(parent),
      source_(source),
      optical_(::opticalVolumes(parseMountTable(source.readTable()))) {
    // Without a descriptor no notifier is made, and the list stays as it was read in the
    // constructor.
    if (source_.changeDescriptor() < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(source_.changeDescriptor(), source_.changeSignal(), this);
    connect(notifier, &QSocketNotifier::activated, this, &MountWatcher::readChangedTable);
}

void MountWatcher::readChangedTable() {
    const std::vector<MountedVolume> before = std::move(optical_);
    optical_ = ::opticalVolumes(parseMountTable(source_.readTable()));
    // Copied first: a receiver may run a dialog whose event loop reads the table again.
    const std::vector<MountedVolume> now = optical_;
    for (const MountedVolume& volume : now) {
        // Only volumes new in all three fields are signalled. A volume that goes away emits
        // nothing.
        if (std::find(before.begin(), before.end(), volume) == before.end()) {
            Q_EMIT opticalVolumeMounted(volume);
        }
    }
}
