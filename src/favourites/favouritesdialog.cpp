/*
 * The dialog manages favourites. A task column of links (add, change, remove, close) sits beside a
 * radio group for the window, two line edits and a list of every favourite. Showing the dialog
 * fills the list from the table. Selecting a row copies it into the radio group and fields, and
 * each action writes through the favourites functions inside the error guard. It then refills the
 * list, and for add and change it resets the fields to their preset texts. The preset texts act as
 * placeholders and are recognised by comparing text.
 */
#include "favouritesdialog.h"

#include "errorhandler.h"
#include "favourites.h"
#include "hoverlink.h"
#include "prompts.h"
#include "taskbox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Placeholder texts. A field still holding one counts as unfilled, and focusing the field clears
// it.
const QString kNamePreset = QStringLiteral("<< Name >>");
const QString kLinkPreset = QStringLiteral("<< URL oder Datei >>");
// The index of each caption is its `formularnummer`; `takeRow` maps a caption back to that index
// by looking it up.
const QStringList kWindowCaptions{QStringLiteral("Übersicht"), QStringLiteral("Hinzufügen"),
                                  QStringLiteral("Bearbeiten")};
// The number column is hidden and holds the row's `nummer`, which change and remove read back.
enum Column { FormColumn, NameColumn, LinkColumn, NumberColumn };

}  // namespace

FavouritesDialog::FavouritesDialog(Table& favoritendb, Prompts& prompts, const ErrorHandler& errors,
                                   QWidget* parent)
    : QDialog(parent), favoritendb_(favoritendb), prompts_(prompts), errors_(errors) {
    setObjectName(QStringLiteral("favouritesDialog"));
    setWindowTitle(QStringLiteral("Favoriten verwalten"));
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(createTaskColumn());
    columns->addWidget(createFields(), 1);
    // A fixed size, so that centring it over the main window holds when it shows.
    setFixedSize(sizeHint().expandedTo(QSize(680, 340)));
}

QWidget* FavouritesDialog::createTaskColumn() {
    auto* tasks = new TaskBox(QStringLiteral("Aufgaben"), this);
    tasks->setObjectName(QStringLiteral("taskBox"));
    tasks->setFixedWidth(170);
    tasks->addSection(QStringLiteral("Favoriten"));
    // The second argument becomes the link's object name, by which the accessor-free code and
    // tests can find it.
    add_ = tasks->addLink(QStringLiteral("Hinzufügen"), QStringLiteral("addLink"));
    change_ = tasks->addLink(QStringLiteral("Ändern"), QStringLiteral("changeLink"));
    remove_ = tasks->addLink(QStringLiteral("Entfernen"), QStringLiteral("removeLink"));
    tasks->contentLayout()->addSpacing(6);
    tasks->addSection(QStringLiteral("Fenster"));
    close_ = tasks->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    connect(add_, &HoverLink::clicked, this, &FavouritesDialog::addFavouriteFromFields);
    connect(change_, &HoverLink::clicked, this, &FavouritesDialog::changeSelectedFavourite);
    connect(remove_, &HoverLink::clicked, this, &FavouritesDialog::removeSelectedFavourite);
    connect(close_, &HoverLink::clicked, this, &QDialog::close);
    return tasks;
}

QWidget* FavouritesDialog::createFields() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* group = new QGroupBox(QStringLiteral("Formular"), panel);
    group->setObjectName(QStringLiteral("windowGroup"));
    auto* grid = new QGridLayout(group);
    windows_ = new QButtonGroup(group);
    // Button ids equal window numbers, so `checkedId` yields a `formularnummer`. In the two-column
    // grid, 0 sits at (0,0), 1 at (0,1) and 2 at (1,0).
    for (int window = 0; window < kWindowCaptions.size(); ++window) {
        auto* button = new QRadioButton(kWindowCaptions.at(window), group);
        windows_->addButton(button, window);
        grid->addWidget(button, window / 2, window % 2);
    }
    layout->addWidget(group);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(panel);
    name_->setObjectName(QStringLiteral("nameEdit"));
    // These limits bound what can be typed; a chosen file longer than 255 characters is cut to fit
    // by the line edit.
    name_->setMaxLength(50);
    link_ = new QLineEdit(panel);
    link_->setObjectName(QStringLiteral("pathEdit"));
    link_->setMaxLength(255);
    link_->setToolTip(QStringLiteral("Doppelklick: Datei suchen"));
    form->addRow(QStringLiteral("&Name:"), name_);
    form->addRow(QStringLiteral("&Pfad:"), link_);
    layout->addLayout(form);
    for (QLineEdit* field : {name_, link_}) {
        // Routes focus and double-click events of both fields to `eventFilter`.
        field->installEventFilter(this);
    }

    list_ = new QTreeWidget(panel);
    list_->setObjectName(QStringLiteral("favouritesList"));
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({QStringLiteral("Formular"), QStringLiteral("Name"),
                            QStringLiteral("Pfad"), QStringLiteral("Nummer")});
    list_->setColumnWidth(FormColumn, 120);
    list_->setColumnWidth(NameColumn, 120);
    list_->setColumnWidth(LinkColumn, 200);
    list_->setColumnHidden(NumberColumn, true);
    list_->setAccessibleName(QStringLiteral("Favoriten"));
    // Both signals are connected, so a click on the current row and a keyboard move each copy the
    // row into the fields.
    connect(list_, &QTreeWidget::itemClicked, this, &FavouritesDialog::takeRow);
    connect(list_, &QTreeWidget::currentItemChanged, this, &FavouritesDialog::takeRow);
    layout->addWidget(list_, 1);

    // The tab order runs from the task links into the first radio button, the name and link
    // fields, and then the list.
    setTabOrder(add_, change_);
    setTabOrder(change_, remove_);
    setTabOrder(remove_, close_);
    setTabOrder(close_, windows_->button(0));
    setTabOrder(windows_->button(0), name_);
    setTabOrder(name_, link_);
    setTabOrder(link_, list_);
    // This must come after the fields and radio buttons exist, because it writes to all of them.
    resetFields();
    return panel;
}

