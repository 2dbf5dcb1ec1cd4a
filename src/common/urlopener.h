#pragma once

#include <QUrl>

// Opens an address in the user's web browser, or a file with its program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};
