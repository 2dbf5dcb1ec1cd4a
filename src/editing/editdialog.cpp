/*
 * Runs the modal dialog that changes one medium at a time and steps through a selection.
 * openForMedia loads the first nummer and shows the dialog; the show event then fills the genres,
 * position, favourites and focus. Form edits, disc reads, lookups and cover clicks set modified_
 * and coverTouched_. saveMedium checks the form and storeMedium turns those flags into an
 * EditedMedium for the database; a load or a stored save clears them. settleChanges asks before
 * every step and close, and an event filter over the dialog and its controls turns released
 * Ctrl+Alt+Up/Down into steps.
 */
#include "editdialog.h"

#include "busycursor.h"
#include "collectiontables.h"
#include "coverfield.h"
#include "discreading.h"
#include "editedmedium.h"
#include "errorhandler.h"
#include "favouritesstrip.h"
#include "genrenames.h"
#include "hoverlink.h"
#include "keptplaces.h"
#include "lookupdialog.h"
#include "lookupopening.h"
#include "onlineservices.h"
#include "prompts.h"
#include "recordform.h"
#include "recordkeys.h"
#include "records.h"
#include "recordtaskcolumn.h"
#include "saveconfirmation.h"
#include "screenplacement.h"
#include "table.h"
#include "thumbnail.h"
#include "windowkeys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveQuestion =
    u"Informationen zum aktuellen Film wurden verändert. Möchten Sie die Änderungen speichern ?"_s;

}  // namespace

