/*
 * Replaces files durably on POSIX systems. A file's data is flushed with fsync, and a copy takes
 * over the owner, group and permission bits of the file it will replace. The copy is renamed over
 * that file in one step, and the folder holding it is flushed so that the new name survives a
 * crash. Each failure throws DbError with the path and the system's error text.
 */
#include "filesync.h"

#include "dberror.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Reads errno at the moment of the call, so no other system call may run between the failure and
// this call.
[[noreturn]] void fail(const QString& what, const QString& path) {
    throw DbError(QStringLiteral("%1 \"%2\": %3")
                      .arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

// Opens the path only to flush it. The descriptor is closed on both the success and the failure
// path, and O_CLOEXEC keeps it out of any child process started meanwhile.
void syncPath(const QString& path, int flags, const QString& what) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        fail(what, path);
    }
    if (::fsync(descriptor) != 0) {
        // close may set errno itself, so the fsync error is saved and restored for the message.
        const int error = errno;
        ::close(descriptor);
        errno = error;
        fail(what, path);
    }
    ::close(descriptor);
}

}  // namespace

void syncFile(const QString& path) {
    syncPath(path, O_RDONLY, QStringLiteral("Die Datei kann nicht gesichert werden:"));
}

void renameOver(const QString& from, const QString& to) {
    // On POSIX, std::rename replaces an existing target; the message names the source path.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        fail(QStringLiteral("Die Datei kann nicht umbenannt werden:"), from);
    }
}

void takeOverAccess(const QString& original, const QString& copy) {
    struct stat status {};
    if (::stat(QFile::encodeName(original).constData(), &status) != 0) {
        fail(QStringLiteral("Die Rechte der Datei können nicht gelesen werden:"), original);
    }
    const QByteArray copyName = QFile::encodeName(copy);
    // Only the owner may give the copy to someone else; a user's own file keeps its owner then.
    [[maybe_unused]] const int owned = ::chown(copyName.constData(), status.st_uid, status.st_gid);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits of st_mode.
    if (::chmod(copyName.constData(), status.st_mode & 07777) != 0) {
        fail(QStringLiteral("Die Rechte der Datei können nicht gesetzt werden:"), copy);
    }
}

void syncFolderOf(const QString& path) {
    // O_DIRECTORY makes the open fail unless the parent path is a folder.
    syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY,
             QStringLiteral("Der Ordner kann nicht gesichert werden:"));
}
