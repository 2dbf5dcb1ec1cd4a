/*
 * Chooses the collection file for this run. It starts from the registered path, which an "opendb="
 * argument replaces. When the chosen path names no existing file, it uses movies.mdb in the
 * program folder.
 */
#include "databaselocation.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kOpenDbMark = QStringLiteral("opendb=");

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

std::optional<DatabaseLocation> resolveDatabasePath(const QString& registeredPath,
                                                    const QStringList& arguments,
                                                    const QString& programFolder) {
    DatabaseLocation location{registeredPath, false};
    const QString first = arguments.value(0);
    if (first.contains(kOpenDbMark)) {
        // The flag stays true even when the fallback below replaces the path.
        location = {first.mid(kOpenDbMark.size()), true};
    }
    if (!isFile(location.path)) {
        location.path = QDir(programFolder).filePath(QStringLiteral("movies.mdb"));
    }
    if (!isFile(location.path)) {
        return std::nullopt;
    }
    return location;
}

QString missingDatabaseText() {
    return QStringLiteral(
        "MOVIES.MDB wurde nicht gefunden. Bitte installieren Sie das Programm neu.");
}
