/*
 * Finds a DVD folder or file by name regardless of case, falling back to the upper-case name when
 * no entry matches.
 */
#include "videots.h"

#include <QDir>

namespace {

QString entryIgnoringCase(const QString& folder, const QString& name, QDir::Filters kind) {
    const QDir dir(folder);
    // Hidden entries are listed too, and the first entry in listing order that matches regardless
    // of case wins.
    for (const QString& entry : dir.entryList(kind | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

}  // namespace

QString findVideoTs(const QString& root) {
    return entryIgnoringCase(root, QStringLiteral("VIDEO_TS"), QDir::Dirs | QDir::NoDotAndDotDot);
}

QString videoManagerFile(const QString& videoTs) {
    const QString name = QStringLiteral("VIDEO_TS.IFO");
    const QString found = entryIgnoringCase(videoTs, name, QDir::Files);
    return found.isEmpty() ? QDir(videoTs).filePath(name) : found;
}
