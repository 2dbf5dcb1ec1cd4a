#pragma once

#include "wishlistentries.h"

#include <QDialog>

class ErrorHandler;
class HoverLink;
class OnlineServices;
class Prompts;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Table;

// "DVD Wunschliste": the films the user wants to buy, with the pane "Einträge" that adds an
// entry while no row is selected and changes the selected one otherwise.
class WishListWindow : public QDialog {
    Q_OBJECT

public:
    WishListWindow(Table& wunschliste, Prompts& prompts, const ErrorHandler& errors,
                   OnlineServices& online, QWidget* parent = nullptr);

    QTableWidget& list() { return *list_; }
    // "Speichern": adds or changes an entry by the mode the label shows.
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTaskBox();
    QWidget* createList();
    QWidget* createEntryPane();
    void FormShow();
    // Fills the list in the column's order; the edit fields and the mode stay.
    void fill(const QString& orderColumn);
    void sortByColumn(int column);
    void appendRow(const WishListEntry& entry);
    void showEntry(int row, const WishListEntry& entry);
    void colourRows();
    std::vector<int> selectedRows() const;
    void selectionChanged();
    void setAddMode();
    bool inAddMode() const;
    WishListValues enteredValues();
    void removeSelected();
    void openShopLink();
    void openInformationLink();

    Table& wunschliste_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    OnlineServices& online_;
    // Refilling and removing rows change the selection without the user choosing an entry.
    bool ignoreSelection_ = false;
    QTableWidget* list_ = nullptr;
    QLabel* mode_ = nullptr;
    QLineEdit* titel_ = nullptr;
    QLineEdit* releasedatum_ = nullptr;
    QLineEdit* preis_ = nullptr;
    QLineEdit* url_ = nullptr;
    QLineEdit* amazonlink_ = nullptr;
    QPushButton* amazonkaufen_ = nullptr;
};
