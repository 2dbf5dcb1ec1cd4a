/*
 * An empty mount point or a failing statvfs call counts as no medium.
 */
#include "checkdrive.h"

#include <sys/statvfs.h>
#include <QFile>

bool checkdrive(const QString& mountPoint) {
    struct statvfs sizes {};
    return !mountPoint.isEmpty() &&
           ::statvfs(QFile::encodeName(mountPoint).constData(), &sizes) == 0;
}
