/*
 * A modal dialog that edits one ListPrintOptions, options_, and hands it to the print and preview
 * callbacks or to profile files. The field table lists the fields the chosen orientation prints,
 * with their captions and background colours. Radio groups choose orientation and design, and the
 * lower controls set lent marking, the selected field's caption and the width. showOptions refills
 * every control from options_; showing_ and signal blockers keep the controls' handlers from
 * acting on the changes it makes itself. The table and groups must exist before createChoices sets
 * the tab order and before showOptions runs.
 */
#include "printlayoutwindow.h"

#include "fixedclientsize.h"
#include "hoverlink.h"
#include "mediumfield.h"
#include "printlayoutprofile.h"
#include "prompts.h"
#include "rowcolours.h"
#include "taskbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The dialog's fixed client size, applied once every control exists.
constexpr QSize kClientSize{816, 264};
constexpr int kTaskBoxWidth = 120;
// Button ids in the radio groups, equal to the items' positions in createPageChoices.
constexpr int kPortrait = 0;
constexpr int kLandscape = 1;
constexpr int kGreyscale = 0;
constexpr int kColour = 1;
// Table rows per orientation, as many as each layout has columns.
constexpr int kLandscapeFields = 5;
constexpr int kPortraitFields = 4;
// The rows' font as the layouts print it.
const QString kRowPoints = u"8"_s;
const QString kRowStyle = u"Normal"_s;
const QString kRowLines = u"1"_s;
const QString kTextColour = u"Schwarz"_s;
const QString kProfileFilter = u"Druckprofile (*.dpf)|*.dpf|Alle Dateien (*.*)|*.*"_s;

// Column indices of the field table; only Feld and Hintergrundfarbe are addressed by name.
enum TableColumn { Feld, Groesse, SchriftStyle, Zeilen, Schriftfarbe, Hintergrundfarbe };

ListField fieldAt(int row) {
    // Table rows follow ListField's order, so a row number is the field.
    return static_cast<ListField>(row);
}

QString fieldCaption(const ListPrintOptions& options, int row) {
    const QString& chosen = options.captions.at(static_cast<std::size_t>(row));
    return chosen.isEmpty() ? standardCaption(fieldAt(row)) : chosen;
}

QColor fieldBackground(const ListPrintOptions& options, int row) {
    const QColor& chosen = options.backgrounds.at(static_cast<std::size_t>(row));
    return chosen.isValid() ? chosen : standardBackground(fieldAt(row));
}

// The layout's caption first, then the collection list's name of the field where it differs.
QStringList captionChoices(ListField field) {
    QStringList choices{standardCaption(field)};
    if (field == ListField::Number) {
        // The number and the running time get the list's own caption as a second choice; the other
        // fields offer only the layout's caption.
        choices << rowOf(MediumField::Number).captionText();
    } else if (field == ListField::RunningTime) {
        choices << rowOf(MediumField::RunningTime).captionText();
    }
    return choices;
}

QString colourText(const QColor& colour) {
    // White is shown by name, as every greyscale row is; other colours appear as "r, g, b".
    if (colour == QColor(Qt::white)) {
        return u"Weiß"_s;
    }
    return u"%1, %2, %3"_s.arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QPixmap swatch(const QColor& colour) {
    QPixmap pixmap(12, 12);
    pixmap.fill(colour);
    return pixmap;
}

QLabel* captionFor(const QString& text, QWidget* field) {
    // The label goes under the field's parent, so the field must already have one; the buddy ties
    // the label to the field.
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}

}  // namespace

