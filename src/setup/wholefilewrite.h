#pragma once

#include <QByteArrayView>
#include <QString>

// Writes `bytes` to a new temporary file beside `path` and renames it to `path` when complete,
// replacing a file of that name (a link in that place is replaced, not followed). A failed or
// interrupted write never leaves a partial file under `path`; a failed one removes its
// temporary file. The data is not forced to the disk: that would triple the time of writing a
// program file, and the rename already guards against an interrupted setup program.
// Empty on success, else the file system's message.
QString writeWholeFile(const QString& path, QByteArrayView bytes);