int FavouritesDialog::chosenWindow() const {
    // This is -1 while no button is checked.
    return windows_->checkedId();
}

void FavouritesDialog::chooseWindow(int window) {
    // An id with no button, such as -1, returns null and leaves the current choice unchanged.
    if (QAbstractButton* button = windows_->button(window)) {
        button->setChecked(true);
    }
}

void FavouritesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list is reread on every show, so changes made elsewhere since the last showing appear.
    fillList();
}

bool FavouritesDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field != nullptr && event->type() == QEvent::FocusIn) {
        // Only the placeholder is cleared; text the user typed stays on refocus.
        if (field->text() == (field == name_ ? kNamePreset : kLinkPreset)) {
            field->clear();
        }
    } else if (field == link_ && event->type() == QEvent::MouseButtonDblClick) {
        chooseFile();
        // The double click is consumed, so the line edit does not also select a word.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FavouritesDialog::chooseFile() {
    // The filter pairs a description with its pattern, separated by '|'. An empty result leaves
    // the field as it was.
    const std::optional<QString> file = prompts_.openFile(
        {QStringLiteral("Datei suchen"),
         QStringLiteral("Programme (*.exe)|*.exe|Alle Dateien (*.*)|*.*"), QString(), QString()});
    if (file) {
        link_->setText(*file);
    }
}

void FavouritesDialog::fillList() {
    // The list is cleared outside the guard, so a failed read leaves it empty rather than stale.
    list_->clear();
    errors_.guard([this] {
        for (const Favourite& favourite : readFavourites(favoritendb_)) {
            // A number outside 0–2, such as -1 for an unreadable window, shows an empty caption.
            const QString caption =
                favourite.formularnummer >= 0 && favourite.formularnummer < kWindowCaptions.size()
                    ? kWindowCaptions.at(favourite.formularnummer)
                    : QString();
            // The constructor with a parent adds the item to the list, which owns it from then on.
            new QTreeWidgetItem(list_, {caption, favourite.name, favourite.pfad,
                                        QString::number(favourite.nummer)});
        }
    });
}

void FavouritesDialog::resetFields() {
    name_->setText(kNamePreset);
    link_->setText(kLinkPreset);
    chooseWindow(0);
}

// A null current item arrives when the list is cleared, for instance by `fillList`.
void FavouritesDialog::takeRow(QTreeWidgetItem* row) {
    if (row == nullptr) {
        return;
    }
    // A caption not in the list gives index -1, and `chooseWindow` then keeps the previous choice.
    chooseWindow(static_cast<int>(kWindowCaptions.indexOf(row->text(FormColumn))));
    name_->setText(row->text(NameColumn));
    link_->setText(row->text(LinkColumn));
}

void FavouritesDialog::addFavouriteFromFields() {
    // Only the exact placeholder text stops the add; an empty name is accepted.
    if (name_->text() == kNamePreset) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Bitte geben Sie zunächst einen Namen für den neuen "
                                        "Eintrag an."));
        return;
    }
    if (link_->text() == kLinkPreset) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Bitte legen Sie die Aktion fest, welche mit dem Eintrag "
                                        "verknüpft werden soll."));
        return;
    }
    // `fillList` and `resetFields` run even when the guard caught a failure.
    errors_.guard([this] {
        addFavourite(favoritendb_, {chosenWindow(), name_->text(), link_->text()});
    });
    fillList();
    resetFields();
}

void FavouritesDialog::changeSelectedFavourite() {
    QTreeWidgetItem* row = list_->currentItem();
    // The check here is for empty fields rather than placeholders, and a missing selection stops
    // it too.
    if (row == nullptr || name_->text().isEmpty() || link_->text().isEmpty()) {
        return;
    }
    // The number is read before `fillList` clears the list, which deletes `row`.
    const int nummer = row->text(NumberColumn).toInt();
    errors_.guard([&] {
        changeFavourite(favoritendb_, nummer, {chosenWindow(), name_->text(), link_->text()});
    });
    fillList();
    resetFields();
}

void FavouritesDialog::removeSelectedFavourite() {
    QTreeWidgetItem* row = list_->currentItem();
    if (row == nullptr) {
        return;
    }
    const int nummer = row->text(NumberColumn).toInt();
    // Only OK deletes; the list is reread either way, and the fields stay as they were.
    if (prompts_.message(MessageKind::Information,
                         QStringLiteral("Der markierte Eintrag wird gelöscht."),
                         Buttons::OkAbort) == Answer::Ok) {
        errors_.guard([&] { removeFavourite(favoritendb_, nummer); });
    }
    fillList();
}
