#pragma once

#include "mediumfield.h"

#include <QFrame>

class HoverLink;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QToolButton;
class TaskBox;

// The left column of the main window: the task box with the medium links and the search, and
// the favourites box.
class TaskColumn : public QFrame {
    Q_OBJECT

public:
    explicit TaskColumn(QWidget* parent = nullptr);

    HoverLink& newMediumLink() { return *newMediumLink_; }
    HoverLink& editMediumLink() { return *editMediumLink_; }
    HoverLink& removeMediaLink() { return *removeMediaLink_; }
    HoverLink& printLink() { return *printLink_; }
    QLineEdit& searchBox() { return *searchBox_; }
    QToolButton& clearButton() { return *clearButton_; }
    QComboBox& columnChooser() { return *columnChooser_; }
    // The place where the favourite links of the main window go.
    QScrollArea& favouritesArea() { return *favouritesArea_; }

    // The column chooser offers "Alle" and the shown fields; "Alle" is chosen.
    void setColumnFields(const std::vector<MediumField>& fields);
    // The field the chooser stands on; none for "Alle".
    std::optional<MediumField> chosenField() const;
    void setFavouritesHeights(int boxHeight, int scrollAreaHeight);

private:
    TaskBox* createTaskBox();
    TaskBox* createFavouritesBox();
    QWidget* createSearchRow();

    HoverLink* newMediumLink_ = nullptr;
    HoverLink* editMediumLink_ = nullptr;
    HoverLink* removeMediaLink_ = nullptr;
    HoverLink* printLink_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QComboBox* columnChooser_ = nullptr;
    TaskBox* favouritesBox_ = nullptr;
    QScrollArea* favouritesArea_ = nullptr;
    int favouritesBoxHeight_ = 0;
};
