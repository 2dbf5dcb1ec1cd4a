/*
 * Backs up the collection file. It asks for a folder, refuses the folder holding the database and
 * checks free space. It then copies through `copyInBlocks` into "<name>.teil", reporting progress.
 * Only a complete copy is renamed to the database's name; any failure removes the partial file.
 * Errors opening or renaming files throw FileError, while an incomplete copy only shows a message.
 */
#include "backup.h"

#include "blockcopy.h"
#include "fileerror.h"
#include "folderchooser.h"
#include "progress.h"
#include "prompts.h"
#include "samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A block size of 10000 bytes; each transfer moves 100 of them, about a megabyte.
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
    return QStorageInfo(folder).bytesAvailable();
}

void backupDatabase(const QString& databasePath, Prompts& prompts, Progress& progress,
                    const FreeSpace& freeSpace) {
    const std::optional<QString> folder = chooseFolder(prompts, u"Ordner suchen"_s);
    // A cancelled chooser and an empty choice both end the backup silently.
    if (!folder || folder->isEmpty()) {
        return;
    }
    const QFileInfo database(databasePath);
    // The check compares the database's folder itself with the chosen folder, not paths as text.
    if (isSameFile(database.absolutePath(), *folder)) {
        prompts.message(MessageKind::Error,
                        u"Die Datenbank kann nicht in den gewählten Ordner kopiert werden, da "
                        u"dieser die aktuell verwendete MOVIES.MDB enthält."_s);
        return;
    }
    const QString target = QDir(*folder).filePath(database.fileName());
    // For example, a 5 MB database and 4 MB free stop the backup before any file is created.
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
    const QString partial = target + u".teil"_s;
    QFile copy(partial);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        throw FileError(u"Die Datei \"%1\" kann nicht angelegt werden: %2"_s.arg(
            QDir::toNativeSeparators(partial), copy.errorString()));
    }
    bool complete = false;
    try {
        // The progress run spans the copy; when it ends, whether normally or by an exception, the
        // run is destroyed.
        ProgressRun run(progress, u"Die Datenbank wird gesichert ..."_s, database.size());
        complete =
            copyInBlocks(source.handle(), copy.handle(), kBlockSize, kBlocksPerTransfer,
                         [&run](qint64 copied) { run.advance(copied); }) == BlockCopy::Complete;
        copy.close();
        // Closing can still report a write error, so the copy counts as complete only if it closed
        // cleanly.
        complete = complete && copy.error() == QFileDevice::NoError;
    } catch (...) {
        // On an exception, the partial file is closed and removed before the error moves on, so no
        // ".teil" is left behind.
        copy.close();
        QFile::remove(partial);
        throw;
    }
    source.close();
    // A short write from a full disk ends here with a message, not an exception.
    if (!complete) {
        QFile::remove(partial);
        showCopyError(prompts);
        return;
    }
    // rename(2) replaces an earlier backup of that name in one step.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        throw FileError(u"Die Datei \"%1\" kann nicht angelegt werden."_s.arg(
            QDir::toNativeSeparators(target)));
    }
    prompts.message(MessageKind::Information, u"Der Vorgang wurde erfolgreich abgeschlossen."_s);
}
