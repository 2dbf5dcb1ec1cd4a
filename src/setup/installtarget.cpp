#include "installtarget.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isInside(const QString& canonicalPath, const QString& canonicalFolder) {
    return canonicalPath == canonicalFolder ||
           canonicalPath.startsWith(canonicalFolder.endsWith(QLatin1Char('/'))
                                        ? canonicalFolder
                                        : canonicalFolder + QLatin1Char('/'));
}

// The deepest folder on the way to `path` that exists, with every link resolved. Folders below
// it do not exist yet, and the name holds no "..", so they cannot lead anywhere else.
QString canonicalExistingAncestor(const QString& path) {
    QString ancestor = QFileInfo(path).absolutePath();
    for (;;) {
        const QString canonical = QFileInfo(ancestor).canonicalFilePath();
        if (!canonical.isEmpty()) {
            return canonical;
        }
        const QString parent = QFileInfo(ancestor).absolutePath();
        if (parent == ancestor) {
            return {};
        }
        ancestor = parent;
    }
}

}  // namespace

std::optional<QString> installTarget(const QString& installFolder, const QString& name) {
    const QString folder = QFileInfo(installFolder).canonicalFilePath();
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    const QString target = QDir(installFolder).filePath(name);
    if (!isInside(canonicalExistingAncestor(target), folder)) {
        return std::nullopt;
    }
    const QFileInfo file(target);
    if (file.isSymLink()) {
        // A dangling link has no canonical path; where it points cannot be checked.
        const QString linked = file.canonicalFilePath();
        if (linked.isEmpty() || !isInside(linked, folder)) {
            return std::nullopt;
        }
    }
    return target;
}
