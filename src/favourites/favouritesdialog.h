/*
 * Declares the dialog that manages favourites for the three windows. It keeps references to the
 * table, the prompts and the error handler, which must outlive it. Its child widgets are created
 * in the constructor and exposed through accessors.
 */
#pragma once

#include <QDialog>

class ErrorHandler;
class HoverLink;
class QButtonGroup;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class Prompts;
class Table;

// "Favoriten verwalten": adds, changes and removes the favourite links of the three windows.
class FavouritesDialog : public QDialog {
    Q_OBJECT

public:
    FavouritesDialog(Table& favoritendb, Prompts& prompts, const ErrorHandler& errors,
                     QWidget* parent = nullptr);

    // These dereference pointers set in the constructor, so they are valid for the dialog's whole
    // life.
    HoverLink& addLink() const { return *add_; }
    HoverLink& changeLink() const { return *change_; }
    HoverLink& removeLink() const { return *remove_; }
    HoverLink& closeLink() const { return *close_; }
    QLineEdit& nameField() const { return *name_; }
    QLineEdit& linkField() const { return *link_; }
    QTreeWidget& list() const { return *list_; }
    // The chosen window: 0 "Übersicht", 1 "Hinzufügen", 2 "Bearbeiten".
    int chosenWindow() const;
    void chooseWindow(int window);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createTaskColumn();
    QWidget* createFields();
    void fillList();
    void resetFields();
    void takeRow(QTreeWidgetItem* row);
    void chooseFile();
    void addFavouriteFromFields();
    void changeSelectedFavourite();
    void removeSelectedFavourite();

    // Held by reference; the dialog neither owns nor copies these objects.
    Table& favoritendb_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    HoverLink* add_ = nullptr;
    HoverLink* change_ = nullptr;
    HoverLink* remove_ = nullptr;
    HoverLink* close_ = nullptr;
    // Button ids match window numbers 0–2.
    QButtonGroup* windows_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* link_ = nullptr;
    QTreeWidget* list_ = nullptr;
};
