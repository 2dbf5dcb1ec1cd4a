#pragma once

#include "mounttable.h"
#include "mounttablesource.h"

#include <QTemporaryDir>
#include <vector>

// A mount table that a test writes: a file it rewrites, and an eventfd that it counts up to
// tell the watcher, which a pipe or the kernel's table would do with their own readiness.
class FakeMountTable final : public MountTableSource {
public:
    FakeMountTable();
    ~FakeMountTable() override;
    FakeMountTable(const FakeMountTable&) = delete;
    FakeMountTable& operator=(const FakeMountTable&) = delete;

    // Writes the table in the system's format, fields escaped, and signals the change.
    void setMounts(const std::vector<MountedVolume>& mounts);

    int changeDescriptor() const override { return eventDescriptor_; }
    QSocketNotifier::Type changeSignal() const override { return QSocketNotifier::Read; }
    QByteArray readTable() override;

private:
    QTemporaryDir folder_;
    QString path_;
    int eventDescriptor_;
};

// A table line as the system writes it: blanks, tabs, line breaks and backslashes inside a
// field escaped as three octal digits.
QByteArray mountTableLine(const MountedVolume& volume);
