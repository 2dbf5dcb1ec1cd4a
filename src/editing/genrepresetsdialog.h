#pragma once

#include <QDialog>

class ErrorHandler;
class Prompts;
class QLineEdit;
class QTableWidget;
class Database;

// "Vorgaben": the user keeps the genre presets that fill the genre pick list of the record
// dialogs. Changes go to table genres at once; no question is asked.
class GenrePresetsDialog : public QDialog {
    Q_OBJECT

public:
    GenrePresetsDialog(Database& database, Prompts& prompts, const ErrorHandler& errors,
                       QWidget* parent = nullptr);

    QTableWidget& list() const { return *list_; }
    QLineEdit& newEntry() const { return *newEntry_; }

    // "Hinzufügen", or Enter in "Neuer Eintrag:".
    void addEntry();
    // "Entfernen": the selected presets.
    void removeSelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createTaskBox();
    QWidget* createListArea();
    void loadGenres();
    void appendRow(const QString& name);

    Database& database_;
    Prompts& prompts_;
    const ErrorHandler& errors_;
    QTableWidget* list_ = nullptr;
    QLineEdit* newEntry_ = nullptr;
};
