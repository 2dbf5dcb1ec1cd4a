#pragma once

#include "urlopener.h"

// Opens addresses and files the way the desktop does (xdg-open on Linux).
class DesktopUrlOpener final : public UrlOpener {
public:
    // `launcher` opens a file given as its only argument.
    explicit DesktopUrlOpener(QString launcher = QStringLiteral("xdg-open"));

    void openUrl(const QUrl& url) override;
    void openFile(const QString& path, const QString& workingDirectory) override;

private:
    QString launcher_;
};
