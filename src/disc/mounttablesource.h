#pragma once

#include <QByteArray>
#include <QSocketNotifier>

// Where the mount watcher reads the mount table and learns that it changed: the system's own
// table, or one a test writes.
class MountTableSource {
public:
    virtual ~MountTableSource() = default;

    // The descriptor that turns ready when the table has changed (-1 when there is none), and
    // the kind of readiness that says so.
    virtual int changeDescriptor() const = 0;
    virtual QSocketNotifier::Type changeSignal() const = 0;
    // The whole table as it is now. Takes a pending change signal, so that the descriptor turns
    // ready again only for the next change.
    virtual QByteArray readTable() = 0;
};
