/*
 * Cleans up after a killed compaction or backup. The backup's partial name is kept in a note file
 * written atomically through QSaveFile; at start-up the compaction copy beside the collection, the
 * noted partial copy and the note itself are removed.
 */
#include "leftovers.h"

#include "database.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QString kPartialSuffix = u".teil"_s;

void removeFile(const QString& path) {
    // Only a regular file is removed, never a folder of the same name.
    if (QFileInfo(path).isFile()) {
        QFile::remove(path);
    }
}

}  // namespace

Leftovers::Leftovers(QString noteFile) : noteFile_(std::move(noteFile)) {}

Leftovers Leftovers::inSettingsFolder(const QString& settingsFolder) {
    return Leftovers(settingsFolder + u"/Zelluvo-Sicherung.unfertig"_s);
}

QString Leftovers::partialBackupName(const QString& target) {
    return target + kPartialSuffix;
}

void Leftovers::noteBackupCopy(const QString& partialCopy) const {
    QSaveFile note(noteFile_);
    if (note.open(QIODevice::WriteOnly)) {
        note.write(partialCopy.toUtf8());
        note.commit();
    }
}

void Leftovers::forgetBackupCopy() const {
    QFile::remove(noteFile_);
}

void Leftovers::removeAfterKill(const QString& collectionPath) const {
    removeFile(Database::compactionCopyOf(collectionPath));
    QFile note(noteFile_);
    if (!note.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString partialCopy = QString::fromUtf8(note.readAll());
    note.close();
    // A note that names anything else is not the program's.
    if (partialCopy.endsWith(kPartialSuffix)) {
        removeFile(partialCopy);
    }
    // The note goes even when it named nothing acceptable, so a stray note does not outlive this
    // start.
    forgetBackupCopy();
}
