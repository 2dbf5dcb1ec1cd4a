#pragma once

#include "archivelayout.h"
#include "extractionresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Inflates the zlib stream `stream` (RFC 1950) completely into memory, refusing to grow beyond
// `maxSize` bytes. Empty detail on success, zlib's message otherwise.
struct InflatedBytes {
    QByteArray bytes;
    QString error;
};
InflatedBytes inflateStream(QByteArrayView stream,
                            qint64 maxSize = archivelayout::kMaxInflatedSize);

// Inflates `stream` and writes the bytes to the entry `name` (already checked by
// entryname::isSafe) inside `installFolder`, created or replaced through writeWholeFile, so a
// failed or interrupted write never leaves a partial file under that name. The entry's folders
// are made (makeEntryFolders) only once the stream has inflated, so a broken one leaves none
// behind; the file's place is checked again after them (installTarget). Linux has no ".exe": a
// file that starts as an ELF image or a "#!" script is made executable, so that the installed
// program can be started.
ExtractionResult inflateToFile(QByteArrayView stream, const QString& installFolder,
                               const QString& name,
                               qint64 maxSize = archivelayout::kMaxInflatedSize);
