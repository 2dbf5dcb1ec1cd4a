/*
 * Finds a cover file again after it has moved into the cover folder, and falls back to the stored
 * path whenever that lookup cannot apply.
 */
#include "coverfile.h"

#include <QDir>
#include <QFileInfo>

QString resolveCoverFile(const QString& storedPath, const QString& coverFolder) {
    if (storedPath.isEmpty() || QFileInfo(storedPath).isFile() || coverFolder.isEmpty()) {
        return storedPath;
    }
    // Stored paths may come from Windows, with backslashes.
    QString fileName = storedPath;
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    fileName = QFileInfo(fileName).fileName();
    // A path that ends in a separator has no file name.
    if (fileName.isEmpty()) {
        return storedPath;
    }
    const QString moved = QDir(coverFolder).filePath(fileName);
    return QFileInfo(moved).isFile() ? moved : storedPath;
}
