#pragma once

#include <QString>
#include <optional>

// What the header of the archive appended to a setup program says.
struct ArchiveHeader {
    QString productText;  // the product's display text
    QString versionText;  // for example "2.25"
    int entryCount = 0;
    qint64 firstEntryOffset = 0;
    qint64 totalSize = 0;  // bytes of all files after decompression
};

// Reads the trailer and the header of the setup program `setupFile`. Nothing when the file
// cannot be read or the archive is damaged: no "LASTC" trailer, or a header or entry count that
// does not fit inside the file. The header's own magic is not checked, as the original never
// wrote anything else there.
std::optional<ArchiveHeader> readArchiveHeader(const QString& setupFile);

// A text field as the header holds it: every character up to code 32 (blanks, controls, the
// zero padding) trimmed from both ends, and cut at a zero byte that remains inside.
QString archiveHeaderText(QByteArrayView field);
