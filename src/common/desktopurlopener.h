#pragma once

#include "urlopener.h"

// Opens addresses and files the way the desktop does (xdg-open on Linux).
class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override;
};
