/*
 * Makes pictures whose four quarters have known colours, either encoded in memory by Qt or
 * streamed to a file by libjpeg one row at a time, and compares decoded colours with JPEG's losses
 * allowed. Both encoders split at the same integer halves, so a test checks the quarters the same
 * way for either kind. withExifOrientation splices an orientation segment into the in-memory kind.
 */
#include "testpictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

QByteArray jpegInQuarters(const QSize& size, const Quarters& colours) {
    QImage picture(size, QImage::Format_RGB32);
    // Integer halves give the left and top quarters the smaller share on odd sizes: in a 5×3
    // picture they are 2 wide and 1 high, the others 3 wide and 2 high.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&picture);
    painter.fillRect(0, 0, halfWidth, halfHeight, colours.topLeft);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, colours.topRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, colours.bottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight,
                     colours.bottomRight);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 95);
    return buffer.data();
}

QByteArray plainJpeg(const QSize& size, const QColor& colour) {
    return jpegInQuarters(size, {colour, colour, colour, colour});
}

bool writePlainJpeg(const QString& path, const QSize& size, const QColor& colour) {
    return writeJpegInQuarters(path, size, {colour, colour, colour, colour});
}

bool writeJpegInQuarters(const QString& path, const QSize& size, const Quarters& colours) {
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, file);
    encoder.image_width = static_cast<JDIMENSION>(size.width());
    encoder.image_height = static_cast<JDIMENSION>(size.height());
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 90, TRUE);
    jpeg_start_compress(&encoder, TRUE);

    const auto fillRow = [&size](std::vector<JSAMPLE>& row, const QColor& left,
                                 const QColor& right) {
        for (int x = 0; x < size.width(); ++x) {
            // Same split as jpegInQuarters: with width 5, x 0 and 1 take the left colour and x 2
            // to 4 the right.
            const QColor& colour = x < size.width() / 2 ? left : right;
            row[3 * x] = static_cast<JSAMPLE>(colour.red());
            row[3 * x + 1] = static_cast<JSAMPLE>(colour.green());
            row[3 * x + 2] = static_cast<JSAMPLE>(colour.blue());
        }
    };
    // Only these two rows are ever held, six bytes per column however tall the picture.
    std::vector<JSAMPLE> top(3 * static_cast<std::size_t>(size.width()));
    std::vector<JSAMPLE> bottom(top.size());
    fillRow(top, colours.topLeft, colours.topRight);
    fillRow(bottom, colours.bottomLeft, colours.bottomRight);
    // next_scanline counts the rows already handed over; with height 5, rows 0 and 1 get the top
    // row and rows 2 to 4 the bottom.
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = int(encoder.next_scanline) < size.height() / 2 ? top.data() : bottom.data();
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // fclose writes out what is still buffered, so its result tells whether the whole file was
    // written.
    return std::fclose(file) == 0;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation) {
    // A big-endian TIFF header and one directory with the single entry 0x0112 (orientation),
    // type SHORT, one value, and no next directory.
    QByteArray exif = QByteArrayLiteral("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01");
    // The SHORT value sits big-endian at the start of a four-byte field, a zero high byte before
    // the orientation and two padding bytes after it, so only orientations up to 255 fit.
    exif.append(char(0));
    exif.append(char(orientation));
    exif.append(QByteArray(2, '\0'));
    exif.append(QByteArray(4, '\0'));
    QByteArray segment = QByteArrayLiteral("\xFF\xE1");
    // The APP1 length counts its own two bytes and the payload but not the FF E1 marker.
    const quint16 length = quint16(exif.size() + 2);
    segment.append(char(length >> 8));
    segment.append(char(length & 0xFF));
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

// Each channel may differ by up to 24: red (255,0,0) read back as (240,10,5) passes, while
// (220,0,0) fails because 35 is over the limit.
bool nearColour(const QColor& actual, const QColor& expected) {
    constexpr int kTolerance = 24;
    return qAbs(actual.red() - expected.red()) <= kTolerance &&
           qAbs(actual.green() - expected.green()) <= kTolerance &&
           qAbs(actual.blue() - expected.blue()) <= kTolerance;
}
