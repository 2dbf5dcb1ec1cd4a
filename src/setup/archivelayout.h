#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The fixed layout of the archive appended to the setup program: a header, one record plus zlib
// data per file, and a trailer in the last bytes that points back to the header. Integers are
// 32-bit signed little-endian; text fields are Windows-1252 padded with zero bytes.
namespace archivelayout {

inline constexpr QByteArrayView kTrailerMagic = "LASTC";
inline constexpr QByteArrayView kHeaderMagic = "INI_C";
inline constexpr QByteArrayView kEntryMagic = "FILEC";
inline constexpr qsizetype kMagicSize = 5;

inline constexpr qint64 kTrailerSize = 12;
inline constexpr qsizetype kTrailerHeaderOffset = 8;

inline constexpr qint64 kHeaderSize = 68;
inline constexpr qsizetype kProductOffset = 5;
inline constexpr qsizetype kProductSize = 50;
inline constexpr qsizetype kVersionOffset = 55;
inline constexpr qsizetype kVersionSize = 4;
inline constexpr qsizetype kEntryCountOffset = 60;
inline constexpr qsizetype kTotalSizeOffset = 64;

inline constexpr qint64 kEntryRecordSize = 268;
inline constexpr qsizetype kNameOffset = 5;
inline constexpr qsizetype kNameSize = 256;
inline constexpr qsizetype kWriteModeOffset = 261;
inline constexpr qsizetype kCompressedSizeOffset = 264;

// Write mode 1 replaces an existing file; every other value writes only where none exists.
inline constexpr quint8 kAlwaysWrite = 1;
inline constexpr quint8 kWriteIfMissing = 0;

// No file the setup program carries comes near this; a stream that inflates beyond it is
// refused before it can exhaust the memory.
inline constexpr qint64 kMaxInflatedSize = qint64{512} * 1024 * 1024;

}  // namespace archivelayout
