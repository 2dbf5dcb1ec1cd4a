#include "backup.h"

#include "blockcopy.h"
#include "fileerror.h"
#include "folderchooser.h"
#include "leftovers.h"
#include "progress.h"
#include "prompts.h"
#include "samefile.h"

#include <sys/statvfs.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kBlockSize = 10000;
// Blocks moved at a time, one progress step each: often enough to keep the windows painting,
// few enough system calls to copy about as fast as cp.
constexpr int kBlocksPerTransfer = 100;

void showCopyError(Prompts& prompts) {
    prompts.message(MessageKind::Error,
                    u"Während des Kopiervorganges ist ein Fehler aufgetreten."_s);
}

}  // namespace

qint64 freeSpaceOf(const QString& folder) {
    // The folder's own file system, whatever the mount table says of it: in a container or a
    // chroot the table may not name the folder's mount at all.
    struct statvfs volume {};
    if (::statvfs(QFile::encodeName(folder).constData(), &volume) != 0) {
        // Unknown: the copy itself finds out whether the space suffices.
        return std::numeric_limits<qint64>::max();
    }
    return static_cast<qint64>(volume.f_bavail) * static_cast<qint64>(volume.f_frsize);
}

void backupDatabase(const QString& databasePath, Prompts& prompts, Progress& progress,
                    const Leftovers& leftovers, const FreeSpace& freeSpace) {
    const std::optional<QString> folder = chooseFolder(prompts, u"Ordner suchen"_s);
    if (!folder || folder->isEmpty()) {
        return;
    }
    const QFileInfo database(databasePath);
    if (isSameFile(database.absolutePath(), *folder)) {
        prompts.message(MessageKind::Error,
                        u"Die Datenbank kann nicht in den gewählten Ordner kopiert werden, da "
                        u"dieser die aktuell verwendete MOVIES.MDB enthält."_s);
        return;
    }
    const QString target = QDir(*folder).filePath(database.fileName());
    // A hard link elsewhere names the open collection too.
    if (refuseCollectionAsTarget(target, databasePath, prompts)) {
        return;
    }
    if (freeSpace(*folder) < database.size()) {
        prompts.message(
            MessageKind::Error,
            u"Das Ziellaufwerk bietet nicht genug freien Speicher für die Operation."_s);
        return;
    }

    // The blocks go between the two descriptors directly; no buffer of QFile may hold any.
    QFile source(databasePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw FileError(u"Die Datei \"%1\" kann nicht gelesen werden: %2"_s.arg(
            QDir::toNativeSeparators(databasePath), source.errorString()));
    }
    const QString partial = Leftovers::partialBackupName(target);
    leftovers.noteBackupCopy(partial);
    // Whatever happens below, the half copy is gone or has its name when this returns.
    const auto forget = qScopeGuard([&leftovers] { leftovers.forgetBackupCopy(); });
    QFile copy(partial);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        throw FileError(u"Die Datei \"%1\" kann nicht angelegt werden: %2"_s.arg(
            QDir::toNativeSeparators(target), copy.errorString()));
    }
    bool complete = false;
    try {
        ProgressRun run(progress, u"Die Datenbank wird gesichert ..."_s, database.size());
        complete =
            copyInBlocks(source.handle(), copy.handle(), kBlockSize, kBlocksPerTransfer,
                         [&run](qint64 copied) { run.advance(copied); }) == BlockCopy::Complete;
        copy.close();
        complete = complete && copy.error() == QFileDevice::NoError;
    } catch (...) {
        copy.close();
        QFile::remove(partial);
        throw;
    }
    source.close();
    if (!complete) {
        QFile::remove(partial);
        showCopyError(prompts);
        return;
    }
    // rename(2) replaces an earlier backup of that name in one step.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        QFile::remove(partial);
        throw FileError(u"Die Datei \"%1\" kann nicht angelegt werden: %2"_s.arg(
            QDir::toNativeSeparators(target), QString::fromLocal8Bit(std::strerror(error))));
    }
    prompts.message(MessageKind::Information, u"Der Vorgang wurde erfolgreich abgeschlossen."_s);
}
