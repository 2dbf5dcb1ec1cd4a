#pragma once

#include <QPushButton>

// A link of a task pane: blue text that underlines while hovered or focused, with an optional
// icon. It is a button for the keyboard (Tab, Space, Enter) and for accessibility tools.
class HoverLink : public QPushButton {
    Q_OBJECT

public:
    explicit HoverLink(const QString& text, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateUnderline();

    bool hovered_ = false;
};
