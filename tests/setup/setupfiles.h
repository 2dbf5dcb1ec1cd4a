#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// Setup programs with hand-made archives, for tests that need archives the writer refuses to
// make: names are raw bytes, write modes any byte, and the zlib stream given as it is.
struct RawEntry {
    QByteArray name;
    quint8 writeMode = 0;
    QByteArray stream;  // compressed
};

// A stand-in for the setup program's own executable image.
QByteArray setupExecutable();

// `executable` followed by header, entries and trailer, the header counting `entries.size()`.
QByteArray rawSetupProgram(const QByteArray& executable, const QByteArray& product,
                           const QByteArray& version, const std::vector<RawEntry>& entries);

// Overwrites the little-endian 32-bit field at `offset`, to spoil a size or count.
void putInt32(QByteArray& bytes, qsizetype offset, qint32 value);

// Writes `bytes` to `name` in `folder` and returns the path.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes);

QByteArray readFile(const QString& path);

// Every name inside `folder` and its subfolders, hidden ones included, relative and sorted.
QStringList filesBelow(const QString& folder);
