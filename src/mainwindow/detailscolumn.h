#pragma once

#include <QFrame>
#include <vector>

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
    // Folds the lending box.
    void collapseLending();
    // Folds the lending box and hides it with its lent marker.
    void hideLentMarker();
    // The empty state: no medium shown.
    void clearshortinfo();
    void setHeights(int detailsBoxHeight, int descriptionHeight);

private:
    void addInfoLines();
    void addDescription();

    struct InfoLine {
        QLabel* label;
        QString emptyText;
    };

    std::vector<InfoLine> infoLines_;
    QLabel* infoHeading_ = nullptr;
    TaskBox* detailsBox_ = nullptr;
    TaskBox* lendingBox_ = nullptr;
    QScrollArea* descriptionArea_ = nullptr;
    int detailsBoxHeight_ = 0;
};
