/*
 * Copies one open file into another through their descriptors, in transfers of `blockSize ×
 * blocksPerTransfer` bytes. It first tries copy_file_range on Linux. From the first refusal on, it
 * switches for good to read and write through a buffer. A full disk, or a write that takes
 * nothing, yields ShortWrite; other system errors throw FileError with the system's message. After
 * each transfer, and once more at the end, the callback receives the running total.
 */
#include "blockcopy.h"

#include "fileerror.h"

#include <unistd.h>
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>

namespace {

enum class Step { Moved, End, ShortWrite, NotInKernel };

[[noreturn]] void throwError(const QString& what, int error) {
    throw FileError(what.arg(QString::fromLocal8Bit(std::strerror(error))));
}

bool isFullDisk(int error) {
    // Full device, exhausted quota and a file over its size limit all count as a full target, not
    // as a hard error.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Moves up to `size` bytes inside the kernel; NotInKernel when the two files do not allow it.
// A target that fills up takes part of the bytes first and refuses the rest on the next call.
Step kernelTransfer(int source, int target, qint64 size, qint64& moved) {
#ifdef Q_OS_LINUX
    ssize_t result;
    do {
        // Null offsets make the call use and advance both descriptors' own positions, so a later
        // read/write fallback continues from there.
        result = ::copy_file_range(source, nullptr, target, nullptr, static_cast<size_t>(size), 0);
    } while (result < 0 && errno == EINTR);
    if (result > 0) {
        moved = result;
        return Step::Moved;
    }
    if (result == 0) {
        return Step::End;
    }
    if (isFullDisk(errno)) {
        return Step::ShortWrite;
    }
    // These errors mean the pair of files cannot use this call, for example across file systems.
    if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) {
        return Step::NotInKernel;
    }
    throwError(QStringLiteral("Die Datenbank kann nicht kopiert werden: %1"), errno);
#else
    Q_UNUSED(source);
    Q_UNUSED(target);
    Q_UNUSED(size);
    Q_UNUSED(moved);
    return Step::NotInKernel;
#endif
}

// Reads up to the buffer's size and writes all of it.
Step memoryTransfer(int source, int target, QByteArray& buffer, qint64& moved) {
    ssize_t read;
    do {
        read = ::read(source, buffer.data(), static_cast<size_t>(buffer.size()));
    } while (read < 0 && errno == EINTR);
    if (read < 0) {
        throwError(QStringLiteral("Die Datenbank kann nicht gelesen werden: %1"), errno);
    }
    if (read == 0) {
        return Step::End;
    }
    // The loop retries partial writes and EINTR until the whole block read has been written.
    for (ssize_t written = 0; written < read;) {
        const ssize_t result =
            ::write(target, buffer.constData() + written, static_cast<size_t>(read - written));
        if (result > 0) {
            written += result;
        } else if (result == 0 || isFullDisk(errno)) {
            return Step::ShortWrite;
        } else if (errno != EINTR) {
            throwError(QStringLiteral("Die Sicherung kann nicht geschrieben werden: %1"), errno);
        }
    }
    moved = read;
    return Step::Moved;
}

}  // namespace

BlockCopy copyInBlocks(int source, int target, qint64 blockSize, int blocksPerTransfer,
                       const std::function<void(qint64 copied)>& copied) {
    // With 10000 and 100, each transfer moves up to 1,000,000 bytes.
    const qint64 transferSize = blockSize * blocksPerTransfer;
    QByteArray buffer;
    // Once false, this stays false, so the kernel path is not tried again after a refusal.
    bool inKernel = true;
    qint64 total = 0;
    for (;;) {
        qint64 moved = 0;
        Step step =
            inKernel ? kernelTransfer(source, target, transferSize, moved) : Step::NotInKernel;
        if (step == Step::NotInKernel) {
            // The kernel refuses before it moves anything, so the file positions still hold.
            inKernel = false;
            // The buffer is only allocated on the fallback path; after the first resize, later
            // ones keep the same size.
            buffer.resize(transferSize);
            step = memoryTransfer(source, target, buffer, moved);
        }
        switch (step) {
            case Step::ShortWrite:
                return BlockCopy::ShortWrite;
            case Step::End:
                // At the end, the final total is reported once more, so progress reaches the full
                // size even for an empty file.
                copied(total);
                return BlockCopy::Complete;
            case Step::Moved:
            case Step::NotInKernel:
                break;
        }
        // Moved bytes add to the running total before each report, so the callback sees a
        // cumulative count.
        total += moved;
        copied(total);
    }
}
