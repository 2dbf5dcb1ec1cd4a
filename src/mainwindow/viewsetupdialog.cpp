/*
 * Dialog for choosing and ordering the collection list's columns. fill loads "Verfügbar" and
 * "Vorhanden" from the current layout and keeps a snapshot of the shown fields; entries then move
 * by drag and drop or by four arrow buttons, whose enabled states are recomputed after each
 * selection change and move. "Speichern" emits applied with the shown columns and accepts, while
 * "Schließen" compares the shown fields with the snapshot and asks only when they differ. Fields
 * for which mayLeaveShown is false cannot leave "Vorhanden" by drop or button.
 */
#include "viewsetupdialog.h"

#include "captionlistwidget.h"
#include "fixedclientsize.h"
#include "hoverlink.h"
#include "prompts.h"
#include "taskbox.h"
#include "viewsetuplists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Whether the entry selected in `list`, if any, may leave the shown columns.
bool selectedMayLeaveShown(const CaptionListWidget& list) {
    // Nothing selected, or a caption that names no field, counts as movable.
    const std::optional<MediumField> field = fieldCaptioned(list.selectedCaption());
    return !field || mayLeaveShown(*field);
}

// Client area size in pixels, applied once the layout is built.
constexpr QSize kClientSize{476, 194};
constexpr int kTaskBoxWidth = 118;

}  // namespace

