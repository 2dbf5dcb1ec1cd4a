/*
 * Mounts folder a second time at mountPoint with a bind mount, creating the mount point first. On
 * failure it keeps the system's error text and leaves mounted_ false, and the destructor unmounts
 * only a mount that succeeded.
 */
#include "bindmount.h"

#include <sys/mount.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

BindMount::BindMount(const QString& folder, const QString& mountPoint) : mountPoint_(mountPoint) {
    QDir().mkpath(mountPoint);
    if (::mount(QFile::encodeName(folder).constData(), QFile::encodeName(mountPoint).constData(),
                nullptr, MS_BIND, nullptr) != 0) {
        error_ = QStringLiteral("Der Ordner kann nicht ein zweites Mal eingehängt werden: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

// MNT_DETACH removes the mount even while files under it are still open.
BindMount::~BindMount() {
    if (mounted_) {
        ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }
}
