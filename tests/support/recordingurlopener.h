#pragma once

#include "urlopener.h"

#include <QList>
#include <QString>
#include <QUrl>

// Keeps the addresses and files the program asked to open instead of starting a browser.
class RecordingUrlOpener final : public UrlOpener {
public:
    struct OpenedFile {
        QString path;
        QString workingDirectory;

        bool operator==(const OpenedFile&) const = default;
    };

    void openUrl(const QUrl& url) override { opened.append(url); }
    void openFile(const QString& path, const QString& workingDirectory) override {
        openedFiles.append({path, workingDirectory});
    }

    QList<QUrl> opened;
    QList<OpenedFile> openedFiles;
};
