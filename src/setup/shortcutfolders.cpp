/*
 * Builds the current user's shortcut folders from Qt's writable standard locations and from a
 * folder under the home directory.
 */
#include "shortcutfolders.h"

#include <QDir>
#include <QStandardPaths>

ShortcutFolders userShortcutFolders() {
    return {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
            QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
            QDir::home().filePath(QStringLiteral(".local/bin"))};
}
