/*
 * Shows a print job in a modal window: a row of buttons above a QPrintPreviewWidget that draws the
 * pages through the caller's paint function whenever it needs them. The buttons page through the
 * job, zoom, and fit the view. "Drucken" accepts the dialog and "Schließen" rejects it, so exec()
 * tells the caller whether to print. Each page change, whether from a button or from the preview
 * itself, runs updatePageControls, so the label and the paging buttons match the current page.
 */
#include "printpreviewwindow.h"

#include "screenplacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kStartSize{760, 820};
constexpr qreal kZoomStep = 1.25;

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(QPrinter& printer, std::function<void(QPrinter&)> paint,
                                       QWidget* parent)
    : QDialog(parent), paint_(std::move(paint)) {
    setObjectName(u"printPreview"_s);
    setWindowTitle(u"Druckvorschau"_s);
    setModal(true);
    // Pages read best on the whole screen.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    pages_ = new QPrintPreviewWidget(&printer, this);
    pages_->setObjectName(u"previewPages"_s);
    pages_->setAccessibleName(u"Seiten"_s);
    pages_->setFocusPolicy(Qt::StrongFocus);
    // Each time the preview redraws, it asks for the pages again; the request goes to the caller's
    // paint function with the printer the preview passes.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* pages) { paint_(*pages); });
    connect(pages_, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewWindow::updatePageControls);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(createButtons());
    // The pages take all the height left below the button row (stretch 1).
    layout->addWidget(pages_, 1);
    // As large as the pages need, but never beyond the screen the window opens on.
    QRect placed(QPoint(), kStartSize);
    if (parent != nullptr) {
        placed.moveCenter(parent->window()->geometry().center());
    }
    resize(fitOnScreen(placed).size());
}

QWidget* PrintPreviewWindow::createButtons() {
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // No default button: Enter alone never sends a long list to the printer.
    QPushButton* print = addButton(u"Drucken"_s, u"printButton"_s);
    previous_ = addButton(u"Vorherige Seite"_s, u"previousPageButton"_s);
    pageNumber_ = new QLabel(buttons);
    pageNumber_->setObjectName(u"pageNumber"_s);
    next_ = addButton(u"Nächste Seite"_s, u"nextPageButton"_s);
    QPushButton* zoomOut = addButton(u"Verkleinern"_s, u"zoomOutButton"_s);
    QPushButton* zoomIn = addButton(u"Vergrößern"_s, u"zoomInButton"_s);
    QPushButton* wholePage = addButton(u"Ganze Seite"_s, u"wholePageButton"_s);
    QPushButton* pageWidth = addButton(u"Seitenbreite"_s, u"pageWidthButton"_s);
    QPushButton* close = addButton(u"Schließen"_s, u"closeButton"_s);
    for (QWidget* control : std::initializer_list<QWidget*>{
             print, previous_, pageNumber_, next_, zoomOut, zoomIn, wholePage, pageWidth}) {
        row->addWidget(control);
    }
    // The stretch pushes "Schließen" to the far end of the row, apart from the other controls.
    row->addStretch(1);
    row->addWidget(close);

    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Paging goes through showPage, so the label and the paging buttons update at once.
    connect(previous_, &QPushButton::clicked, this,
            [this] { showPage(pages_->currentPage() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(pages_->currentPage() + 1); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { pages_->zoomOut(kZoomStep); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { pages_->zoomIn(kZoomStep); });
    connect(wholePage, &QPushButton::clicked, pages_, &QPrintPreviewWidget::fitInView);
    connect(pageWidth, &QPushButton::clicked, pages_, &QPrintPreviewWidget::fitToWidth);
    return buttons;
}

QPushButton* PrintPreviewWindow::addButton(const QString& text, const QString& name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // Without this, a focused push button in a dialog would become the default and take Enter.
    button->setAutoDefault(false);
    return button;
}

void PrintPreviewWindow::showPage(int page) {
    pages_->setCurrentPage(page);
    updatePageControls();
}

void PrintPreviewWindow::updatePageControls() {
    const int page = pages_->currentPage();
    const int count = pages_->pageCount();
    // Example: on page 2 of 5 the label reads "Seite 2 von 5" and both paging buttons are enabled;
    // on page 5 only "Vorherige Seite" is.
    pageNumber_->setText(u"Seite %1 von %2"_s.arg(page).arg(count));
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < count);
}
