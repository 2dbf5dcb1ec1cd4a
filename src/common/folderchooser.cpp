/*
 * Passes the start folder on only when it names an existing directory; otherwise it passes an
 * empty one.
 */
#include "folderchooser.h"

#include "prompts.h"

#include <QFileInfo>

std::optional<QString> chooseFolder(Prompts& prompts, const QString& title,
                                    const QString& initialFolder) {
    const bool exists = !initialFolder.isEmpty() && QFileInfo(initialFolder).isDir();
    return prompts.chooseFolder(title, exists ? initialFolder : QString());
}