PrintLayoutWindow::PrintLayoutWindow(Prompts& prompts, ColourChooser chooseColour,
                                     std::function<void(const ListPrintOptions&)> printList,
                                     std::function<bool(const ListPrintOptions&)> previewList,
                                     QString profileFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      prompts_(prompts),
      chooseColour_(std::move(chooseColour)),
      printList_(std::move(printList)),
      previewList_(std::move(previewList)),
      profileFolder_(std::move(profileFolder)) {
    setObjectName(u"printLayoutWindow"_s);
    setWindowTitle(u"Drucken"_s);
    setModal(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(8);
    // The order matters: createChoices sets a tab order that uses the table and the radio groups
    // made before it, and showOptions needs every control.
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(createFieldTable(), 1);
    top->addWidget(createPageChoices());
    right->addLayout(top, 1);
    right->addWidget(createChoices());
    layout->addLayout(right, 1);
    // Shows the default options that options_ starts with.
    showOptions();
    // Measured with the choices shown, which widen some controls.
    fixClientSize(*this, kClientSize);
}

QWidget* PrintLayoutWindow::createTaskBox() {
    auto* tasks = new TaskBox(u"Aufgaben"_s, this);
    tasks->setObjectName(u"taskBox"_s);
    tasks->setFixedWidth(kTaskBoxWidth);
    tasks->addSection(u"Liste"_s);
    HoverLink* print = tasks->addLink(u"Drucken"_s, u"printLink"_s);
    HoverLink* preview = tasks->addLink(u"Vorschau"_s, u"previewLink"_s);
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(u"Profil"_s);
    HoverLink* open = tasks->addLink(u"Öffnen"_s, u"openProfileLink"_s);
    HoverLink* save = tasks->addLink(u"Speichern"_s, u"saveProfileLink"_s);
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(u"Fenster"_s);
    HoverLink* close = tasks->addLink(u"Schließen"_s, u"closeLink"_s);
    connect(print, &QAbstractButton::clicked, this, &PrintLayoutWindow::print);
    connect(preview, &QAbstractButton::clicked, this, &PrintLayoutWindow::preview);
    connect(open, &QAbstractButton::clicked, this, &PrintLayoutWindow::openProfile);
    connect(save, &QAbstractButton::clicked, this, &PrintLayoutWindow::saveProfile);
    // Closing rejects the dialog without printing.
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    return tasks;
}

QWidget* PrintLayoutWindow::createFieldTable() {
    // Starts without rows; fillFieldTable sets them.
    fields_ = new QTableWidget(0, 6, this);
    fields_->setObjectName(u"fieldTable"_s);
    fields_->setAccessibleName(u"Felder"_s);
    fields_->setHorizontalHeaderLabels({u"Feld"_s, u"Größe"_s, u"Schrift-Style"_s, u"Zeilen"_s,
                                        u"Schriftfarbe"_s, u"Hintergrundfarbe"_s});
    fields_->setShowGrid(true);
    fields_->verticalHeader()->hide();
    fields_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fields_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; captions change through the caption box and backgrounds
    // through the colour chooser.
    fields_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fields_->setTabKeyNavigation(false);
    fields_->verticalHeader()->setDefaultSectionSize(fields_->fontMetrics().height() + 4);
    // The widths of the layout, wider where this font needs more for a column's caption.
    const int widths[] = {90, 50, 90, 50, 70, 100};
    const QFontMetrics header(fields_->horizontalHeader()->font());
    for (int column = 0; column < 6; ++column) {
        const int captionWidth =
            header.horizontalAdvance(fields_->horizontalHeaderItem(column)->text()) + 20;
        fields_->setColumnWidth(column, std::max(widths[column], captionWidth));
    }
    fields_->setToolTip(u"Eingabetaste oder Doppelklick: Hintergrundfarbe des Feldes wählen"_s);
    connect(fields_, &QTableWidget::itemSelectionChanged, this,
            &PrintLayoutWindow::showSelectedCaption);
    connect(fields_, &QTableWidget::itemActivated, this,
            [this](const QTableWidgetItem* item) { chooseBackground(item->row()); });
    return fields_;
}

QWidget* PrintLayoutWindow::radioGroup(const QString& title, const QString& name,
                                       const QStringList& items, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(0);
    group = new QButtonGroup(box);
    for (int item = 0; item < items.size(); ++item) {
        auto* button = new QRadioButton(items[item], box);
        group->addButton(button, item);
        column->addWidget(button);
    }
    return box;
}

QWidget* PrintLayoutWindow::createPageChoices() {
    auto* choices = new QWidget(this);
    auto* column = new QVBoxLayout(choices);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(radioGroup(u"Seitenformat"_s, u"pageFormatGroup"_s,
                                 {u"Portrait"_s, u"Landscape"_s}, pageFormat_));
    column->addWidget(
        radioGroup(u"Gestaltung"_s, u"designGroup"_s, {u"Graustufen"_s, u"Farbe"_s}, design_));
    column->addStretch(1);
    // Toggled, not clicked, so that the arrow keys, a screen reader's "Toggle" and setChecked()
    // choose too; what showOptions() checks itself changes nothing.
    connect(pageFormat_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !showing_) {
            options_.orientation =
                id == kLandscape ? ListOrientation::Landscape : ListOrientation::Portrait;
            // A new orientation changes the table's rows and whether lent media can be marked, so
            // everything is shown again.
            showOptions();
        }
    });
    connect(design_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !showing_) {
            options_.colour = id == kColour;
            showOptions();
        }
    });
    return choices;
}

