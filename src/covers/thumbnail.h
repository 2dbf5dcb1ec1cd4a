#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <stdexcept>

class Table;

// Every thumbnail fits into this box and touches at least one of its bounds.
inline constexpr int kThumbnailHeight = 169;
inline constexpr int kThumbnailMaxWidth = 265;

// The thumbnail's size for a picture of the given size: 169 pixels high with the picture's
// aspect ratio, unless that is wider than 265 pixels; then 265 wide. Never below one pixel, so
// that a very thin strip still gives a picture.
QSize thumbnailSize(const QSize& picture);

// The thumbnail of a picture file as JPEG bytes, or why it could not be made.
struct ThumbnailResult {
    QByteArray jpeg;
    // German text naming the file and the decoder's message; empty on success.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads a cover file upright at its thumbnail's size (see readCover) and encodes the thumbnail at
// quality 90. A file that is not a picture, or ends before its picture data does, gives an error.
ThumbnailResult makeThumbnail(const QString& path);

// Puts thumbnail bytes into cover_thumb of haupt's current row, which is being edited or
// appended; posting is the caller's task.
void writeThumbnail(Table& haupt, const QByteArray& jpeg);

class ThumbnailError : public std::runtime_error {
public:
    explicit ThumbnailError(const QString& message)
        : std::runtime_error(message.toUtf8().toStdString()) {}
};

// Makes the thumbnail of the picture file and writes it into haupt's current row. Does nothing
// when the file does not exist or haupt is not open. Throws ThumbnailError with the decoder's
// message when the picture cannot be read, leaving the row as it was; callers that must not
// store a record without its thumbnail call makeThumbnail before they append the row.
void generate_thumbnail(const QString& path, Table& haupt);
