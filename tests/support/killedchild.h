#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// How a child program's run ended.
struct ChildRun {
    // The file events seen in the watched folder.
    int events = 0;
    bool killed = false;
    bool exitedNormally = false;
};

// Runs `program` with `arguments` while watching `folder` for the inotify events in `events`; at
// the `killAt`-th of them (0: never) the child is killed at once, as a crash or a power cut
// would end it. The child's standard output goes nowhere.
ChildRun runChildKilledAt(const QString& program, const QStringList& arguments,
                          const QString& folder, std::uint32_t events, int killAt);
