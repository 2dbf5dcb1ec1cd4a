#pragma once

#include "listprint.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;

// What "Drucken" of the print options runs.
struct PrintOutputs {
    // Prints the collection list; the user may still cancel at the printer setup.
    std::function<void(const ListPrintOptions& options)> printList;
    // Writes the collection as an HTML page; false when the user wrote nothing.
    std::function<bool()> exportHtml;
};

// "Druckoptionen": the user prints the collection list on paper, in black and white or in
// colour with a layout profile, or writes it as an HTML page. The choices stay while the
// program runs.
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
    // Paper outputs offer the layout profiles; the HTML page has none.
    void showProfileChoice();
    void run();

    ListPrintOptions& switches_;
    PrintOutputs outputs_;
    QButtonGroup* outputChoice_ = nullptr;
    QLabel* profileLabel_ = nullptr;
    QComboBox* profiles_ = nullptr;
    QLabel* unavailable_ = nullptr;
};
