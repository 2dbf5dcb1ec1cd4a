/*
 * Paints the tab labels of the record dialogs as rounded tabs and lets them be clicked and keyed
 * like buttons. Callers switch the fill colour through setColour between shownColour and
 * hiddenColour, and each change repaints the tab.
 */
#include "pagetab.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

namespace {

// The platform's colour numbers are BGR: 0xBBGGRR.
QColor fromBgr(int bgr) {
    // Example: 0x0000ff gives red 255, green 0 and blue 0.
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

constexpr int kShownBgr = 16244940;   // light blue
constexpr int kHiddenBgr = 14540253;  // grey
constexpr qreal kCornerRadius = 5;

}  // namespace

PageTab::PageTab(const QString& text, QWidget* parent)
    : QAbstractButton(parent), colour_(hiddenColour()) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so a mouse click on a tab does not take the focus from the field being
    // edited.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor PageTab::shownColour() {
    return fromBgr(kShownBgr);
}

QColor PageTab::hiddenColour() {
    return fromBgr(kHiddenBgr);
}

void PageTab::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

QSize PageTab::sizeHint() const {
    const QFontMetrics metrics(font());
    // Text width plus 28 and line height plus 8: text 40 wide with a 16 high line gives 68 by 24.
    return {metrics.horizontalAdvance(text()) + 28, metrics.height() + 8};
}

void PageTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Rounded at the top only: the lower corners lie below the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, kCornerRadius * 2), kCornerRadius,
                         kCornerRadius);
    // The half-pixel insets above keep the one-pixel outline on pixel centres, inside the widget.
    painter.fillPath(shape, colour_);
    painter.setPen(QColor(0xa0, 0xb0, 0xd8));
    painter.drawPath(shape);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PageTab::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click the tab, since the base handler does not click on them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
