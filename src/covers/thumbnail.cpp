/*
 * Turns a cover file into the JPEG bytes stored as a record's thumbnail. makeThumbnail gives
 * thumbnailSize to readCover as the sizing, so the picture already arrives at thumbnail size, and
 * encodes it in memory. generate_thumbnail turns a failure into ThumbnailError before anything is
 * written.
 */
#include "thumbnail.h"

#include "coverimage.h"
#include "rounding.h"
#include "table.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>

namespace {

constexpr int kJpegQuality = 90;

}  // namespace

QSize thumbnailSize(const QSize& picture) {
    if (picture.isEmpty()) {
        return {};
    }
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    // Example: 1000×500 gives ratio 2 and width 338, which is over 265. So the width becomes 265
    // and the height 132.5, rounded half-even to 132.
    qint64 width = roundHalfEven(kThumbnailHeight * ratio);
    qint64 height = kThumbnailHeight;
    if (width > kThumbnailMaxWidth) {
        width = kThumbnailMaxWidth;
        height = roundHalfEven(kThumbnailMaxWidth / ratio);
    }
    return {static_cast<int>(std::max<qint64>(width, 1)),
            static_cast<int>(std::max<qint64>(height, 1))};
}

ThumbnailResult makeThumbnail(const QString& path) {
    const CoverImage cover = readCover(path, thumbnailSize);
    if (!cover.ok()) {
        return {{}, cover.error};
    }
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, QByteArrayLiteral("jpeg"));
    writer.setQuality(kJpegQuality);
    // An encoder failure is reported in the same way as an unreadable file.
    if (!writer.write(cover.picture)) {
        return {{}, unreadableCoverText(path, writer.errorString())};
    }
    return {encoded.data(), {}};
}

void writeThumbnail(Table& haupt, const QByteArray& jpeg) {
    haupt.field(QStringLiteral("cover_thumb")).setBlob(jpeg);
}

void generate_thumbnail(const QString& path, Table& haupt) {
    if (!QFileInfo(path).isFile() || !haupt.isOpen()) {
        return;
    }
    const ThumbnailResult thumbnail = makeThumbnail(path);
    if (!thumbnail.ok()) {
        throw ThumbnailError(thumbnail.error);
    }
    writeThumbnail(haupt, thumbnail.jpeg);
}
