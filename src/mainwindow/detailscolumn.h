#pragma once

#include <QFrame>

class InfoPanel;
class TaskBox;
class Database;

// The right column of the main window: the details box that holds the info panel, with the
// lending box on its title.
class DetailsColumn : public QFrame {
    Q_OBJECT

public:
    explicit DetailsColumn(Database& database, QWidget* parent = nullptr);

    InfoPanel& infoPanel() { return *infoPanel_; }
    void setHeights(int detailsBoxHeight, int descriptionHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLendingBox();

    TaskBox* detailsBox_ = nullptr;
    InfoPanel* infoPanel_ = nullptr;
    int detailsBoxHeight_ = 0;
};
