#include "wholepicture.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// Reads a device block by block, so that checking a large picture file needs little memory.
class ByteScanner {
public:
    explicit ByteScanner(QIODevice& device) : device_(device) {}

    // The next byte, or -1 at the end of the data.
    int next() {
        if (position_ == block_.size() && !refill()) {
            return -1;
        }
        return static_cast<unsigned char>(block_[position_++]);
    }

    // False when the data ends first.
    bool skip(qint64 count) {
        const qint64 inBlock = std::min<qint64>(count, block_.size() - position_);
        position_ += inBlock;
        const qint64 rest = count - inBlock;
        return rest == 0 || device_.skip(rest) == rest;
    }

    // Moves just past the next 0xFF byte; false when there is none.
    bool skipPastFF() {
        for (;;) {
            const char* from = block_.constData() + position_;
            const void* found =
                std::memchr(from, 0xFF, static_cast<size_t>(block_.size() - position_));
            if (found != nullptr) {
                position_ += static_cast<const char*>(found) - from + 1;
                return true;
            }
            if (!refill()) {
                return false;
            }
        }
    }

private:
    bool refill() {
        constexpr qint64 kBlockBytes = 64 * 1024;
        block_ = device_.read(kBlockBytes);
        position_ = 0;
        return !block_.isEmpty();
    }

    QIODevice& device_;
    QByteArray block_;
    qsizetype position_ = 0;
};

// Whether JPEG data goes on up to its end marker. The decoder pads a file that ends early with
// grey instead of failing, so a cut-off cover would otherwise become a half-grey thumbnail.
bool jpegReachesItsEnd(QIODevice& device) {
    constexpr int kStartOfImage = 0xD8;
    constexpr int kEndOfImage = 0xD9;
    constexpr int kStuffedZero = 0x00;
    constexpr int kTemporary = 0x01;
    const auto isRestart = [](int marker) { return marker >= 0xD0 && marker <= 0xD7; };

    ByteScanner data(device);
    if (data.next() != 0xFF || data.next() != kStartOfImage) {
        return false;
    }
    for (;;) {
        // Compressed scan data, and stray bytes between segments as the decoder tolerates
        // them, run up to the next marker.
        if (!data.skipPastFF()) {
            return false;
        }
        int marker = data.next();
        while (marker == 0xFF) {
            marker = data.next();
        }
        if (marker == kEndOfImage) {
            return true;
        }
        if (marker < 0) {
            return false;
        }
        if (marker == kStuffedZero || marker == kTemporary || isRestart(marker)) {
            continue;
        }
        const int high = data.next();
        const int low = data.next();
        if (low < 0) {
            return false;
        }
        // A segment's length counts its two length bytes; a bogus one is the decoder's to report.
        if (!data.skip(std::max((high << 8 | low) - 2, 0))) {
            return false;
        }
    }
}

// Whether a BMP file holds all the pixel data its header announces. The decoder leaves missing
// rows undefined instead of failing.
bool bmpHoldsItsPixels(QIODevice& device) {
    constexpr qsizetype kCoreHeaderEnd = 26;
    constexpr qsizetype kInfoHeaderEnd = 54;
    constexpr quint32 kCoreHeaderSize = 12;
    const QByteArray header = device.read(kInfoHeaderEnd);
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(header.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(header.constData() + at); };
    const auto i32 = [&](int at) { return qFromLittleEndian<qint32>(header.constData() + at); };
    if (header.size() < kCoreHeaderEnd) {
        return false;
    }
    const bool coreHeader = u32(14) == kCoreHeaderSize;
    if (!coreHeader && header.size() < kInfoHeaderEnd) {
        return false;
    }
    const qint64 width = coreHeader ? u16(18) : i32(18);
    const qint64 rows = coreHeader ? u16(20) : qAbs(qint64{i32(22)});
    const qint64 bitsPerPixel = coreHeader ? u16(24) : u16(28);
    const quint32 compression = coreHeader ? 0 : u32(30);
    const qint64 available = device.size() - u32(10);

    // Plain rows and bit-field rows have a known size; compressed data announces its own.
    constexpr quint32 kRgb = 0;
    constexpr quint32 kBitFields = 3;
    constexpr quint32 kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
        return available >= u32(34);
    }
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (rowBytes <= 0) {
        return true;  // a picture without rows is the decoder's to reject
    }
    return available >= 0 && rows <= available / rowBytes;
}

}  // namespace

bool holdsWholePicture(QIODevice& file) {
    const QByteArray signature = file.peek(2);
    if (signature == QByteArrayLiteral("\xFF\xD8")) {
        return jpegReachesItsEnd(file);
    }
    if (signature == QByteArrayLiteral("BM")) {
        return bmpHoldsItsPixels(file);
    }
    return true;
}
