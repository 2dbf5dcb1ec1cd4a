#pragma once

#include "mounttablesource.h"

// The mount table of the program's own mount namespace, /proc/self/mounts. The kernel marks
// the open file with an exceptional condition (POLLPRI, POLLERR) after each mount or unmount
// and clears the mark when it has reported it, so watching it costs nothing while nothing
// changes.
class ProcMountTable final : public MountTableSource {
public:
    ProcMountTable();
    ~ProcMountTable() override;
    ProcMountTable(const ProcMountTable&) = delete;
    ProcMountTable& operator=(const ProcMountTable&) = delete;

    int changeDescriptor() const override { return descriptor_; }
    QSocketNotifier::Type changeSignal() const override { return QSocketNotifier::Exception; }
    QByteArray readTable() override;

private:
    int descriptor_;
};
