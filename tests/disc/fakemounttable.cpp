/*
 * Implements the test mount table. setMounts writes lines in the system's escaped format to a file
 * in a temporary folder and adds one to an eventfd counter, which makes the descriptor readable
 * for a watcher. readTable drains that counter and returns the file's content. The constructor
 * writes an empty table, so a fresh table already has one pending change.
 */
#include "fakemounttable.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <QFile>
#include <cstdint>
#include <stdexcept>

namespace {

QByteArray escaped(const QString& field) {
    QByteArray out;
    for (const char byte : QFile::encodeName(field)) {
        if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\\') {
            // Each such byte becomes a backslash and three octal digits: a blank, 32, gives \040,
            // and a backslash, 92, gives \134.
            out += '\\' +
                   QByteArray::number(static_cast<unsigned char>(byte), 8).rightJustified(3, '0');
        } else {
            out += byte;
        }
    }
    return out;
}

}  // namespace

QByteArray mountTableLine(const MountedVolume& volume) {
    return escaped(volume.device) + ' ' + escaped(volume.mountPoint) + ' ' +
           escaped(volume.fileSystem) + " ro,relatime 0 0\n";
}

FakeMountTable::FakeMountTable()
    : path_(folder_.filePath(QStringLiteral("mounts"))),
      eventDescriptor_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (eventDescriptor_ < 0) {
        throw std::runtime_error("no eventfd for the test's mount table");
    }
    setMounts({});
}

FakeMountTable::~FakeMountTable() {
    ::close(eventDescriptor_);
}

void FakeMountTable::setMounts(const std::vector<MountedVolume>& mounts) {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("the test's mount table cannot be written");
    }
    for (const MountedVolume& volume : mounts) {
        file.write(mountTableLine(volume));
    }
    file.close();
    const std::uint64_t one = 1;
    // An eventfd write adds the 8-byte value to its counter; a write of fewer than 8 bytes means
    // no signal was given.
    if (::write(eventDescriptor_, &one, sizeof one) != sizeof one) {
        throw std::runtime_error("the test's mount table cannot signal a change");
    }
}

QByteArray FakeMountTable::readTable() {
    // Reading resets the counter to zero, so the descriptor stays unreadable until the next
    // setMounts. With a zero counter the read fails and the failure is ignored.
    std::uint64_t pending = 0;
    // Nonblocking: without a pending change there is nothing to take.
    [[maybe_unused]] const ssize_t taken = ::read(eventDescriptor_, &pending, sizeof pending);
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
