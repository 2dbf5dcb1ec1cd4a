#include "missingthumbnail.h"

#include "collectiontables.h"
#include "records.h"
#include "thumbnail.h"

#include <QFileInfo>
#include <exception>

QByteArray storeMissingThumbnail(Table& haupt, int nummer, const QString& coverFile) {
    if (!QFileInfo(coverFile).isFile()) {
        return {};
    }
    const ThumbnailResult thumbnail = makeThumbnail(coverFile);
    if (!thumbnail.ok()) {
        return {};
    }
    try {
        const StatementHandover handover(haupt,
                                         singleMediumStatement(QStringLiteral("haupt"), nummer));
        haupt.open();
        if (haupt.eof()) {
            return {};
        }
        haupt.edit();
        writeThumbnail(haupt, thumbnail.jpeg);
        haupt.post();
    } catch (const std::exception&) {
        return {};
    }
    return thumbnail.jpeg;
}
