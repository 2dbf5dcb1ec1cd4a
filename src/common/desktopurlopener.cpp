#include "desktopurlopener.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <utility>

DesktopUrlOpener::DesktopUrlOpener(QString launcher) : launcher_(std::move(launcher)) {}

void DesktopUrlOpener::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void DesktopUrlOpener::openFile(const QString& path, const QString& workingDirectory) {
    // A folder that is gone would keep the launcher from starting at all.
    const QString folder = !workingDirectory.isEmpty() && QDir(workingDirectory).exists()
                               ? workingDirectory
                               : QString();
    QProcess::startDetached(launcher_, {path}, folder);
}