QWidget* PrintLayoutWindow::createChoices() {
    auto* choices = new QWidget(this);
    auto* row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    auto* lent = new QGroupBox(u"Verliehen"_s, choices);
    lent->setObjectName(u"lentGroup"_s);
    auto* lentRow = new QHBoxLayout(lent);
    lentRow->setContentsMargins(6, 2, 6, 2);
    markLent_ = new QCheckBox(u"Markieren"_s, lent);
    markLent_->setObjectName(u"markLentBox"_s);
    lentColour_ = new QToolButton(lent);
    lentColour_->setObjectName(u"lentColourButton"_s);
    lentColour_->setText(u"..."_s);
    lentColour_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lentColour_->setAccessibleName(u"Farbe verliehener Medien"_s);
    lentColour_->setToolTip(u"Farbe verliehener Medien"_s);
    lentColour_->setFocusPolicy(Qt::StrongFocus);
    lentRow->addWidget(markLent_);
    lentRow->addWidget(lentColour_);
    // This handler has no showing_ check; showOptions blocks the box's signals instead.
    connect(markLent_, &QCheckBox::toggled, this, [this](bool on) {
        options_.markLent = on;
        updateLentControls();
    });
    connect(lentColour_, &QToolButton::clicked, this, &PrintLayoutWindow::chooseLentColour);
    row->addWidget(lent);

    auto* captionBox = new QGroupBox(u"Feldbezeichnung"_s, choices);
    captionBox->setObjectName(u"captionGroup"_s);
    auto* captionRow = new QHBoxLayout(captionBox);
    captionRow->setContentsMargins(6, 2, 6, 2);
    caption_ = new QComboBox(captionBox);
    caption_->setObjectName(u"captionPicker"_s);
    caption_->setEditable(true);
    caption_->setInsertPolicy(QComboBox::NoInsert);
    caption_->setAccessibleName(u"Feldbezeichnung"_s);
    // Captions are limited to 40 characters.
    caption_->lineEdit()->setMaxLength(40);
    caption_->setMinimumContentsLength(8);
    caption_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    captionRow->addWidget(caption_);
    // This runs on every edit of the caption text, not only on choosing an item.
    connect(caption_, &QComboBox::currentTextChanged, this, &PrintLayoutWindow::setSelectedCaption);
    row->addWidget(captionBox);

    auto* widthBox = new QGroupBox(u"Platzbedarf"_s, choices);
    widthBox->setObjectName(u"widthGroup"_s);
    auto* widthRow = new QHBoxLayout(widthBox);
    widthRow->setContentsMargins(6, 2, 6, 2);
    width_ = new QSpinBox(widthBox);
    width_->setObjectName(u"widthField"_s);
    width_->setRange(kNarrowestListPercent, kWidestListPercent);
    width_->setAccessibleName(u"Platzbedarf in % Seitenbreite"_s);
    widthRow->addWidget(width_);
    widthRow->addWidget(captionFor(u"% Seitenbreite"_s, width_));
    connect(width_, &QSpinBox::valueChanged, this,
            [this](int percent) { options_.widthPercent = percent; });
    row->addWidget(widthBox);
    row->addStretch(1);

    // Tab order: table, both page format buttons, both design buttons, lent box, lent colour,
    // caption, width.
    setTabOrder(fields_, pageFormat_->button(kPortrait));
    setTabOrder(pageFormat_->button(kPortrait), pageFormat_->button(kLandscape));
    setTabOrder(pageFormat_->button(kLandscape), design_->button(kGreyscale));
    setTabOrder(design_->button(kGreyscale), design_->button(kColour));
    setTabOrder(design_->button(kColour), markLent_);
    setTabOrder(markLent_, lentColour_);
    setTabOrder(lentColour_, caption_);
    setTabOrder(caption_, width_);
    return choices;
}

void PrintLayoutWindow::showOptions() {
    // While showing_ is set, the radio groups' handlers and showSelectedCaption do nothing, so
    // checking buttons here does not call showOptions again.
    showing_ = true;
    const bool landscape = options_.orientation == ListOrientation::Landscape;
    pageFormat_->button(landscape ? kLandscape : kPortrait)->setChecked(true);
    design_->button(options_.colour ? kColour : kGreyscale)->setChecked(true);
    {
        const QSignalBlocker quiet(markLent_);
        // Blocked so that its handler's updateLentControls does not run before the table is
        // refilled.
        markLent_->setChecked(options_.markLent);
    }
    width_->setValue(options_.widthPercent);
    // The selected row is kept across the refill. Row 4 becomes 3 in portrait's four rows, and no
    // selection (-1) becomes row 0.
    const int selected = fields_->currentRow();
    fillFieldTable();
    fields_->selectRow(std::clamp(selected, 0, fields_->rowCount() - 1));
    updateLentControls();
    showing_ = false;
    // Called after showing_ is reset, because it returns early while that flag is set.
    showSelectedCaption();
}

