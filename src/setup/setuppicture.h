#pragma once

#include <QWidget>

// The picture along the left edge of the setup window: a blue band with the program's icon.
class SetupPicture : public QWidget {
    Q_OBJECT

public:
    explicit SetupPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