ViewSetupDialog::ViewSetupDialog(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("viewSetupDialog"));
    setWindowTitle(QStringLiteral("Ansicht einrichten"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    layout->addWidget(createLists(), 1);
    // Called last so the fixed size covers the finished layout.
    fixClientSize(*this, kClientSize);
}

QWidget* ViewSetupDialog::createTaskBox() {
    auto* box = new TaskBox(QStringLiteral("Aufgaben"), this);
    box->setObjectName(QStringLiteral("taskBox"));
    box->setFixedWidth(kTaskBoxWidth);
    box->addSection(QStringLiteral("Änderung"));
    HoverLink* save = box->addLink(QStringLiteral("Speichern"), QStringLiteral("saveLink"));
    box->contentLayout()->addSpacing(6);
    box->addSection(QStringLiteral("Fenster"));
    HoverLink* close = box->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    connect(save, &QAbstractButton::clicked, this, &ViewSetupDialog::saveAndClose);
    connect(close, &QAbstractButton::clicked, this, &ViewSetupDialog::closeAskingFirst);
    return box;
}

QWidget* ViewSetupDialog::createLists() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    available_ =
        new CaptionListWidget(QStringLiteral("availableList"), QStringLiteral("Verfügbar"), area);
    shown_ = new CaptionListWidget(QStringLiteral("shownList"), QStringLiteral("Vorhanden"), area);
    auto* availableLabel = new QLabel(QStringLiteral("Verfügbar"), area);
    auto* shownLabel = new QLabel(QStringLiteral("Vorhanden"), area);
    availableLabel->setBuddy(available_);
    shownLabel->setBuddy(shown_);

    // Anything may be dropped onto "Vorhanden", which also reorders it; "Verfügbar" takes only
    // what may leave the list.
    shown_->setDropRule([](const CaptionListWidget&) { return true; });
    // Refuses drops coming from "Verfügbar" itself, so that list cannot be reordered, and refuses
    // fields that may not leave the shown list.
    available_->setDropRule([this](const CaptionListWidget& source) {
        return &source == shown_ && selectedMayLeaveShown(source);
    });

    // The same moves for the keyboard.
    showButton_ = createEntryMoveButton(this, QStringLiteral("ButtonAnzeigen"), Qt::RightArrow,
                                        QStringLiteral("Feld anzeigen"));
    hideButton_ = createEntryMoveButton(this, QStringLiteral("ButtonAusblenden"), Qt::LeftArrow,
                                        QStringLiteral("Feld ausblenden"));
    upButton_ = createEntryMoveButton(this, QStringLiteral("ButtonNachOben"), Qt::UpArrow,
                                      QStringLiteral("Nach oben"));
    downButton_ = createEntryMoveButton(this, QStringLiteral("ButtonNachUnten"), Qt::DownArrow,
                                        QStringLiteral("Nach unten"));
    connect(showButton_, &QToolButton::clicked, this, [this] {
        // Appends at the end of "Vorhanden"; anything may be shown, so no check is needed.
        CaptionListWidget::moveSelectedEntry(*available_, *shown_, shown_->count());
    });
    connect(hideButton_, &QToolButton::clicked, this, [this] {
        // Checked here as well as in updateMoveButtons, matching the drop rule.
        if (selectedMayLeaveShown(*shown_)) {
            // Hidden entries go to the end of "Verfügbar".
            CaptionListWidget::moveSelectedEntry(*shown_, *available_, available_->count());
        }
    });
    connect(upButton_, &QToolButton::clicked, this, [this] {
        // From row 2, up passes 1.
        CaptionListWidget::moveSelectedEntry(*shown_, *shown_, shown_->currentRow() - 1);
    });
    connect(downButton_, &QToolButton::clicked, this, [this] {
        // From row 2, down passes 4, two past the current row.
        CaptionListWidget::moveSelectedEntry(*shown_, *shown_, shown_->currentRow() + 2);
    });
    // Selection changes and finished moves in either list both refresh the four buttons.
    for (CaptionListWidget* list : {available_, shown_}) {
        connect(list, &QListWidget::itemSelectionChanged, this,
                &ViewSetupDialog::updateMoveButtons);
        connect(list, &CaptionListWidget::entriesMoved, this, &ViewSetupDialog::updateMoveButtons);
    }

    auto* sideways = new QVBoxLayout;
    sideways->addStretch(1);
    sideways->addWidget(showButton_);
    sideways->addWidget(hideButton_);
    sideways->addStretch(1);
    auto* upDown = new QVBoxLayout;
    upDown->addStretch(1);
    upDown->addWidget(upButton_);
    upDown->addWidget(downButton_);
    upDown->addStretch(1);

    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addLayout(sideways, 1, 1);
    grid->addWidget(shown_, 1, 2);
    grid->addLayout(upDown, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // Tab runs left to right: available list, sideways buttons, shown list, then up and down.
    setTabOrder(available_, showButton_);
    setTabOrder(showButton_, hideButton_);
    setTabOrder(hideButton_, shown_);
    setTabOrder(shown_, upButton_);
    setTabOrder(upButton_, downButton_);
    return area;
}

void ViewSetupDialog::updateMoveButtons() {
    // currentRow can be -1 without a selection, which the shownSelected checks cover.
    const int row = shown_->currentRow();
    const bool shownSelected = !shown_->selectedItems().isEmpty();
    showButton_->setEnabled(!available_->selectedItems().isEmpty());
    hideButton_->setEnabled(shownSelected && selectedMayLeaveShown(*shown_));
    // Up is off on the first row and down on the last; with 5 entries down is off at row 4.
    upButton_->setEnabled(shownSelected && row > 0);
    downButton_->setEnabled(shownSelected && row < shown_->count() - 1);
}

void ViewSetupDialog::fill(const ColumnLayout& current) {
    // Cleared first so a second fill does not add the entries twice.
    available_->clear();
    shown_->clear();
    const ViewSetupLists lists = viewSetupLists(current);
    for (const ListColumn& entry : lists.available) {
        available_->addEntry(rowOf(entry.field).captionText(), entry.width);
    }
    for (const ListColumn& entry : lists.shown) {
        shown_->addEntry(rowOf(entry.field).captionText(), entry.width);
    }
    // Only the fields are remembered, so width changes alone never count as a change when closing.
    snapshot_ = current.fields();
    // Sets the buttons for the freshly filled lists.
    updateMoveButtons();
}

std::vector<ListColumn> ViewSetupDialog::shownEntries() const {
    std::vector<ListColumn> entries;
    for (int row = 0; row < shown_->count(); ++row) {
        const QListWidgetItem& item = *shown_->item(row);
        // Entries whose caption names no field are left out.
        if (const std::optional<MediumField> field = fieldCaptioned(item.text())) {
            entries.push_back({*field, CaptionListWidget::widthOf(item)});
        }
    }
    return entries;
}

void ViewSetupDialog::applyShownColumns() {
    // appliedLayout gives entries without a width the default width.
    Q_EMIT applied(appliedLayout(shownEntries()));
}

void ViewSetupDialog::saveAndClose() {
    applyShownColumns();
    accept();
}

void ViewSetupDialog::closeAskingFirst() {
    // Same fields in the same order: closes without asking.
    if (isLayoutUnchanged(snapshot_, shownEntries())) {
        reject();
        return;
    }
    switch (prompts_.message(MessageKind::Information,
                             QStringLiteral("Die Ansichtseinstellungen wurden geändert, aber noch "
                                            "nicht gespeichert. Sollen die Änderungen übernommen "
                                            "werden ?"),
                             Buttons::YesNoAbort)) {
        case Answer::Yes:
            saveAndClose();
            break;
        case Answer::No:
            reject();
            break;
        // Ok and Abort leave the dialog open with its changes.
        case Answer::Ok:
        case Answer::Abort:
            break;
    }
}
