/*
 * A fixed-size button that paints one of two things, chosen by whether thumbnail_ is null: a
 * decoded JPEG thumbnail on white at the rectangle from thumbnailPlacement, or the no-cover pixmap
 * stretched over the canvas. While it has focus, a focus rectangle is drawn one pixel inside the
 * canvas. Return and Enter click it. Its context menu pops up only when one has been set.
 */
#include "coverpicture.h"

#include "coverplacement.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFocusRect>

CoverPicture::CoverPicture(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kCoverCanvas);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

bool CoverPicture::showThumbnail(const QByteArray& jpeg) {
    thumbnail_ = QImage::fromData(jpeg, "JPEG");
    placement_ = thumbnailPlacement(thumbnail_.size());
    // The placement is empty only for an image without pixels, which includes bytes that failed to
    // decode; clearing the image then makes paintEvent fall back to noCover_.
    if (placement_.isEmpty()) {
        thumbnail_ = {};
    }
    update();
    return !thumbnail_.isNull();
}

void CoverPicture::showNoCover(const QPixmap& picture) {
    thumbnail_ = {};
    placement_ = {};
    noCover_ = picture;
    update();
}

QSize CoverPicture::sizeHint() const {
    return kCoverCanvas;
}

void CoverPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect canvas(QPoint(0, 0), kCoverCanvas);
    if (thumbnail_.isNull()) {
        painter.drawPixmap(canvas, noCover_);
    } else {
        painter.fillRect(canvas, Qt::white);
        painter.drawImage(placement_, thumbnail_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = canvas.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CoverPicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CoverPicture::contextMenuEvent(QContextMenuEvent* event) {
    if (menu_ == nullptr) {
        return;
    }
    // From the keyboard the menu opens over the picture, wherever the mouse is.
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? rect().center() : event->pos();
    menu_->popup(mapToGlobal(at));
    event->accept();
}
