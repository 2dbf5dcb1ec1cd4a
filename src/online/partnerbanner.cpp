/*
 * Draws the partner portal's banner as a fixed-size button: a diagonal gradient, the portal name
 * in large bold italics at the left, the slogan in small wrapped text after it, and the style's
 * focus frame while it has the focus. Return and Enter click it; other keys go to the base button,
 * which also clicks on Space.
 */
#include "partnerbanner.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// The size of a classic full banner.
constexpr QSize kBannerSize{468, 60};
const QString kPortalName = QStringLiteral("Scenaro");
const QString kSlogan = QStringLiteral("Das DVD-Portal – Filme entdecken, vergleichen, kaufen");

}  // namespace

PartnerBanner::PartnerBanner(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // A fixed size keeps the widget, sizeHint and the drawing coordinates on the same 468 by 60
    // area.
    setFixedSize(kBannerSize);
    setText(kPortalName);
    setAccessibleName(kPortalName + QStringLiteral(" – das DVD-Portal öffnen"));
    setToolTip(kPortalName);
}

QSize PartnerBanner::sizeHint() const {
    return kBannerSize;
}

void PartnerBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();
    QLinearGradient background(area.topLeft(), area.bottomRight());
    background.setColorAt(0, QColor(0x1b, 0x2a, 0x4e));
    background.setColorAt(1, QColor(0x8c, 0x1c, 0x2b));
    painter.fillRect(area, background);

    QFont name = font();
    name.setPixelSize(30);
    name.setBold(true);
    name.setItalic(true);
    painter.setFont(name);
    painter.setPen(QColor(0xff, 0xc8, 0x3d));
    const QRect nameArea = area.adjusted(14, 0, 0, 0);
    painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter, kPortalName);

    QFont slogan = font();
    slogan.setPixelSize(12);
    painter.setFont(slogan);
    painter.setPen(Qt::white);
    // The slogan starts after the 14 pixel margin, the measured width of the name and a 16 pixel
    // gap, and keeps 10 pixels free on the right; word wrap lets it take two lines in the
    // remaining width.
    const int sloganLeft = 14 + QFontMetrics(name).horizontalAdvance(kPortalName) + 16;
    painter.drawText(area.adjusted(sloganLeft, 0, -10, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, kSlogan);

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame is inset by 2 pixels on every side so that it lies inside the banner's
        // edge.
        option.rect = area.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PartnerBanner::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked just like a mouse click, so the keyboard opens the portal the same
        // way.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
