/*
 * Builds the main window's left column from two task boxes: one with the medium links, the search
 * box, its clear button and the column chooser, and one holding a scroll area for favourites. The
 * window reaches the widgets through the accessors, while the column owns them as Qt children.
 * setColumnFields stores each field as item data so chosenField can read it back, and
 * setFavouritesHeights keeps the open height that the favourites box returns to whenever it is
 * toggled.
 */
#include "taskcolumn.h"

#include "hoverlink.h"
#include "taskbox.h"
#include "taskboxheight.h"
#include "windowmetrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TaskColumn::TaskColumn(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("taskColumn"));
    setFixedWidth(kLeftColumnWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(12);
    layout->addWidget(createTaskBox());
    layout->addWidget(createFavouritesBox());
    // The stretch below pushes both boxes to the top of the column.
    layout->addStretch(1);
}

TaskBox* TaskColumn::createTaskBox() {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), this);
    box->setObjectName(QStringLiteral("taskBox"));
    box->addSection(QStringLiteral("DVD"));
    newMediumLink_ =
        box->addLink(QStringLiteral("Neu hinzufügen"), QStringLiteral("newMediumLink"));
    editMediumLink_ = box->addLink(QStringLiteral("Bearbeiten"), QStringLiteral("editMediumLink"));
    removeMediaLink_ = box->addLink(QStringLiteral("Entfernen"), QStringLiteral("removeMediaLink"));
    printLink_ = box->addLink(QStringLiteral("Drucken"), QStringLiteral("printLink"));
    // Gap between the link section and the search section.
    box->contentLayout()->addSpacing(8);
    QLabel* searchLabel = box->addSection(QStringLiteral("Suchkriterien"));
    box->addWidget(createSearchRow());
    // Set only after createSearchRow has created searchBox_, which would otherwise still be null.
    searchLabel->setBuddy(searchBox_);
    auto* chooserLabel = new QLabel(QStringLiteral("suchen in"), box);
    // Created before setColumnFields below, which fills it.
    columnChooser_ = new QComboBox(box);
    columnChooser_->setObjectName(QStringLiteral("columnChooser"));
    columnChooser_->setAccessibleName(QStringLiteral("suchen in"));
    chooserLabel->setBuddy(columnChooser_);
    box->addWidget(chooserLabel);
    box->addWidget(columnChooser_);
    // Starts with only "Alle" until the window passes the shown fields.
    setColumnFields({});
    return box;
}

QWidget* TaskColumn::createSearchRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    searchBox_ = new QLineEdit(row);
    searchBox_->setObjectName(QStringLiteral("searchEdit"));
    searchBox_->setAccessibleName(QStringLiteral("Suchbegriff"));
    searchBox_->setPlaceholderText(QStringLiteral("Suchbegriff"));
    clearButton_ = new QToolButton(row);
    clearButton_->setObjectName(QStringLiteral("clearSearchButton"));
    clearButton_->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    clearButton_->setToolTip(QStringLiteral("Eingabe löschen"));
    clearButton_->setAccessibleName(QStringLiteral("Eingabe löschen"));
    // Lets the button take focus by tab as well as by click.
    clearButton_->setFocusPolicy(Qt::StrongFocus);
    clearButton_->setAutoRaise(true);
    clearButton_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(searchBox_, 1);
    layout->addWidget(clearButton_);
    return row;
}

TaskBox* TaskColumn::createFavouritesBox() {
    favouritesBox_ = new TaskBox(QStringLiteral("Favoriten"), this);
    favouritesBox_->setObjectName(QStringLiteral("favouritesBox"));
    favouritesArea_ = new QScrollArea(favouritesBox_);
    favouritesArea_->setObjectName(QStringLiteral("favoriten"));
    favouritesArea_->setAccessibleName(QStringLiteral("Favoriten"));
    favouritesArea_->setFrameShape(QFrame::NoFrame);
    // With a resizable widget and no horizontal bar, the content follows the area's width and
    // scrolls only vertically.
    favouritesArea_->setWidgetResizable(true);
    favouritesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    favouritesBox_->addWidget(favouritesArea_, 1);
    // Reapplies the stored height at every fold or unfold; until setFavouritesHeights is called
    // that height is 0.
    connect(favouritesBox_, &TaskBox::toggled, this,
            [this] { fitTaskBox(*favouritesBox_, favouritesBoxHeight_); });
    return favouritesBox_;
}

void TaskColumn::setColumnFields(const std::vector<MediumField>& fields) {
    columnChooser_->clear();
    // "Alle" carries no item data, which chosenField reads as no field.
    columnChooser_->addItem(QStringLiteral("Alle"));
    for (const MediumField field : fields) {
        // The enum value is kept as int data; the third field lands at index 3, behind "Alle".
        columnChooser_->addItem(rowOf(field).captionText(), static_cast<int>(field));
    }
    columnChooser_->setCurrentIndex(0);
}

std::optional<MediumField> TaskColumn::chosenField() const {
    const QVariant field = columnChooser_->currentData();
    // Also invalid when the chooser is empty and its current index is -1.
    if (!field.isValid()) {
        return std::nullopt;
    }
    return static_cast<MediumField>(field.toInt());
}

void TaskColumn::setFavouritesHeights(int boxHeight, int scrollAreaHeight) {
    // Stored first because the toggled handler reads it on later folds.
    favouritesBoxHeight_ = boxHeight;
    fitTaskBox(*favouritesBox_, boxHeight);
    // The scroll area gets its own height inside the box.
    favouritesArea_->setFixedHeight(scrollAreaHeight);
}