void PrintLayoutWindow::fillFieldTable() {
    // Blocked so that clearing and refilling the rows does not run showSelectedCaption in the
    // middle.
    const QSignalBlocker quiet(fields_);
    const bool landscape = options_.orientation == ListOrientation::Landscape;
    fields_->setRowCount(landscape ? kLandscapeFields : kPortraitFields);
    for (int row = 0; row < fields_->rowCount(); ++row) {
        // Greyscale shows white for every field, as the print does.
        const QColor background = options_.colour ? fieldBackground(options_, row) : Qt::white;
        const QStringList cells{
            fieldCaption(options_, row), kRowPoints, kRowStyle, kRowLines, kTextColour,
            colourText(background)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setBackground(QColor(row % 2 == 0 ? kEvenRowColour : kOddRowColour));
            if (column == Hintergrundfarbe) {
                item->setIcon(swatch(background));
            }
            fields_->setItem(row, column, item);
        }
    }
}

void PrintLayoutWindow::showSelectedCaption() {
    const int row = fields_->currentRow();
    // While showOptions runs, this waits; showOptions calls it again at its end.
    if (showing_ || row < 0) {
        return;
    }
    // Blocked so that clearing and refilling the list does not pass an empty or interim text to
    // setSelectedCaption, which would overwrite the stored caption.
    const QSignalBlocker quiet(caption_);
    caption_->clear();
    caption_->addItems(captionChoices(fieldAt(row)));
    caption_->setCurrentText(fieldCaption(options_, row));
}

void PrintLayoutWindow::setSelectedCaption(const QString& caption) {
    const int row = fields_->currentRow();
    if (row < 0) {
        return;
    }
    // The layout's own caption is kept as none, so that the layout keeps it.
    const QString trimmed = caption.trimmed();
    options_.captions.at(static_cast<std::size_t>(row)) =
        trimmed == standardCaption(fieldAt(row)) ? QString() : trimmed;
    // Only the caption cell changes, so the table is not refilled while the user types.
    fields_->item(row, Feld)->setText(fieldCaption(options_, row));
}

void PrintLayoutWindow::chooseBackground(int row) {
    // Greyscale prints every cell white.
    if (!options_.colour || row < 0) {
        return;
    }
    // Nothing changes when the chooser returns no colour.
    if (const std::optional<QColor> chosen = chooseColour_(fieldBackground(options_, row), *this)) {
        options_.backgrounds.at(static_cast<std::size_t>(row)) = *chosen;
        // Shown again so that the cell's text and swatch follow the new colour.
        showOptions();
    }
}

void PrintLayoutWindow::chooseLentColour() {
    if (const std::optional<QColor> chosen = chooseColour_(options_.lentColour, *this)) {
        options_.lentColour = *chosen;
        updateLentControls();
    }
}

void PrintLayoutWindow::updateLentControls() {
    // The layouts mark lent media in the colour landscape list only.
    const bool markable = options_.orientation == ListOrientation::Landscape && options_.colour;
    markLent_->setEnabled(markable);
    // The colour button is available only while marking is possible and switched on.
    lentColour_->setEnabled(markable && markLent_->isChecked());
    // The swatch follows the lent colour even while the button is disabled.
    lentColour_->setIcon(swatch(options_.lentColour));
}

void PrintLayoutWindow::openProfile() {
    const std::optional<QString> path =
        prompts_.openFile({u"Druckprofil öffnen"_s, kProfileFilter, profileFolder_, QString()});
    if (!path) {
        return;
    }
    const std::optional<ListPrintOptions> read = readPrintLayoutProfile(*path);
    if (!read) {
        prompts_.message(MessageKind::Error,
                         u"Das Druckprofil "_s + *path + u" konnte nicht gelesen werden."_s);
        return;
    }
    // The profile replaces every option; settings it lacks take their defaults.
    options_ = *read;
    showOptions();
}

void PrintLayoutWindow::saveProfile() {
    std::optional<QString> path =
        prompts_.saveFile({u"Druckprofil speichern"_s, kProfileFilter, profileFolder_, QString()});
    if (!path) {
        return;
    }
    // Only a name without any suffix gets ".dpf": "liste" becomes "liste.dpf", while "liste.txt"
    // stays as it is.
    if (QFileInfo(*path).suffix().isEmpty()) {
        *path += u".dpf"_s;
    }
    if (!writePrintLayoutProfile(*path, options_)) {
        prompts_.message(MessageKind::Error,
                         u"Das Druckprofil "_s + *path + u" konnte nicht gespeichert werden."_s);
    }
}

void PrintLayoutWindow::print() {
    printList_(options_);
    // The dialog closes after printList returns, whether or not anything was printed.
    accept();
}

void PrintLayoutWindow::preview() {
    // Closing the preview without printing leaves the layout open to change.
    if (previewList_(options_)) {
        accept();
    }
}
