/*
 * Writes a file by way of a uniquely named temporary file beside it, which is renamed over the
 * target only after the whole content is written.
 */
#include "wholefilewrite.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace {

constexpr int kNameAttempts = 16;

// A new file beside `path` that no one else has; created with the permissions a plain new file
// gets.
bool openTemporary(const QString& path, QFile& file) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        file.setFileName(QStringLiteral("%1.%2.tmp")
                             .arg(path)
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // NewOnly fails on an existing name, so a temporary file someone else holds is never
        // overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return true;
        }
        // A failure with no file of that name is not a name collision, so trying another random
        // name would not help.
        if (!file.exists()) {
            return false;
        }
    }
    return false;
}

}  // namespace

QString writeWholeFile(const QString& path, QByteArrayView bytes) {
    QFile file;
    if (!openTemporary(path, file)) {
        return file.errorString();
    }
    const bool written = file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
    // The error text is taken before close(), which could replace it.
    QString error = file.errorString();
    file.close();
    if (written && std::rename(QFile::encodeName(file.fileName()).constData(),
                               QFile::encodeName(path).constData()) == 0) {
        return {};
    }
    // A failed rename has its message from errno, while a failed write keeps the file's own error.
    if (written) {
        error = QStringLiteral("%1: %2").arg(path, qt_error_string(errno));
    }
    file.remove();
    return error;
}
