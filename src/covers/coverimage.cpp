/*
 * Reads a cover picture from a file and decodes it at the size the caller's sizing function asks
 * for, allowing for the rotation stored in the file. A file that ends before its image data does
 * is rejected. Every failure returns an empty picture with a German message that names the file
 * and the reason.
 */
#include "coverimage.h"

#include "wholepicture.h"

#include <QDir>
#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <utility>

namespace {

CoverImage failure(const QString& path, const QString& reason) {
    return {{}, {}, unreadableCoverText(path, reason)};
}

}  // namespace

QString unreadableCoverText(const QString& path, const QString& reason) {
    return QStringLiteral("Das Cover \"%1\" kann nicht gelesen werden: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

CoverImage readCover(const QString& path, const CoverSizing& sizing) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failure(path, file.errorString());
    }
    if (!holdsWholePicture(file)) {
        return failure(path, QStringLiteral("Die Datei endet vor dem Ende der Bilddaten."));
    }
    // The check reads from the same file, so the reader is started again at the beginning.
    file.seek(0);

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isEmpty()) {
        return failure(path, reader.errorString());
    }
    // Phone photos are stored as the sensor saw them, with a mark that says how to turn them.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // A photo stored as 4000x3000 and marked as turned is 3000x4000 upright, and the sizing
    // function sees that upright size.
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize wanted = sizing(upright);
    // The decoder scales the stored pixels before it turns them.
    if (!wanted.isEmpty() && wanted != upright) {
        // A wanted size of 300x400 for that photo reaches the decoder as 400x300.
        reader.setScaledSize(turned ? wanted.transposed() : wanted);
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return failure(path, reader.errorString());
    }
    return {std::move(picture), upright, {}};
}

QSize fitCoverInto(const QSize& fullSize, const QSize& box) {
    if (box.isEmpty() || (fullSize.width() <= box.width() && fullSize.height() <= box.height())) {
        return fullSize;
    }
    const QSize fitted = fullSize.scaled(box, Qt::KeepAspectRatio);
    // Each side is kept at least one pixel, so a 1000x2 picture in a 100x100 box comes out 100x1
    // rather than 100x0.
    return fitted.expandedTo(QSize(1, 1));
}
