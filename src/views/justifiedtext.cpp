/*
 * Measures a text's height with QFontMetrics in a box of the given width and near-unbounded
 * height; empty text measures 0.
 */
#include "justifiedtext.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <limits>

int justifiedTextHeight(const QFont& font, int width, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const QRect bounds(0, 0, width, std::numeric_limits<int>::max() / 2);
    return QFontMetrics(font)
        .boundingRect(bounds, Qt::TextWordWrap | Qt::AlignJustify | Qt::AlignTop, text)
        .height();
}
