#pragma once

#include "listprint.h"

#include <QDialog>
#include <functional>

class HoverLink;
class QButtonGroup;
class QComboBox;
class QLabel;

// What "Drucken" and "Vorschau" of the print options run.
struct PrintOutputs {
    // Prints the collection list; the user may still cancel at the printer setup.
    std::function<void(const ListPrintOptions& options)> printList;
    // Shows the collection list in the print preview; true when the user printed from there.
    std::function<bool(const ListPrintOptions& options)> previewList;
    // Writes the collection as an HTML page; false when the user wrote nothing.
    std::function<bool()> exportHtml;
};

// "Druckoptionen": the user prints the collection list on paper, in black and white or in
// colour with a layout profile, or looks at it in the print preview first, or writes it as an
// HTML page. The choices stay while the program runs.
class PrintOptionsDialog : public QDialog {
    Q_OBJECT

public:
    // The choice of output in "Ausgabe".
    enum Output { PaperBlackAndWhite, PaperColour, HtmlFile };
    // The entries of "Layoutprofil:".
    enum Profile { Portrait, Landscape, Lending };

    // `switches` are the list printing's colour and lent marking, which "Drucken" sets and
    // which outlast the dialog.
    PrintOptionsDialog(ListPrintOptions& switches, PrintOutputs outputs, QWidget* parent = nullptr);

private:
    QWidget* createTaskBox();
    QWidget* createOutputChoice();
    QWidget* createProfileChoice();
    // Paper outputs offer the layout profiles and the preview; the HTML page has neither.
    void showProfileChoice();
    // Sets the switches for the chosen paper output and profile.
    void setPaperSwitches(int output);
    void run();
    void preview();

    ListPrintOptions& switches_;
    PrintOutputs outputs_;
    HoverLink* preview_ = nullptr;
    QButtonGroup* outputChoice_ = nullptr;
    QLabel* profileLabel_ = nullptr;
    QComboBox* profiles_ = nullptr;
    QLabel* unavailable_ = nullptr;
};
