#include "fixedclientsize.h"

#include <QFont>
#include <QLayout>
#include <QWidget>

namespace {

// Below this, text is no longer comfortable to read.
constexpr qreal kSmallestPointSize = 7.0;
constexpr qreal kPointStep = 0.5;

bool fits(QWidget& window, QSize designSize) {
    if (QLayout* layout = window.layout()) {
        layout->invalidate();
        layout->activate();
    }
    const QSize needed = window.minimumSizeHint();
    return needed.width() <= designSize.width() && needed.height() <= designSize.height();
}

}  // namespace

void fixClientSize(QWidget& window, QSize designSize) {
    QFont font = window.font();
    // Fonts given in pixels have no point size to step down from.
    if (font.pointSizeF() > 0) {
        while (!fits(window, designSize) && font.pointSizeF() - kPointStep >= kSmallestPointSize) {
            font.setPointSizeF(font.pointSizeF() - kPointStep);
            window.setFont(font);
        }
    }
    window.setFixedSize(designSize.expandedTo(window.minimumSizeHint()));
}
