#pragma once

#include <QString>

// Where the setup program puts the shortcuts it offers. The folders need not exist yet.
struct ShortcutFolders {
    QString desktop;       // the user's desktop
    QString applications;  // the applications menu's folder of the user
    QString launchers;     // a folder of programs on the user's PATH
};

// The current user's folders: the desktop and the applications menu as the freedesktop base
// and user folders name them, and ~/.local/bin, which those rules put on the PATH.
ShortcutFolders userShortcutFolders();
