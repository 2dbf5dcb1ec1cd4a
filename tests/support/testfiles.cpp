/*
 * Small helpers for tests: reading and writing whole files, where a file that cannot be opened is
 * skipped without error, and Settings backed by an INI file at a given path.
 */
#include "testfiles.h"

#include <QFile>
#include <QSettings>

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

std::unique_ptr<Settings> settingsInFile(const QString& path) {
    return std::make_unique<Settings>(std::make_unique<QSettings>(path, QSettings::IniFormat));
}
