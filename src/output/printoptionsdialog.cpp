/*
 * Builds "Druckoptionen": task links on the left, an output choice and a layout profile picker on
 * the right. The output radio buttons carry the Output values as their ids, and each button turned
 * on runs showProfileChoice(), which swaps the profile picker for a note and enables or disables
 * the preview link. "Drucken" runs run(), which either calls the HTML export or writes colour,
 * orientation and lent marking into the caller's switches and prints; "Vorschau" sets the same
 * switches and opens the preview. The dialog is accepted after a print, a successful export or
 * printing from the preview.
 */
#include "printoptionsdialog.h"

#include "fixedclientsize.h"
#include "hoverlink.h"
#include "taskbox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize{384, 197};
constexpr int kTaskBoxWidth = 120;

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(ListPrintOptions& switches, PrintOutputs outputs,
                                       QWidget* parent)
    : QDialog(parent), switches_(switches), outputs_(std::move(outputs)) {
    setObjectName(u"printOptionsDialog"_s);
    setWindowTitle(u"Druckoptionen"_s);
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(createOutputChoice());
    right->addWidget(createProfileChoice());
    right->addStretch(1);
    layout->addLayout(right, 1);
    // Needs the task box and both groups already built, because it touches the preview link, the
    // output buttons and the profile widgets; the idToggled connection fires only for later
    // changes.
    showProfileChoice();
    fixClientSize(*this, kClientSize);
}

QWidget* PrintOptionsDialog::createTaskBox() {
    auto* taskBox = new TaskBox(u"Aufgaben"_s, this);
    taskBox->setObjectName(u"taskBox"_s);
    taskBox->setFixedWidth(kTaskBoxWidth);
    taskBox->addSection(u"Liste"_s);
    HoverLink* print = taskBox->addLink(u"Drucken"_s, u"printLink"_s);
    preview_ = taskBox->addLink(u"Vorschau"_s, u"previewLink"_s);
    taskBox->contentLayout()->addSpacing(6);
    taskBox->addSection(u"Fenster"_s);
    HoverLink* close = taskBox->addLink(u"Schließen"_s, u"closeLink"_s);
    connect(print, &QAbstractButton::clicked, this, &PrintOptionsDialog::run);
    connect(preview_, &QAbstractButton::clicked, this, &PrintOptionsDialog::preview);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    return taskBox;
}

QWidget* PrintOptionsDialog::createOutputChoice() {
    auto* group = new QGroupBox(u"Ausgabe"_s, this);
    group->setObjectName(u"outputGroup"_s);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    outputChoice_ = new QButtonGroup(group);
    // Two columns, filled from top to bottom.
    const std::array<QString, 3> texts{u"Papier (S/W)"_s, u"Papier (Farbe)"_s, u"Html-Datei"_s};
    const std::array<QString, 3> names{u"blackAndWhitePaperChoice"_s, u"colourPaperChoice"_s,
                                       u"htmlFileChoice"_s};
    // Each Output value is the array index, the button id and the grid place: row output % 2,
    // column output / 2, so 0 at (0,0), 1 at (1,0), 2 at (0,1).
    for (int output = PaperBlackAndWhite; output <= HtmlFile; ++output) {
        auto* button = new QRadioButton(texts[output], group);
        button->setObjectName(names[output]);
        outputChoice_->addButton(button, output);
        grid->addWidget(button, output % 2, output / 2);
    }
    // Checked before the idToggled connection exists, so no signal fires here and the constructor
    // shows the matching controls itself.
    outputChoice_->button(PaperColour)->setChecked(true);
    // Toggled, not clicked: the arrow keys, a screen reader's "Toggle" and setChecked() choose
    // an output without a click.
    connect(outputChoice_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            showProfileChoice();
        }
    });
    return group;
}

QWidget* PrintOptionsDialog::createProfileChoice() {
    auto* group = new QGroupBox(u"Erweiterte Einstellungen"_s, this);
    group->setObjectName(u"profileGroup"_s);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    profiles_ = new QComboBox(group);
    profiles_->setObjectName(u"profilePicker"_s);
    profiles_->addItems(
        {u"Hochformat (intern)"_s, u"Querformat (intern)"_s, u"Verleih (intern)"_s});
    // The combo's entries follow the Profile order, so the index is the Profile value.
    profiles_->setCurrentIndex(Landscape);
    profileLabel_ = new QLabel(u"Layoutprofil:"_s, group);
    profileLabel_->setObjectName(u"profileCaption"_s);
    profileLabel_->setBuddy(profiles_);
    unavailable_ = new QLabel(u"für dieses Ausgabeziel nicht verfügbar"_s, group);
    unavailable_->setObjectName(u"unavailableNote"_s);
    grid->addWidget(profileLabel_, 0, 0);
    grid->addWidget(profiles_, 0, 1);
    grid->addWidget(unavailable_, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

void PrintOptionsDialog::showProfileChoice() {
    const bool paper = outputChoice_->checkedId() != HtmlFile;
    profileLabel_->setVisible(paper);
    profiles_->setVisible(paper);
    unavailable_->setVisible(!paper);
    preview_->setEnabled(paper);
}

void PrintOptionsDialog::run() {
    // Cleared first so an HTML export leaves it false; the paper path sets it again from the
    // profile.
    switches_.markLent = false;
    const int output = outputChoice_->checkedId();
    if (output == HtmlFile) {
        // The dialog stays open when the export wrote nothing.
        if (outputs_.exportHtml()) {
            accept();
        }
        return;
    }
    setPaperSwitches(output);
    // Accepted even when the user cancels at the printer setup, as printList reports nothing back.
    outputs_.printList(switches_);
    accept();
}

void PrintOptionsDialog::preview() {
    // The preview link is disabled for the HTML output, so a paper output is checked here.
    setPaperSwitches(outputChoice_->checkedId());
    // Closing the preview without printing leaves the choices open to change.
    if (outputs_.previewList(switches_)) {
        accept();
    }
}

void PrintOptionsDialog::setPaperSwitches(int output) {
    switches_.colour = output == PaperColour;
    // Every profile but Portrait, Lending included, prints in landscape.
    switches_.orientation = profiles_->currentIndex() == Portrait ? ListOrientation::Portrait
                                                                  : ListOrientation::Landscape;
    switches_.markLent = profiles_->currentIndex() == Lending;
}
