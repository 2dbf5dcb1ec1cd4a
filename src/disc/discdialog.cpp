/*
 * Builds the "DVD eingelegt" dialog from a task box with two links and a group of fields, and
 * turns the user's choice into its result. The dialog is made once and reused. prepare resets the
 * title and cover before each showing, and showEvent marks the dialog open again and focuses the
 * title. confirm closes it with kAdd or kAddAndLookUp only when a lookup has a title to search
 * for. The getters read the fields after exec returns.
 */
#include "discdialog.h"

#include "fixedclientsize.h"
#include "hoverlink.h"
#include "prompts.h"
#include "taskbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{440, 177};
constexpr int kTaskBoxWidth = 120;

// Parents the label to the field's parent widget, so the field must already have one. The buddy
// links the label to the field, and the caption also becomes the field's accessible name.
QLabel* captionFor(const QString& text, QWidget* field) {
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

}  // namespace

// A fixed-size window whose title bar keeps only the system menu and the close button;
// CustomizeWindowHint drops the default buttons.
DiscDialog::DiscDialog(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      prompts_(prompts) {
    setObjectName(QStringLiteral("discDialog"));
    setWindowTitle(QStringLiteral("DVD eingelegt"));
    setModal(true);

    auto* tasks = new TaskBox(QStringLiteral("Aufgaben"), this);
    tasks->setObjectName(QStringLiteral("taskBox"));
    tasks->setFixedWidth(kTaskBoxWidth);
    tasks->addSection(QStringLiteral("DVD"));
    HoverLink* add = tasks->addLink(QStringLiteral("Hinzufügen"), QStringLiteral("addLink"));
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(QStringLiteral("Fenster"));
    HoverLink* close = tasks->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    // "Hinzufügen" goes through confirm's check; "Schließen" rejects, so exec returns 0.
    connect(add, &QAbstractButton::clicked, this, &DiscDialog::confirm);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(8);
    layout->addWidget(tasks, 0, Qt::AlignTop);
    // Only the fields stretch; the task box keeps its fixed width at the top.
    layout->addWidget(createFields(), 1);
    fixClientSize(*this, kClientSize);

    // The fields first: the title is what the user checks before adding.
    setTabOrder(title_, mastering_->button(0));
    setTabOrder(mastering_->button(0), mastering_->button(1));
    setTabOrder(mastering_->button(1), mastering_->button(2));
    setTabOrder(mastering_->button(2), cover_);
    setTabOrder(cover_, browse_);
    setTabOrder(browse_, lookup_);
    setTabOrder(lookup_, add);
    setTabOrder(add, close);
    // The cycle ends on the task box's header, after both links.
    setTabOrder(close, tasks->header());
}

QWidget* DiscDialog::createFields() {
    auto* group = new QGroupBox(QStringLiteral("Neue DVD erkannt"), this);
    group->setObjectName(QStringLiteral("discGroup"));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setVerticalSpacing(3);

    title_ = new QLineEdit(group);
    title_->setObjectName(QStringLiteral("titleEdit"));
    grid->addWidget(captionFor(QStringLiteral("Titel:"), title_), 0, 0);
    // The title spans the two columns that the cover field and its browse button share, so both
    // rows end at the same right edge.
    grid->addWidget(title_, 0, 1, 1, 2);

    grid->addWidget(createMastering(group), 1, 0, 1, 3);

    cover_ = new QLineEdit(group);
    cover_->setObjectName(QStringLiteral("filenameedit"));
    browse_ = new QToolButton(group);
    browse_->setObjectName(QStringLiteral("filenameeditButton"));
    browse_->setText(QStringLiteral("…"));
    browse_->setToolTip(QStringLiteral("Cover suchen"));
    browse_->setAccessibleName(QStringLiteral("Cover suchen"));
    browse_->setFocusPolicy(Qt::StrongFocus);
    connect(browse_, &QToolButton::clicked, this, &DiscDialog::chooseCover);
    grid->addWidget(captionFor(QStringLiteral("Cover:"), cover_), 2, 0);
    grid->addWidget(cover_, 2, 1);
    grid->addWidget(browse_, 2, 2);

    lookup_ = new QCheckBox(QStringLiteral("MovieDB"), group);
    lookup_->setObjectName(QStringLiteral("lookupBox"));
    // Set only at construction; prepare leaves it alone, so the user's last choice carries over.
    lookup_->setChecked(true);
    grid->addWidget(lookup_, 3, 1, 1, 2);
    return group;
}

QWidget* DiscDialog::createMastering(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Mastering"), parent);
    box->setObjectName(QStringLiteral("masteringGroup"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setVerticalSpacing(0);
    mastering_ = new QButtonGroup(box);
    const QStringList items{QStringLiteral("Original-DVD"), QStringLiteral("Kopie (1:1)"),
                            QStringLiteral("Kopie (re-authered)")};
    // Two columns, filled from top to bottom.
    const int rows = (static_cast<int>(items.size()) + 1) / 2;
    // With three items, rows is 2: "Original-DVD" and "Kopie (1:1)" fill the first column, and
    // "Kopie (re-authered)" starts the second at row 0. The button ids are the item positions that
    // mastering() returns.
    for (int item = 0; item < items.size(); ++item) {
        auto* button = new QRadioButton(items[item], box);
        mastering_->addButton(button, item);
        grid->addWidget(button, item % rows, item / rows);
    }
    // This is the default for the first showing only; later showings keep the user's pick.
    mastering_->button(0)->setChecked(true);
    return box;
}

void DiscDialog::prepare(const QString& title) {
    title_->setText(title);
    cover_->clear();
}

void DiscDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Running the dialog has set its result to 0; open, it has none yet.
    setResult(kOpen);
    // Each showing starts in the title field, whatever had focus last time.
    title_->setFocus(Qt::OtherFocusReason);
}

QString DiscDialog::title() const {
    return title_->text();
}

QString DiscDialog::coverPath() const {
    return cover_->text();
}

int DiscDialog::mastering() const {
    return mastering_->checkedId();
}

void DiscDialog::confirm() {
    // Returning without done keeps the dialog open after the message, so the user can type a title
    // or clear the box.
    if (lookup_->isChecked() && title_->text().isEmpty()) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("MovieDB wurde ausgewählt, aber kein Titel eingegeben. "
                                        "Bitte füllen Sie das entsprechende Feld aus oder "
                                        "entfernen Sie das Häkchen bei MovieDB um fortzufahren."));
        return;
    }
    // exec returns this value, which DiscInsertion compares with kAdd and kAddAndLookUp.
    done(lookup_->isChecked() ? kAddAndLookUp : kAdd);
}

void DiscDialog::chooseCover() {
    const std::optional<QString> chosen = prompts_.openFile(
        {QStringLiteral("Cover suchen"),
         QStringLiteral("Bitmap-Dateien (*.bmp)|*.bmp|Jpg-Dateien (*.jpg,*.jpeg)|*.jpg;*.jpeg|"
                        "Alle Dateien (*.*)|*.*"),
         {},
         {}});
    // A cancelled choice leaves the field as it was.
    if (chosen) {
        cover_->setText(*chosen);
    }
}
