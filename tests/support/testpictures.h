#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

// Colours of a picture's four quarters, so that a test sees which way round it came out and
// whether all of it was drawn.
struct Quarters {
    QColor topLeft;
    QColor topRight;
    QColor bottomLeft;
    QColor bottomRight;
};

// A JPEG in quarters, as Qt writes it at quality 95.
QByteArray jpegInQuarters(const QSize& size, const Quarters& colours);

// A JPEG of one colour, as Qt writes it at quality 95.
QByteArray plainJpeg(const QSize& size, const QColor& colour);

// Writes a JPEG of one colour; false when the file cannot be written.
bool writePlainJpeg(const QString& path, const QSize& size, const QColor& colour);

// Writes a colour JPEG of that size in quarters row by row, so that even a picture too large for
// the decoder's default memory limit is made without ever being held whole. False when the file
// cannot be written.
bool writeJpegInQuarters(const QString& path, const QSize& size, const Quarters& colours);

// The JPEG data with an Exif segment right after its start marker whose orientation tag says how
// a viewer has to turn the stored pixels (6: a quarter turn clockwise, as phones store a photo
// taken upright), as cameras write it.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);

// Whether two colours differ by no more than JPEG's losses per channel.
bool nearColour(const QColor& actual, const QColor& expected);
