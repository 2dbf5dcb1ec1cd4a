#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture that acts as a button: a hand cursor for the mouse, Tab, Space and Enter for the
// keyboard, and a button with a German name for accessibility tools.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(const QString& accessibleName, QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};
