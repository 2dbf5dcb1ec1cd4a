/*
 * Builds the main window's right column, a details box holding the info panel. It keeps the
 * panel's lending box floating over the details box's top right corner, and redoes that placement
 * on every resize and whenever either box is toggled.
 */
#include "detailscolumn.h"

#include "infopanel.h"
#include "taskbox.h"
#include "taskboxheight.h"
#include "windowmetrics.h"

#include <QAbstractButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kLendingBoxWidth = 173;

}  // namespace

DetailsColumn::DetailsColumn(Database& database, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("detailsColumn"));
    setFixedWidth(kRightColumnWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 15, 8);
    layout->setSpacing(8);

    detailsBox_ = new TaskBox(QStringLiteral("Details"), this);
    detailsBox_->setObjectName(QStringLiteral("detailsBox"));
    detailsBox_->contentLayout()->setContentsMargins(8, 12, 8, 4);
    infoPanel_ = new InfoPanel(database, detailsBox_);
    detailsBox_->addWidget(infoPanel_, 1);

    // The lending box lies on the details box's title, so that showing it moves nothing; opened,
    // it hangs over the cover.
    TaskBox& lending = infoPanel_->lendingBox();
    // The lending box is reparented onto the details box and placed by hand, outside any layout.
    lending.setParent(detailsBox_);
    connect(&lending, &TaskBox::toggled, this, &DetailsColumn::placeLendingBox);
    connect(detailsBox_, &TaskBox::toggled, this, [this] {
        // Reapplies the height last given to setHeights, which is 0 before any call.
        fitTaskBox(*detailsBox_, detailsBoxHeight_);
        placeLendingBox();
    });

    layout->addWidget(detailsBox_);
    layout->addStretch(1);
}

void DetailsColumn::setHeights(int detailsBoxHeight, int descriptionHeight) {
    detailsBoxHeight_ = detailsBoxHeight;
    fitTaskBox(*detailsBox_, detailsBoxHeight);
    infoPanel_->setDescriptionHeight(descriptionHeight);
}

void DetailsColumn::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeLendingBox();
}

void DetailsColumn::placeLendingBox() {
    TaskBox& lending = infoPanel_->lendingBox();
    // The lending box is at most kLendingBoxWidth wide and sits 1 pixel in from the right and the
    // top. A details box 300 wide gives x = 126; one 150 wide gives width 150 and x = -1.
    const int width = std::min(kLendingBoxWidth, detailsBox_->width());
    lending.setGeometry(detailsBox_->width() - width - 1, 1, width, lending.sizeHint().height());
    // Keeps the lending box above the details box's other children, so it paints over them.
    lending.raise();
}
