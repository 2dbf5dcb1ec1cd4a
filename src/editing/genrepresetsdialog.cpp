/*
 * Runs the modal dialog that edits the genre presets. The list is reloaded from the database on
 * every show the program asks for. Adding goes through addGenre and appends the name as stored,
 * which may be cut. Removing deletes by name first and updates the list only when that raised no
 * error; database errors go to the error handler through guard.
 */
#include "genrepresetsdialog.h"

#include "dialogtaskbox.h"
#include "errorhandler.h"
#include "fixedclientsize.h"
#include "genrenames.h"
#include "hoverlink.h"
#include "prompts.h"
#include "taskbox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize{402, 202};
constexpr int kTaskBoxWidth = 126;
constexpr int kNameColumnWidth = 200;

}  // namespace

GenrePresetsDialog::GenrePresetsDialog(Database& database, Prompts& prompts,
                                       const ErrorHandler& errors, QWidget* parent)
    : QDialog(parent), database_(database), prompts_(prompts), errors_(errors) {
    setObjectName(u"genrePresetsDialog"_s);
    setWindowTitle(u"Vorgaben"_s);
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    layout->addWidget(createListArea(), 1);
    // The client area is fixed at 402 by 202 pixels once the layout is built.
    fixClientSize(*this, kClientSize);
    // Tab goes from the close link, found by its object name, to the list and then to the
    // new-entry field.
    setTabOrder(findChild<QWidget*>(u"closeLink"_s), list_);
    setTabOrder(list_, newEntry_);
}

QWidget* GenrePresetsDialog::createTaskBox() {
    const DialogTaskBox tasks = createDialogTaskBox(
        {{u"Änderungen"_s, {{u"Hinzufügen"_s, u"addLink"_s}, {u"Entfernen"_s, u"removeLink"_s}}}},
        kTaskBoxWidth, this);
    connect(tasks.links[0], &QAbstractButton::clicked, this, &GenrePresetsDialog::addEntry);
    connect(tasks.links[1], &QAbstractButton::clicked, this, &GenrePresetsDialog::removeSelected);
    connect(tasks.close, &QAbstractButton::clicked, this, &QDialog::accept);
    return tasks.box;
}

QWidget* GenrePresetsDialog::createListArea() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // The list has one column and no rows; loadGenres fills it.
    list_ = new QTableWidget(0, 1, area);
    list_->setObjectName(u"genreList"_s);
    list_->setAccessibleName(u"Genre-Bezeichnung"_s);
    list_->setHorizontalHeaderLabels({u"Genre-Bezeichnung"_s});
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->horizontalHeader()->setSectionsClickable(false);
    list_->horizontalHeader()->setStretchLastSection(false);
    list_->setColumnWidth(0, kNameColumnWidth);
    list_->verticalHeader()->hide();
    // Each row is one line of text high plus 4 pixels.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->setShowGrid(true);
    list_->setWordWrap(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list is read-only, and whole rows can be selected several at a time for removal.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list instead of moving between cells.
    list_->setTabKeyNavigation(false);
    column->addWidget(list_, 1);

    auto* caption = new QLabel(u"Neuer Eintrag:"_s, area);
    caption->setObjectName(u"newGenreCaption"_s);
    newEntry_ = new QLineEdit(area);
    newEntry_->setObjectName(u"newGenreEdit"_s);
    caption->setBuddy(newEntry_);
    column->addWidget(caption);
    column->addWidget(newEntry_);
    connect(newEntry_, &QLineEdit::returnPressed, this, &GenrePresetsDialog::addEntry);
    return area;
}

void GenrePresetsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show the program asks for reloads, so restoring the dialog from minimised keeps the
    // list as it is.
    if (!event->spontaneous()) {
        loadGenres();
    }
}

void GenrePresetsDialog::loadGenres() {
    // The list is emptied before the guard, so a failed read leaves it empty rather than showing
    // old rows.
    list_->setRowCount(0);
    errors_.guard([this] {
        for (const QString& name : genreNames(database_)) {
            appendRow(name);
        }
    });
    newEntry_->setFocus(Qt::OtherFocusReason);
}

void GenrePresetsDialog::appendRow(const QString& name) {
    const int row = list_->rowCount();
    list_->insertRow(row);
    list_->setItem(row, 0, new QTableWidgetItem(name));
}

void GenrePresetsDialog::addEntry() {
    const QString entered = newEntry_->text();
    // Empty text adds nothing and leaves the field as it is.
    if (entered.isEmpty()) {
        return;
    }
    errors_.guard([this, &entered] {
        const GenreAddition addition = addGenre(database_, entered);
        if (addition.added) {
            appendRow(addition.name);
        } else {
            // The message quotes the name as typed, not the cut name the table compared.
            prompts_.message(MessageKind::Information, u"Der Bezeichner \""_s + entered +
                                                           u"\" existiert bereits in der Liste."_s);
        }
    });
    // The field is cleared in every case, even after a database error.
    newEntry_->clear();
    newEntry_->setFocus(Qt::OtherFocusReason);
}

void GenrePresetsDialog::removeSelected() {
    // From the top, as the list shows them.
    std::vector<int> rows;
    QStringList names;
    for (int row = 0; row < list_->rowCount(); ++row) {
        // With SelectRows, a selected cell means its whole row is selected, so checking the single
        // column is enough.
        if (list_->item(row, 0)->isSelected()) {
            rows.push_back(row);
            names << list_->item(row, 0)->text();
        }
    }
    if (rows.empty()) {
        return;
    }
    // guard returns whether removal ran without an error, and only then do the rows leave the
    // list.
    if (errors_.guard([this, &names] { removeGenres(database_, names); })) {
        // Rows go from the bottom up, so a removal does not shift rows still to be removed: for
        // rows 1 and 3, row 3 goes first.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            list_->removeRow(*row);
        }
    }
}
