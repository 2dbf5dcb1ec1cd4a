#pragma once

#include <QDialog>

// "Hilfe zum Browser": what the partner browser offers and how a film gets onto the wish list.
class BrowserHelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit BrowserHelpWindow(QWidget* parent = nullptr);
};