// lookupTarget_ is bound to *form_, so form_ must be initialised first; the header declares form_
// before lookupTarget_, which keeps that order.
EditDialog::EditDialog(Database& database, CollectionTables& tables, VisibleNumbers& numbers,
                       Prompts& prompts, OnlineServices& online, const ErrorHandler& errors,
                       QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      database_(database),
      tables_(tables),
      numbers_(numbers),
      prompts_(prompts),
      errors_(errors),
      taskColumn_(new RecordTaskColumn(RecordDialog::Edit)),
      form_(new RecordForm(prompts, RecordDialog::Edit)),
      confirmation_(new SaveConfirmation(this)),
      lookupTarget_(*form_) {
    setObjectName(u"editDialog"_s);
    setWindowTitle(u"Infos zur DVD ändern"_s);
    setWindowModality(Qt::ApplicationModal);

    auto* body = new QFrame(this);
    body->setObjectName(u"recordDialogBody"_s);
    body->setStyleSheet(
        u"#recordDialogBody { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        u" stop:0 #7ba2e7, stop:1 #6375d6); }"_s);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(10);
    columns->addWidget(taskColumn_);
    columns->addWidget(form_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    // The size comes from the layout's size hint, so every control must already be in the layout
    // at this point.
    setFixedSize(sizeHint());

    connect(&taskColumn_->saveLink(), &QAbstractButton::clicked, this, [this] { saveMedium(); });
    connect(&taskColumn_->discardLink(), &QAbstractButton::clicked, this,
            &EditDialog::discardChanges);
    connect(&taskColumn_->closeLink(), &QAbstractButton::clicked, this, &QWidget::close);
    // The strip reads the title when it needs it, not when it is built, so it always sees the
    // current text.
    favourites_ = new FavouritesStrip(
        tables_.favoritendb, FavouritesWindow::Edit, online.browser(),
        [this] { return form_->controls().titel->text(); }, errors_);
    favourites_->setWheelScrolling(true);
    favourites_->showIn(taskColumn_->favouritesArea());
    connect(&taskColumn_->backLink(), &QAbstractButton::clicked, this,
            [this] { step(Step::Back); });
    connect(&taskColumn_->forwardLink(), &QAbstractButton::clicked, this,
            [this] { step(Step::Forward); });
    connect(&taskColumn_->readDiscLink(), &QAbstractButton::clicked, this, &EditDialog::readDisc);
    // Made after the dialog's own controls, which come first among its children then.
    lookup_ =
        new LookupDialog(online, prompts, lookupTarget_, LookupDialog::Role::ForEditDialog, this);
    connect(&taskColumn_->lookupLink(), &QAbstractButton::clicked, this, &EditDialog::lookUpFilm);
    connect(form_->controls().titel, &QLineEdit::returnPressed, this, &EditDialog::lookUpFilm);
    connect(form_, &RecordForm::edited, this, &EditDialog::markModified);
    CoverField* cover = form_->controls().cover;
    connect(cover, &CoverField::labelPressed, this, &EditDialog::coverPressed);
    connect(cover, &CoverField::coverChosen, this, &EditDialog::coverTouched);
    connect(cover, &CoverField::coverRemoved, this, &EditDialog::coverTouched);
    handleWindowKeys(*this, recordKeyFor,
                     [this](RecordKey key) { taskColumn_->linkFor(key).click(); });
    // The filter goes on the dialog and on every child that exists at this moment. A widget made
    // later would not get it, which is why this loop comes last.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

// Only a complete read counts as a change; a cancelled, empty or failed read leaves modified_ as
// it was.
void EditDialog::readDisc() {
    if (readDiscIntoForm(*form_, prompts_, {RecordDialog::Edit, QString(), true}) ==
        DiscReadOutcome::Read) {
        markModified();
        form_->focusTitle();
    }
}

void EditDialog::lookUpFilm() {
    // No term means lookupSearchTerm turned the title down, and nothing is looked up.
    const std::optional<QString> term = lookupSearchTerm(form_->controls().titel->text(), prompts_);
    if (!term) {
        return;
    }
    form_->focusTitle();
    // The region's text too: one the lookup leaves unselected reads as the first in the values.
    const auto shown = [this] {
        return std::pair(form_->values(), form_->controls().region->currentText());
    };
    const auto before = shown();
    // prepareShownRecord clears this mark again each time the dialog is shown.
    lookupTarget_.setLookupPending();
    lookup_->lookUp(*term);
    // Comparing before and after counts only real changes. A lookup that was cancelled, or that
    // wrote the same values, leaves modified_ alone.
    if (shown() != before) {
        markModified();
    }
}

void EditDialog::openForMedia(const std::vector<int>& selected) {
    if (selected.empty()) {
        return;
    }
    // Everything runs inside the guard. If loading throws, the handler gets the error and show()
    // is never reached, so the dialog stays hidden.
    errors_.guard([this, &selected] {
        selected_ = selected;
        current_ = 0;
        loadMedium(selected_.front());
        // Back and Forward need at least two media; step also refuses a selection of fewer than
        // two.
        const bool several = selected_.size() > 1;
        taskColumn_->backLink().setEnabled(several);
        taskColumn_->forwardLink().setEnabled(several);
        show();
    });
}

// Loads one medium into a cleared form. oldVisibleNumber_ keeps the number the medium had, which
// the next save releases in VisibleNumbers before taking the new one.
void EditDialog::loadMedium(int nummer) {
    form_->clear();
    recordKey_ = nummer;
    // A medium deleted meanwhile shows as an empty record, which saving leaves alone.
    const RecordValues values = readMediumValues(database_, nummer).value_or(emptyRecord());
    oldVisibleNumber_ = values.visibleNumber.toInt();
    form_->setValues(values);
    // Without a cover path, the cover field shows the prompt to add one.
    if (values.coverPath.isEmpty()) {
        form_->showCoverPrompt(CoverField::addHerePrompt());
    }
    // The flags are cleared last, so nothing set while the values were filled in survives the load
    // as a change.
    modified_ = false;
    coverTouched_ = false;
}

void EditDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring from minimised. Only
    // a show the program asked for prepares the record again.
    if (!event->spontaneous()) {
        prepareShownRecord();
    }
}

void EditDialog::prepareShownRecord() {
    lookupTarget_.clearLookupPending();
    // The genres and the kept position are read inside the guard. A database error there still
    // lets the favourites rebuild, the Dvd page show and the title take focus.
    errors_.guard([this] {
        form_->setGenres(genreNames(database_));
        placeAtKeptPosition(*this, readDialogPosition(tables_.prg, kEditDialogPosition));
    });
    favourites_->rebuild();
    form_->showPage(RecordForm::Page::Dvd);
    form_->focusTitle();
}

// An empty title gives NothingToSave, which settleChanges does not treat as refused, so a close or
// step goes on. leaveFocusedField runs first, so the field being edited can commit or refuse its
// text before the values are read.
EditDialog::SaveResult EditDialog::saveMedium() {
    if (form_->controls().titel->text().isEmpty()) {
        return SaveResult::NothingToSave;
    }
    if (!form_->leaveFocusedField()) {
        return SaveResult::Refused;
    }
    form_->focusTitle();
    // checkForSave yields either a checked record or a refusal text; on refusal, the number field
    // takes focus.
    const SaveCheck check = checkForSave(form_->values());
    if (!check.record) {
        prompts_.message(MessageKind::Error, check.refusal);
        form_->controls().numberEdit->setFocus(Qt::OtherFocusReason);
        return SaveResult::Refused;
    }
    SaveResult result = SaveResult::Refused;
    // result stays Refused when the guard catches an error from storeMedium.
    errors_.guard([this, &check, &result] { result = storeMedium(*check.record); });
    return result;
}

// The cover stays Keep unless it was touched. A touched cover whose path is not a file becomes
// Clear; for example, an empty path clears both the cover and the thumbnail. An existing file
// becomes Replace with a thumbnail made from it.
EditDialog::SaveResult EditDialog::storeMedium(const CheckedRecord& record) {
    EditedMedium medium{recordKey_, oldVisibleNumber_, record, CoverChange::Keep, {}, {}};
    if (coverTouched_) {
        medium.cover = CoverChange::Clear;
        const QString path = record.values().coverPath;
        if (QFileInfo(path).isFile()) {
            // Made before anything is written: a picture that cannot be read stores nothing.
            ThumbnailResult made;
            {
                // The busy cursor lasts only while the thumbnail is made, and ends before any
                // message box appears.
                const BusyCursor busy;
                made = makeThumbnail(path);
            }
            if (!made.ok()) {
                prompts_.message(MessageKind::Error, made.error);
                return SaveResult::Refused;
            }
            medium.cover = CoverChange::Replace;
            medium.coverPath = path;
            medium.thumbnail = made.jpeg;
        }
    }
    EditSave stored = EditSave::MediumGone;
    {
        const BusyCursor busy;
        stored = storeEditedMedium(database_, numbers_, medium);
    }
    // MediumGone means the row was deleted meanwhile. The flags stay set, so closing still asks
    // about the changes.
    if (stored == EditSave::MediumGone) {
        prompts_.message(MessageKind::Error, mediumGoneText());
        return SaveResult::Refused;
    }
    // Only a stored record counts as unchanged: a refused save keeps the question on closing.
    modified_ = false;
    coverTouched_ = false;
    // The stored number becomes the old one, so the next save of this medium releases the right
    // number.
    oldVisibleNumber_ = record.visibleNumber();
    confirmation_->showInCorner(frameGeometry());
    Q_EMIT saved(recordKey_);
    return SaveResult::Saved;
}

// Reloads the stored values, which drops every unsaved edit, a touched cover included.
void EditDialog::discardChanges() {
    errors_.guard([this] { loadMedium(recordKey_); });
}

// Leaving the focused field first lets its pending text count towards modified_. Yes saves and
// goes on unless the save was refused; No goes on without saving; Abort or any other answer stops
// the step or close.
bool EditDialog::settleChanges() {
    form_->leaveFocusedField();
    form_->focusTitle();
    if (!modified_) {
        return true;
    }
    switch (prompts_.message(MessageKind::Confirmation, kSaveQuestion, Buttons::YesNoAbort)) {
        case Answer::Yes:
            return saveMedium() != SaveResult::Refused;
        case Answer::No:
            return true;
        default:
            return false;
    }
}

void EditDialog::step(Step direction) {
    // A cancelled question or a refused save keeps the current medium.
    if (!settleChanges() || selected_.size() < 2) {
        return;
    }
    if (direction == Step::Forward) {
        // Forward wraps around: with 3 media, index 2 becomes (2+1)%3 = 0. Back stops at the first
        // medium instead of wrapping.
        current_ = (current_ + 1) % selected_.size();
    } else if (current_ > 0) {
        --current_;
    }
    errors_.guard([this] { loadMedium(selected_.at(current_)); });
    // stepped is sent after the guard, even when loading raised an error.
    Q_EMIT stepped(recordKey_);
}

bool EditDialog::eventFilter(QObject* watched, QEvent* event) {
    // Stepping on release lets a held key step once, not once per repeat. Every control takes
    // its own key releases, so the dialog looks at them before they do.
    if (event->type() == QEvent::KeyRelease && static_cast<QWidget*>(watched)->window() == this &&
        stepByKey(static_cast<const QKeyEvent&>(*event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool EditDialog::stepByKey(const QKeyEvent& event) {
    // The keypad flag is masked off, so the keypad's arrow keys step too. Any modifier beyond
    // Ctrl+Alt, or an auto-repeated release, does not step.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != (Qt::ControlModifier | Qt::AltModifier) || event.isAutoRepeat()) {
        return false;
    }
    if (event.key() == Qt::Key_Up) {
        // The key clicks the link instead of calling step directly, so a disabled link, as with a
        // single medium, ignores the key as well.
        taskColumn_->backLink().click();
        return true;
    }
    if (event.key() == Qt::Key_Down) {
        taskColumn_->forwardLink().click();
        return true;
    }
    return false;
}

// Any press marks the cover as touched, so the next save rebuilds or clears it from the path. Only
// a right press shows the add prompt and marks the medium as changed at once.
void EditDialog::coverPressed(Qt::MouseButton button) {
    coverTouched_ = true;
    if (button == Qt::RightButton) {
        // The next save empties the cover.
        form_->showCoverPrompt(CoverField::addHerePrompt());
        modified_ = true;
    }
}

void EditDialog::coverTouched() {
    // modified_ is not set here.
    coverTouched_ = true;
}

void EditDialog::keyPressEvent(QKeyEvent* event) {
    // The key only arrives here after the focused control has passed on it.
    if (isCloseKey(event->key(), event->modifiers())) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditDialog::closeEvent(QCloseEvent* event) {
    // A cancelled question keeps the dialog open. The position is written only once the changes
    // are settled, and a database error while writing it still lets the dialog close.
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    errors_.guard([this] { writeDialogPosition(tables_.prg, kEditDialogPosition, pos()); });
    QWidget::closeEvent(event);
}
