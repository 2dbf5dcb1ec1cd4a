#pragma once

#include <QFrame>

class QLabel;

// A small panel that shows the full text of a field that is cut: a silver title bar over a
// light blue body. It never takes the mouse, so that the field under it keeps its hover.
class HoverPanel : public QFrame {
    Q_OBJECT

public:
    // `textName` is the object name of the text label.
    HoverPanel(const QString& textName, QWidget* parent = nullptr);

    // Shows `text` under `title`: wrapped at `textWidth` pixels, or on one line when the width
    // is 0. Keeps the panel inside its window.
    void showText(const QString& title, const QString& text, Qt::TextFormat format, int textWidth);
    // Puts the panel's top left corner at `position`, moved left or up as far as the window
    // needs to show it whole.
    void place(QPoint position);

    QString title() const;
    QLabel& textLabel() const { return *text_; }

private:
    QLabel* title_;
    QLabel* text_;
};
