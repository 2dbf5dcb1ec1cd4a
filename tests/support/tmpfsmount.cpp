/*
 * Mounts a size-limited tmpfs over a folder in the constructor and records a failure as a message
 * instead of throwing; the destructor unmounts only when the mount succeeded.
 */
#include "tmpfsmount.h"

#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

TmpfsMount::TmpfsMount(const QString& folder, qint64 sizeInBytes, Access access) : folder_(folder) {
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(sizeInBytes);
    const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                options.constData()) != 0) {
        error_ = QStringLiteral("tmpfs kann nicht eingehängt werden: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

TmpfsMount::~TmpfsMount() {
    // MNT_DETACH lets the unmount go through even while files in it are still open.
    if (mounted_) {
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
}

bool TmpfsMount::makeReadOnly() {
    // A remount keeps the contents and changes only the flags.
    return ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
}
