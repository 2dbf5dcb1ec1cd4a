#pragma once

#include <QAbstractButton>

// The partner portal's banner along the bottom of the lookup dialog. Clicking it, or Enter or
// Space while it has the focus, opens the portal; accessibility tools see a button.
class PartnerBanner : public QAbstractButton {
    Q_OBJECT

public:
    explicit PartnerBanner(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
