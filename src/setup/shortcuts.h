#pragma once

#include "shortcutfolders.h"

#include <QString>

// The shortcuts the setup program can create, each starting the installed program in its
// folder: a desktop entry on the desktop, one in the applications menu under "Tessaloft", and
// a launcher script on the PATH.
struct ShortcutChoice {
    bool desktop = false;
    bool startMenu = true;
    bool quickLaunch = false;
};

// The program's file in the installation folder `installFolder` (ending in a separator).
QString installedProgram(const QString& installFolder);

// The files the chosen shortcuts are written to.
QString desktopShortcutFile(const ShortcutFolders& folders);
QString startMenuShortcutFile(const ShortcutFolders& folders);
QString quickLaunchShortcutFile(const ShortcutFolders& folders);

// A freedesktop desktop entry that starts `program` with the working folder `folder`.
QString desktopEntry(const QString& program, const QString& folder);
// A shell script that changes into `folder` and runs `program` with the script's arguments.
QString launcherScript(const QString& program, const QString& folder);

// `text` as one argument of a desktop entry's Exec key, quoted and escaped for it.
QString execArgument(const QString& text);
// `text` as one word for the shell: single-quoted, with each "'" written as '\''.
QString shellWord(const QString& text);

// Writes the chosen shortcuts to the installed program in `installFolder`, creating their
// folders where missing. Throws std::runtime_error with a German message when one cannot be
// written; the ones written before it stay.
void createShortcuts(const ShortcutChoice& choice, const ShortcutFolders& folders,
                     const QString& installFolder);
