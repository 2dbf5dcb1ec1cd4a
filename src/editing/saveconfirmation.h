#pragma once

#include <QDialog>

class QTimer;

// The small borderless window that confirms a save for a moment and closes itself.
class SaveConfirmation : public QDialog {
    Q_OBJECT

public:
    static constexpr int kShownMilliseconds = 800;

    explicit SaveConfirmation(QWidget* parent = nullptr);

    // Shows the confirmation modally, 10 pixels inside the bottom right corner of the area,
    // until its timer closes it.
    void showInCorner(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void closeAfterShowing();

    QTimer* timer_;
};
