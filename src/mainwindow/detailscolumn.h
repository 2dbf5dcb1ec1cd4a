#pragma once

#include <QFrame>

class QLabel;
class QScrollArea;
class TaskBox;

// The right column of the main window: the details box that profiles the selected medium, and
// the lending box. Shows its empty state until a medium is selected.
class DetailsColumn : public QFrame {
    Q_OBJECT

public:
    explicit DetailsColumn(QWidget* parent = nullptr);

    TaskBox& lendingBox() { return *lendingBox_; }
    void setHeights(int detailsBoxHeight, int descriptionHeight);

private:
    void addInfoLines();
    void addDescription();

    TaskBox* detailsBox_ = nullptr;
    TaskBox* lendingBox_ = nullptr;
    QScrollArea* descriptionArea_ = nullptr;
    int detailsBoxHeight_ = 0;
};
