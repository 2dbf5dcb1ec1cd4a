#pragma once

#include "urlopener.h"

#include <QList>
#include <QUrl>

// Keeps the addresses the program asked to open instead of starting a browser.
class RecordingUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override { opened.append(url); }

    QList<QUrl> opened;
};
