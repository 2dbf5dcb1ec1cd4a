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
