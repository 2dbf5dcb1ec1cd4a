#pragma once

#include <QObject>
#include <QString>

class ChosenPrinter;
class CoverTargetDialog;
class Prompts;
class QWidget;

// The cover print: asks for the kind of box, then for the printer, and prints the cover file
// stretched to the box's size on one landscape page. The detail view, the info panel's cover
// menu and the cover viewer all print through it.
class CoverPrint : public QObject {
    Q_OBJECT

public:
    // `dialogParent` owns the target dialog.
    CoverPrint(Prompts& prompts, ChosenPrinter& printer, QWidget* dialogParent);

    // Prints the cover file; the target dialog opens 20 pixels right of and below the top left
    // of `over`. Nothing for an empty path; a file that is missing or is no picture is reported.
    void print(const QString& path, const QWidget& over);

    CoverTargetDialog& targetDialog() { return *targetDialog_; }

private:
    Prompts& prompts_;
    ChosenPrinter& printer_;
    CoverTargetDialog* targetDialog_;
};
