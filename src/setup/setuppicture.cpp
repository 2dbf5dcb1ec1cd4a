/*
 * Paints the setup window's left strip: a vertical gradient, faint diagonal lines across its lower
 * third, the program icon centred near the top and the program's name below it in a larger bold
 * white font.
 */
#include "setuppicture.h"

#include "programicon.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kWidth = 140;
constexpr int kIconSize = 96;
constexpr int kIconTop = 36;

}  // namespace

SetupPicture::SetupPicture(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    // Fixed at 140 pixels wide, following the window's height.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void SetupPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0.0, QColor(0x21, 0x5d, 0xc6));
    band.setColorAt(1.0, QColor(0x0b, 0x24, 0x5e));
    painter.fillRect(rect(), band);
    painter.setPen(QColor(255, 255, 255, 60));
    // Lines start every 6 pixels from two thirds of the height downward, each rising by a third of
    // the strip's width from left to right.
    for (int y = height() * 2 / 3; y < height(); y += 6) {
        painter.drawLine(0, y, width(), y - width() / 3);
    }
    const QRect icon((width() - kIconSize) / 2, kIconTop, kIconSize, kIconSize);
    programIcon().paint(&painter, icon);
    QFont heading = font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    painter.setFont(heading);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, icon.bottom() + 12, width(), 40), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Zelluvo"));
}
