/*
 * Builds a JPEG thumbnail from a cover file and writes it into cover_thumb of an existing haupt
 * row. The bytes are returned only after the update ran, and every failure yields an empty array.
 */
#include "missingthumbnail.h"

#include "database.h"
#include "query.h"
#include "thumbnail.h"

#include <QFileInfo>
#include <exception>

QByteArray storeMissingThumbnail(Database& database, int nummer, const QString& coverFile) {
    if (!QFileInfo(coverFile).isFile()) {
        return {};
    }
    const ThumbnailResult thumbnail = makeThumbnail(coverFile);
    if (!thumbnail.ok()) {
        return {};
    }
    try {
        // Without this check, an update for an unknown nummer would touch no row, yet the bytes
        // would still be returned as if stored.
        if (!Query(database, QStringLiteral("select nummer from haupt where nummer = ?"), {nummer})
                 .next()) {
            return {};
        }
        database.execSQL(QStringLiteral("update haupt set cover_thumb = ? where nummer = ?"),
                         {thumbnail.jpeg, nummer});
    } catch (const std::exception&) {
        return {};
    }
    return thumbnail.jpeg;
}
