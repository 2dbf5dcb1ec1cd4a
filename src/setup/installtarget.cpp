#include "installtarget.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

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

ExtractionResult makeEntryFolders(const QString& installFolder, const QString& name) {
    const QString folder = QFileInfo(installFolder).canonicalFilePath();
    QStringList folders = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (folder.isEmpty() || folders.isEmpty()) {
        return {ExtractionStatus::DamagedArchive, name, {}};
    }
    folders.removeLast();
    QString path = folder;
    for (const QString& part : std::as_const(folders)) {
        path += QLatin1Char('/') + part;
        const QFileInfo existing(path);
        if (existing.isSymLink()) {
            const QString linked = existing.canonicalFilePath();
            if (linked.isEmpty() || !isInside(linked, folder)) {
                return {ExtractionStatus::DamagedArchive, name, {}};
            }
        }
        if (existing.isDir()) {
            continue;
        }
        if (existing.exists() || existing.isSymLink()) {
            return {ExtractionStatus::WriteError, name,
                    QStringLiteral("%1 ist kein Ordner.").arg(QDir::toNativeSeparators(path))};
        }
        // Not QDir::mkpath: each folder is made on its own, after the one above it was checked.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            return {ExtractionStatus::WriteError, name,
                    QStringLiteral("Der Ordner %1 lässt sich nicht anlegen: %2")
                        .arg(QDir::toNativeSeparators(path), qt_error_string(errno))};
        }
    }
    return {};
}
