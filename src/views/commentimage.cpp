/*
 * Loads a comment's picture only from a local file. It checks, in this order, that the source
 * resolves to an absolute path that is not a share, that the file is at most largestFileBytes, and
 * that the size in the image header is non-empty and at most largestPixelCount. Only then is
 * anything decoded. A wide picture is decoded straight to its reduced size by the reader.
 */
#include "commentimage.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 largestFileBytes = 8 * 1024 * 1024;
constexpr qint64 largestPixelCount = 16'000'000;

// The file a source names, or an empty text when it names none on this machine.
QString localPath(const QString& source) {
    if (!source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        // Any source without the file: scheme is taken as a path as it stands, so a URL of another
        // scheme then fails the absolute-path check.
        return source;
    }
    const QUrl url(source);
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty()) {
        return QString();
    }
    return url.toLocalFile();
}

bool isSeparator(QChar character) {
    return character == u'/' || character == u'\\';
}

bool isLocalAbsolutePath(const QString& path) {
    // Two leading separators name a network share on Windows; no file name holds a NUL.
    const bool share = path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
    return !share && !path.contains(QChar::Null) && QDir::isAbsolutePath(path);
}

QByteArray readSmallFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestFileBytes) {
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    // The file may have grown since it was measured.
    QByteArray bytes = file.read(largestFileBytes + 1);
    return bytes.size() > largestFileBytes ? QByteArray() : bytes;
}

}  // namespace

QImage loadCommentImage(const QString& source) {
    const QString path = localPath(source);
    if (!isLocalAbsolutePath(path)) {
        return QImage();
    }
    QByteArray bytes = readSmallFile(path);
    if (bytes.isEmpty()) {
        return QImage();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the header, so an oversized picture is refused before it is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() ||
        qint64(size.width()) * size.height() > largestPixelCount) {
        return QImage();
    }
    if (size.width() > commentImageMaxWidth) {
        const double scale = double(commentImageMaxWidth) / size.width();
        // Example: 1124 by 800 gives a scale of 0.25, so the picture becomes 281 by 200; a height
        // that rounds to 0 is kept at 1.
        const int height = std::max(1, int(std::lround(size.height() * scale)));
        reader.setScaledSize(QSize(commentImageMaxWidth, height));
    }
    return reader.read();
}
