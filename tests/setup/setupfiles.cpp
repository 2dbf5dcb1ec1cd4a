/*
 * Builds the byte images and files the setup tests use: an executable image, hand-made setup
 * programs with raw archive records, and small file helpers. Failed expectations are reported
 * through gtest, but the helpers still return, so a caller goes on with whatever was written.
 */
#include "setupfiles.h"

#include "archivewriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

QByteArray setupExecutable() {
    // The length 24 keeps 24 of the literal's 25 characters, dropping the final newline, and the
    // repeat makes 72 bytes.
    return QByteArray(
               "\x7F"
               "ELF setup program image\n",
               24)
        .repeated(3);
}

QByteArray rawSetupProgram(const QByteArray& executable, const QByteArray& product,
                           const QByteArray& version, const std::vector<RawEntry>& entries) {
    QByteArray bytes = executable;
    // Each entry record is given its stream's own size, so a stream that is broken on purpose
    // still has a matching record.
    bytes += archiverecords::header(product, version, static_cast<qint32>(entries.size()), 0);
    for (const RawEntry& entry : entries) {
        bytes += archiverecords::entry(entry.name, entry.writeMode,
                                       static_cast<qint32>(entry.stream.size()));
        bytes += entry.stream;
    }
    // The trailer gets the executable's length, which is also the offset where the header starts.
    bytes += archiverecords::trailer(static_cast<qint32>(executable.size()));
    return bytes;
}

void putInt32(QByteArray& bytes, qsizetype offset, qint32 value) {
    // Writes four bytes at `offset`; the caller must keep offset plus four within `bytes`.
    qToLittleEndian(value, bytes.data() + offset);
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened reads as empty, the same as an empty file.
        return {};
    }
    return file.readAll();
}

QStringList filesBelow(const QString& folder) {
    QStringList names;
    // Directories are listed too, so nested entries show up as "bin", "bin/tief" and so on.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        names << base.relativeFilePath(it.next());
    }
    names.sort();
    return names;
}
