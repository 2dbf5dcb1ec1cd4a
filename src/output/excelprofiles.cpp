/*
 * Locates, lists, reads and writes the export profiles. The path helpers build names in the
 * profile folder. profileCaptions and profileBytes convert between captions and the file's
 * Windows-1252 lines, and readProfile and writeProfile wrap those conversions around the file.
 */
#include "excelprofiles.h"

#include "win1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kExtension = QStringLiteral(".prf");

}  // namespace

QString profileFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("Excel-Profile"));
}

QString profilePath(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name + kExtension);
}

QStringList profileNames(const QString& folder) {
    const QStringList files = QDir(folder).entryList(
        {QLatin1Char('*') + kExtension}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList names;
    names.reserve(files.size());
    for (const QString& file : files) {
        // chopped removes the four characters of ".prf", so "Krimi.prf" gives "Krimi".
        names.append(file.chopped(kExtension.size()));
    }
    return names;
}

QStringList profileCaptions(const QByteArray& bytes) {
    QStringList captions;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        // The scan stops at either line-end byte or at the end of the bytes, so a last line
        // without a line end is still read.
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        const QString line = win1252::toUnicode(QByteArrayView(bytes).sliced(start, end - start));
        if (const QString caption = line.trimmed(); !caption.isEmpty()) {
            captions.append(caption);
        }
        // A CR directly followed by LF is one line end: end steps over the CR, so start lands
        // after the LF. For "A\r\nB" the next scan starts at "B".
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return captions;
}

QByteArray profileBytes(const QStringList& captions) {
    QByteArray bytes;
    for (const QString& caption : captions) {
        bytes += win1252::fromUnicode(caption);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QStringList> readProfile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return profileCaptions(file.readAll());
}

bool writeProfile(const QString& path, const QStringList& captions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = profileBytes(captions);
    // A short write skips commit(); QSaveFile then discards its temporary file when it is
    // destroyed, so the old profile stays.
    return file.write(bytes) == bytes.size() && file.commit();
}
