#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// "Druckvorschau": the pages of a job as the chosen printer would print them, page by page and
// zoomed as the user likes. "Drucken" closes the window accepted, so that the job goes to that
// very printer; nothing here asks for another printer or changes the printer's settings.
class PrintPreviewWindow : public QDialog {
    Q_OBJECT

public:
    // `paint` draws the job's pages on the printer it is given.
    PrintPreviewWindow(QPrinter& printer, std::function<void(QPrinter&)> paint,
                       QWidget* parent = nullptr);

private:
    QWidget* createButtons();
    QPushButton* addButton(const QString& text, const QString& name);
    void showPage(int page);
    void updatePageControls();

    std::function<void(QPrinter&)> paint_;
    QPrintPreviewWidget* pages_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};
