#pragma once

#include <QFont>
#include <QString>

// The detail view is laid out in pixels, so its fonts are sized in pixels too: the sans family
// the program installs (metric-compatible with Arial, in which the layout was measured), point
// sizes taken at 96 dpi.
inline QFont detailFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Point sizes of the layout, at 96 dpi.
inline constexpr int kEightPoint = 11;
inline constexpr int kThirteenPoint = 17;
