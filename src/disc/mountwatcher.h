#pragma once

#include "mounttable.h"

#include <QObject>
#include <vector>

class MountTableSource;

// Watches the mount table for optical volumes that get mounted: an inserted disc, once the
// system has mounted it. It reads the table when its source says it changed, never on a timer.
class MountWatcher : public QObject {
    Q_OBJECT

public:
    explicit MountWatcher(MountTableSource& source, QObject* parent = nullptr);

    // The optical volumes of the table as last read, in mount order.
    const std::vector<MountedVolume>& opticalVolumes() const { return optical_; }

Q_SIGNALS:
    // An optical volume that the table did not hold when it was read before.
    void opticalVolumeMounted(const MountedVolume& volume);

private:
    void readChangedTable();

    MountTableSource& source_;
    std::vector<MountedVolume> optical_;
};
