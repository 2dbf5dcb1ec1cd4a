#pragma once

#include "listprint.h"

#include <QDialog>
#include <functional>
#include <optional>

class Prompts;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QTableWidget;
class QToolButton;

// Asks the user for a colour, starting at `current`; nothing when the user cancels.
using ColourChooser = std::function<std::optional<QColor>(const QColor& current, QWidget& parent)>;

// "Drucken" of the expert print mode: the list layout in detail. The field table lists the
// printed fields with their captions and background colours, activating a row (Enter or a
// double click) chooses its colour; "Feldbezeichnung" names the selected field in the header;
// "Platzbedarf" narrows the whole table; page format, colour and the lent media's colour as in
// the print options. The layouts' own look is the start, and profiles keep a layout in a file.
// "Vorschau" shows the list in the print preview before it is printed.
// The choices stay while the program runs.
class PrintLayoutWindow : public QDialog {
    Q_OBJECT

public:
    // `printList` prints the collection list with the chosen layout; `previewList` shows it in
    // the print preview and says whether the user printed from there; `profileFolder` is where
    // the profile dialogs start.
    PrintLayoutWindow(Prompts& prompts, ColourChooser chooseColour,
                      std::function<void(const ListPrintOptions&)> printList,
                      std::function<bool(const ListPrintOptions&)> previewList,
                      QString profileFolder, QWidget* parent = nullptr);

    const ListPrintOptions& options() const { return options_; }

private:
    QWidget* createTaskBox();
    QWidget* createFieldTable();
    // "Seitenformat" and "Gestaltung".
    QWidget* createPageChoices();
    // "Verliehen", "Feldbezeichnung" and "Platzbedarf".
    QWidget* createChoices();
    QWidget* radioGroup(const QString& title, const QString& name, const QStringList& items,
                        QButtonGroup*& group);
    // Shows the options in every control.
    void showOptions();
    void fillFieldTable();
    void showSelectedCaption();
    void setSelectedCaption(const QString& caption);
    void chooseBackground(int row);
    void chooseLentColour();
    void updateLentControls();
    void openProfile();
    void saveProfile();
    void print();
    void preview();

    Prompts& prompts_;
    ColourChooser chooseColour_;
    std::function<void(const ListPrintOptions&)> printList_;
    std::function<bool(const ListPrintOptions&)> previewList_;
    QString profileFolder_;
    ListPrintOptions options_;
    bool showing_ = false;

    QTableWidget* fields_ = nullptr;
    QButtonGroup* pageFormat_ = nullptr;
    QButtonGroup* design_ = nullptr;
    QCheckBox* markLent_ = nullptr;
    QToolButton* lentColour_ = nullptr;
    QComboBox* caption_ = nullptr;
    QSpinBox* width_ = nullptr;
};
