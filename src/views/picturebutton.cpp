/*
 * Draws a pixmap centred in a clickable button sized to the pixmap's device-independent size. The
 * button has a style focus frame, and Return or Enter click it like Space.
 */
#include "picturebutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

PictureButton::PictureButton(const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent) {
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // updateGeometry makes layouts ask sizeHint again for the new picture, and update repaints it.
    updateGeometry();
    update();
}

QSize PictureButton::sizeHint() const {
    // The device-independent size keeps a high-DPI pixmap at the same layout size as at ratio 1.
    return picture_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize size = picture_.deviceIndependentSize().toSize();
    // Centred in both directions: a 40 pixel wide button with a 24 pixel picture draws it at x 8.
    painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                       picture_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
