#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

// The readers of disc files take paths, so each input becomes the content of one file of this
// process, written anew for every input.
inline QString fuzzInputFile(const std::uint8_t* data, std::size_t size, const QString& name) {
    static const QString folder = [] {
        const QString path = QDir::temp().filePath(
            QStringLiteral("zelluvo-fuzz-%1").arg(static_cast<long long>(::getpid())));
        QDir().mkpath(path);
        return path;
    }();
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
        std::abort();
    }
    return path;
}
