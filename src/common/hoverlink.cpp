/*
 * Styles a flat push button as a link and keeps its underline in step with hover and focus. The
 * enter, leave and focus handlers refresh the underline before passing the event on.
 */
#include "hoverlink.h"

#include <QKeyEvent>

HoverLink::HoverLink(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFlat(true);
    // Enter belongs to the focused link, not to a dialog's default button.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral(
        "HoverLink { border: none; background: transparent; color: #215dc6; text-align: left;"
        " padding: 2px 4px; }"
        "HoverLink:hover { color: #428eff; }"
        "HoverLink:disabled { color: #8a96b5; }"));
}

void HoverLink::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    updateUnderline();
    QPushButton::enterEvent(event);
}

void HoverLink::leaveEvent(QEvent* event) {
    hovered_ = false;
    updateUnderline();
    QPushButton::leaveEvent(event);
}

void HoverLink::focusInEvent(QFocusEvent* event) {
    updateUnderline();
    QPushButton::focusInEvent(event);
}

void HoverLink::focusOutEvent(QFocusEvent* event) {
    updateUnderline();
    QPushButton::focusOutEvent(event);
}

// Return and Enter click the link directly and go no further, so no enclosing dialog acts on them.
void HoverLink::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The link is underlined while the pointer is over it or it has the focus. The font is set anew on
// each call, so the underline follows the latest event.
void HoverLink::updateUnderline() {
    QFont underlined = font();
    underlined.setUnderline(hovered_ || hasFocus());
    setFont(underlined);
}
