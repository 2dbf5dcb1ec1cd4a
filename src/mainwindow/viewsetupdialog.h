#pragma once

#include "columnlayout.h"

#include <QDialog>
#include <QStringList>

class CaptionListWidget;
class Prompts;
class QToolButton;

// "Ansicht einrichten": the user chooses which fields the collection list shows as columns, and
// in which order, by moving captions between "Verfügbar" and "Vorhanden". "Titel" and "Nummer"
// always stay shown. Nothing is kept between openings.
class ViewSetupDialog : public QDialog {
    Q_OBJECT

public:
    explicit ViewSetupDialog(Prompts& prompts, QWidget* parent = nullptr);

    // Fills both lists from the list's current columns; remembers the shown captions to tell
    // later whether anything changed.
    void fill(const ColumnLayout& current);

    CaptionListWidget& availableList() { return *available_; }
    CaptionListWidget& shownList() { return *shown_; }

    // "Speichern": the list takes the shown columns, and the window closes.
    void saveAndClose();
    // "Schließen": asks first when the shown columns changed.
    void closeAskingFirst();

Q_SIGNALS:
    // The collection list is to show these columns and be filled again.
    void applied(const ColumnLayout& layout);

private:
    QWidget* createTaskBox();
    QWidget* createLists();
    void updateMoveButtons();
    std::vector<ListColumn> shownEntries() const;
    // Apply: the list gets the columns of "Vorhanden".
    void applyShownColumns();

    Prompts& prompts_;
    CaptionListWidget* available_ = nullptr;
    CaptionListWidget* shown_ = nullptr;
    QToolButton* showButton_ = nullptr;
    QToolButton* hideButton_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    // The fields shown when the window opened.
    std::vector<MediumField> snapshot_;
};
