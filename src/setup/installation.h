#pragma once

#include "archiveheader.h"
#include "shortcuts.h"

#include <QString>

class Settings;

// What "Starten" does: unpacks the setup program's archive into the installation folder,
// creates the chosen shortcuts, records the installation in the settings and brings the
// registered collection to the current schema, in this order.
struct InstallRequest {
    QString setupFile;      // the setup program carrying the archive
    ArchiveHeader archive;  // its header
    QString installFolder;  // ends in a separator
    ShortcutChoice shortcuts;
    ShortcutFolders shortcutFolders;
};

enum class InstallOutcome { Installed, DamagedArchive };

// A damaged record stops the installation with DamagedArchive; the files written before it
// stay. Any other failure (a file or shortcut that cannot be written, an engine error of the
// upgrade) throws std::runtime_error with a German message, and the later steps do not run.
InstallOutcome install(const InstallRequest& request, Settings& settings);

// Records the installed version and returns the collection to upgrade: the registered
// "Database" while that file exists, else "movies.mdb" in the installation folder, which is
// then registered.
QString registerInstallation(Settings& settings, const QString& version,
                             const QString& installFolder);

// Opens the collection file `path`, runs the upgrade on it and closes it.
void upgradeCollection(const QString& path);
