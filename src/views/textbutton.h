#pragma once

#include <QAbstractButton>

// Text that wraps within its width and acts as a button: clicked with the mouse, or with Space
// or Enter while it has the focus. Screen readers meet it as a button named by its text.
class TextButton : public QAbstractButton {
    Q_OBJECT

public:
    TextButton(const QString& text, int width, int minimumHeight, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int minimumHeight_;
};
