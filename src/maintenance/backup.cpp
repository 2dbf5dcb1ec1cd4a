#include "backup.h"

#include "fileerror.h"
#include "folderchooser.h"
#include "progress.h"
#include "prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kBlockSize = 10000;
// Blocks between two progress steps: often enough to keep the windows painting, rarely
// enough to cost nothing next to the copying.
constexpr int kBlocksPerStep = 100;

// Another spelling of the same folder, or a link to it, is the same folder.
bool isSameFolder(const QString& left, const QString& right) {
    const QFileInfo leftInfo(left);
    const QFileInfo rightInfo(right);
    if (leftInfo.exists() && rightInfo.exists()) {
        return leftInfo.canonicalFilePath() == rightInfo.canonicalFilePath();
    }
    return QDir::cleanPath(leftInfo.absoluteFilePath()) ==
           QDir::cleanPath(rightInfo.absoluteFilePath());
}

void showCopyError(Prompts& prompts) {
    prompts.message(MessageKind::Error,
                    u"Während des Kopiervorganges ist ein Fehler aufgetreten."_s);
}

// Copies block by block; false when a block could not be written completely.
bool copyBlocks(QFile& source, QFile& target, ProgressRun& run) {
    QByteArray block(kBlockSize, Qt::Uninitialized);
    qint64 copied = 0;
    for (int blocks = 1;; ++blocks) {
        const qint64 read = source.read(block.data(), kBlockSize);
        if (read < 0) {
            throw FileError(u"Die Datei \"%1\" kann nicht gelesen werden: %2"_s.arg(
                QDir::toNativeSeparators(source.fileName()), source.errorString()));
        }
        if (read == 0) {
            run.advance(copied);
            return true;
        }
        if (target.write(block.constData(), read) != read) {
            return false;
        }
        copied += read;
        if (blocks % kBlocksPerStep == 0) {
            run.advance(copied);
        }
    }
}

}  // namespace

qint64 freeSpaceOf(const QString& folder) {
    return QStorageInfo(folder).bytesAvailable();
}

void backupDatabase(const QString& databasePath, Prompts& prompts, Progress& progress,
                    const FreeSpace& freeSpace) {
    const std::optional<QString> folder = chooseFolder(prompts, u"Ordner suchen"_s);
    if (!folder || folder->isEmpty()) {
        return;
    }
    const QFileInfo database(databasePath);
    if (isSameFolder(database.absolutePath(), *folder)) {
        prompts.message(MessageKind::Error,
                        u"Die Datenbank kann nicht in den gewählten Ordner kopiert werden, da "
                        u"dieser die aktuell verwendete MOVIES.MDB enthält."_s);
        return;
    }
    const QString target = QDir(*folder).filePath(database.fileName());
    if (freeSpace(*folder) < database.size()) {
        prompts.message(
            MessageKind::Error,
            u"Das Ziellaufwerk bietet nicht genug freien Speicher für die Operation."_s);
        return;
    }

    QFile source(databasePath);
    if (!source.open(QIODevice::ReadOnly)) {
        throw FileError(u"Die Datei \"%1\" kann nicht gelesen werden: %2"_s.arg(
            QDir::toNativeSeparators(databasePath), source.errorString()));
    }
    // Unbuffered, so that each block's write tells at once whether it went through whole.
    const QString partial = target + u".teil"_s;
    QFile copy(partial);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        throw FileError(u"Die Datei \"%1\" kann nicht angelegt werden: %2"_s.arg(
            QDir::toNativeSeparators(partial), copy.errorString()));
    }
    bool complete = false;
    try {
        ProgressRun run(progress, u"Die Datenbank wird gesichert ..."_s, database.size());
        complete = copyBlocks(source, copy, run);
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
        QFile::remove(partial);
        throw FileError(u"Die Datei \"%1\" kann nicht angelegt werden."_s.arg(
            QDir::toNativeSeparators(target)));
    }
    prompts.message(MessageKind::Information, u"Der Vorgang wurde erfolgreich abgeschlossen."_s);
}
