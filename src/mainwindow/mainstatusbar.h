#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: the collection count, a free panel and a fixed notice.
class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    // Panel 0 keeps its width of 184 pixels unless the text needs more.
    void setCountText(const QString& text);
    // The middle panel tells the state of the collection, such as that it is read-only; empty
    // while there is nothing to tell.
    void setStateText(const QString& text);
    // The middle panel's width when panel 0 has its own width; it gives up what panel 0 needs
    // beyond that.
    void setMiddlePanelWidth(int width);

private:
    QLabel* addPanel(const QString& objectName, const QString& caption, int stretch);

    QLabel* count_;
    QLabel* middle_;
    QLabel* notice_;
    int middleWidth_ = 0;
};
