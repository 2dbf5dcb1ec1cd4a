/*
 * Shows a frameless, modal confirmation that closes itself. showInCorner places it inside the
 * area's bottom right corner, starts the timer and blocks in exec until the timeout accepts the
 * dialog. paintEvent draws the whole face: the frame, a ticked disc and the accessible name as its
 * caption.
 */
#include "saveconfirmation.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

constexpr QSize kSize(115, 72);
constexpr int kCornerDistance = 10;

}  // namespace

SaveConfirmation::SaveConfirmation(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("saveConfirmation"));
    setAccessibleName(QStringLiteral("Gespeichert"));
    setFixedSize(kSize);
    setModal(true);
    timer_->setObjectName(QStringLiteral("closeTimer"));
    timer_->setInterval(kShownMilliseconds);
    connect(timer_, &QTimer::timeout, this, &SaveConfirmation::closeAfterShowing);
}

void SaveConfirmation::showInCorner(const QRect& area) {
    // QRect's right() and bottom() are one less than the edge, hence the + 1. Example: an area at
    // x 0 with width 1000 has right() 999, so x = 999 + 1 - 115 - 10 = 875.
    move(area.right() + 1 - width() - kCornerDistance,
         area.bottom() + 1 - height() - kCornerDistance);
    // The timer is started before exec, because exec does not return until the dialog closes.
    timer_->start();
    exec();
}

void SaveConfirmation::closeAfterShowing() {
    // A QTimer repeats unless it is single-shot, so it is stopped before the dialog is accepted.
    timer_->stop();
    accept();
}

void SaveConfirmation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0x7b, 0xa2, 0xe7));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // A green disc with a white tick above the word.
    const QRectF disc(width() / 2.0 - 16, 8, 32, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3c, 0xa0, 0x3c));
    painter.drawEllipse(disc);
    QPainterPath tick;
    tick.moveTo(disc.left() + 8, disc.center().y() + 1);
    tick.lineTo(disc.left() + 14, disc.center().y() + 7);
    tick.lineTo(disc.right() - 7, disc.top() + 10);
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);

    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(QColor(0x21, 0x5d, 0xc6));
    painter.drawText(QRect(0, 44, width(), height() - 48), Qt::AlignHCenter | Qt::AlignTop,
                     accessibleName());
}
