/*
 * Reads /proc/self/mounts through one descriptor kept open for the object's lifetime, which also
 * serves as the change descriptor.
 */
#include "procmounttable.h"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>

ProcMountTable::ProcMountTable() : descriptor_(::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC)) {}

ProcMountTable::~ProcMountTable() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

// The poll that reported a change has already cleared it, so reading only reads.
QByteArray ProcMountTable::readTable() {
    QByteArray table;
    // Seeking back to 0 makes each call read the whole table again. A missing descriptor or a
    // failed seek gives an empty table.
    if (descriptor_ < 0 || ::lseek(descriptor_, 0, SEEK_SET) != 0) {
        return table;
    }
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t count = ::read(descriptor_, chunk.data(), chunk.size());
        if (count > 0) {
            table.append(chunk.data(), count);
        } else if (count == 0 || errno != EINTR) {
            return table;
        }
    }
}
