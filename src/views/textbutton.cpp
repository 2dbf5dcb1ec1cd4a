/*
 * A fixed-width button that draws its text wrapped from the top left. It asks layouts for a height
 * that fits the wrapped text, but never less than minimumHeight. heightForWidth and paintEvent
 * share kFlags, so the text is measured and drawn with the same wrapping.
 */
#include "textbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <limits>

namespace {

constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

}  // namespace

TextButton::TextButton(const QString& text, int width, int minimumHeight, QWidget* parent)
    : QAbstractButton(parent), minimumHeight_(minimumHeight) {
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(width);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TextButton::heightForWidth(int width) const {
    // A bounding box half of the int range high measures the wrapped text with practically no
    // height limit, while leaving headroom in QRect's arithmetic.
    const QRect bounds(0, 0, width, std::numeric_limits<int>::max() / 2);
    // For example, with minimumHeight 20, text that wraps to 14 pixels still gives 20, and text
    // that wraps to 45 pixels gives 45.
    return std::max(minimumHeight_, fontMetrics().boundingRect(bounds, kFlags, text()).height());
}

QSize TextButton::sizeHint() const {
    return {width(), heightForWidth(width())};
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), kFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame hugs the drawn text, widened by one pixel on each side, rather than
        // framing the whole widget.
        option.rect = fontMetrics().boundingRect(rect(), kFlags, text()).adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TextButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
