/*
 * Reads byte ranges and big-endian numbers from one IFO file, using a descriptor opened at
 * construction and a size taken once from fstat. Every range is checked against that size, and a
 * read that ends short is treated as an error. All errors go through fail, which throws
 * DiscReadError, so callers never get a partial value.
 */
#include "ifofile.h"

#include "discreaderror.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// When open fails, fail throws and nothing after it runs.
IfoFile::IfoFile(const QString& path) : path_(path) {
    const QByteArray native = QFile::encodeName(path);
    descriptor_ = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) {
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        // errno is saved before close can change it. The descriptor is closed here because a
        // constructor that throws never runs its destructor.
        const int error = errno;
        ::close(descriptor_);
        descriptor_ = -1;
        fail(QString::fromLocal8Bit(std::strerror(error)));
    }
    // The size is fixed at this point; later checks compare against it even if the file changes.
    size_ = static_cast<std::uint64_t>(status.st_size);
}

IfoFile::~IfoFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

void IfoFile::requireSize(std::uint64_t bytes) const {
    if (bytes > size_) {
        fail(QStringLiteral("Sie endet vor Byte %1.").arg(bytes));
    }
}

QByteArray IfoFile::read(std::uint64_t offset, std::uint64_t length) const {
    // Written so it cannot overflow: offset + length could wrap around, while size_ - offset
    // cannot once offset is within the size.
    if (offset > size_ || length > size_ - offset) {
        fail(QStringLiteral("Sie endet vor Byte %1.").arg(offset + length));
    }
    QByteArray bytes = readUpTo(offset, length);
    // A short result means the file shrank after it was opened.
    if (static_cast<std::uint64_t>(bytes.size()) != length) {
        fail(QStringLiteral("Sie endet vor Byte %1.").arg(offset + length));
    }
    return bytes;
}

QByteArray IfoFile::readUpTo(std::uint64_t offset, std::uint64_t length) const {
    if (offset >= size_) {
        return {};
    }
    // Clamped to the end of the file: with offset 10 and a size of 16, at most 6 bytes are read.
    const std::uint64_t wanted = std::min(length, size_ - offset);
    QByteArray bytes(static_cast<qsizetype>(wanted), '\0');
    std::uint64_t done = 0;
    while (done < wanted) {
        // pread leaves the file position alone and may return fewer bytes than asked for, so the
        // loop goes on until done reaches wanted. An interrupted call is simply retried.
        const ssize_t got = ::pread(descriptor_, bytes.data() + done, wanted - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (got == 0) {
            // The file shrank since it was opened.
            break;
        }
        done += static_cast<std::uint64_t>(got);
    }
    // Cuts the buffer to the bytes actually read when the loop stopped early at end of file.
    bytes.truncate(static_cast<qsizetype>(done));
    return bytes;
}

std::uint8_t IfoFile::byteAt(std::uint64_t offset) const {
    return static_cast<std::uint8_t>(read(offset, 1).at(0));
}

// Each byte shifts in below the ones before it: 00 00 01 02 gives 258.
std::uint32_t IfoFile::uint32At(std::uint64_t offset) const {
    const QByteArray bytes = read(offset, 4);
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<std::uint8_t>(byte);
    }
    return value;
}

void IfoFile::fail(const QString& reason) const {
    throw DiscReadError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                            .arg(QDir::toNativeSeparators(path_), reason));
}
