#pragma once

#include <QWidget>

// The content of the extras box: one centred label per display line of the stored extras,
// wrapped at 241 pixels, each item starting with a bullet.
class ExtrasList : public QWidget {
    Q_OBJECT

public:
    explicit ExtrasList(QWidget* parent = nullptr);

    // Builds the labels anew and returns how far the list scrolls down.
    int setExtras(const QString& dvdextras);
};
