#pragma once

#include <QString>
#include <QUrl>

// Opens an address in the user's web browser, or a file or program with the desktop.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
    // The path reaches the desktop as one argument, never as shell text; the program it starts
    // runs in the working directory.
    virtual void openFile(const QString& path, const QString& workingDirectory) = 0;
};
