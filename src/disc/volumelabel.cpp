#include "volumelabel.h"

#include <QDir>
#include <QFileInfo>

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// udev writes blanks, slashes and other unsafe bytes of a label as \xHH.
QString unescapeLabel(const QByteArray& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            hexValue(name[i + 2]) >= 0 && hexValue(name[i + 3]) >= 0) {
            bytes.append(static_cast<char>(hexValue(name[i + 2]) * 16 + hexValue(name[i + 3])));
            i += 3;
        } else {
            bytes.append(name[i]);
        }
    }
    return QString::fromUtf8(bytes);
}

// The same file whatever way leads to it; a path that does not exist stands for itself.
QString resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

QString volumeLabel(const QString& device, const QString& labelFolder) {
    if (device.isEmpty()) {
        return {};
    }
    const QString wanted = resolved(device);
    const QFileInfoList links =
        QDir(labelFolder).entryInfoList(QDir::System | QDir::Files | QDir::Hidden);
    for (const QFileInfo& link : links) {
        if (link.isSymLink() && resolved(link.symLinkTarget()) == wanted) {
            return unescapeLabel(QFile::encodeName(link.fileName()));
        }
    }
    return {};
}
