#pragma once

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

// Window sizes and text widths are checked in one known font, DejaVu Sans 9 pt as most desktops
// give it, whatever else the machine has installed (scripts/install-deps installs it). False,
// after saying so, when the font is missing.
inline bool useTestFont() {
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    if (QFontInfo(font).family() != font.family()) {
        std::fprintf(stderr,
                     "Die Schrift DejaVu Sans fehlt; scripts/install-deps installiert sie.\n");
        return false;
    }
    QGuiApplication::setFont(font);
    return true;
}

// The application's font for the life of the object, as the desktop of another machine gives
// it; windows made meanwhile are laid out in it.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) : before_(QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFont() { QGuiApplication::setFont(before_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont before_;
};
