#pragma once

#include <QString>

// The partial files of a compaction or backup that was killed, removed at the next start. A
// compaction's copy lies beside the collection under a name of the store's; a backup's copy
// lies in a folder of the user's choice, so its name is noted in a file while it is written.
class Leftovers {
public:
    // `noteFile` is where the name of a backup copy in progress is kept.
    explicit Leftovers(QString noteFile);
    // The program's own: the note lies in the folder of the user's settings.
    static Leftovers inSettingsFolder(const QString& settingsFolder);

    // Before a backup copy is written, and once it has its final name or is gone.
    void noteBackupCopy(const QString& partialCopy) const;
    void forgetBackupCopy() const;

    // Removes the compacted copy of the collection at `collectionPath` and a noted backup copy;
    // only files of the names the program gives them.
    void removeAfterKill(const QString& collectionPath) const;

    // The name a backup copy has until it is complete.
    static QString partialBackupName(const QString& target);

private:
    QString noteFile_;
};
