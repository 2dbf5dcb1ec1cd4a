/*
 * A window for adding media to the collection, opened either by the user or for an inserted disc.
 * openMode_ records which: readDisc uses it to decide whether a disc read counts as the user's,
 * and prepareNewRecord uses it to decide whether to reset the mastering choice. Each show made by
 * the program prepares genres, the next visible number and the window position. Saving checks the
 * form, makes the cover thumbnail, appends the medium under internalKey_ and clears the form for
 * the next entry. Most database work runs inside errors_.guard.
 */
#include "adddialog.h"
#include "busycursor.h"
#include "clock.h"
#include "windowkeys.h"

#include "collectiontables.h"
#include "coverfield.h"
#include "discreading.h"
#include "errorhandler.h"
#include "favouritesstrip.h"
#include "fielddomains.h"
#include "genrenames.h"
#include "hoverlink.h"
#include "keptplaces.h"
#include "lookupdialog.h"
#include "lookupopening.h"
#include "newmedium.h"
#include "onlineservices.h"
#include "prompts.h"
#include "recordform.h"
#include "recordkeys.h"
#include "records.h"
#include "recordtaskcolumn.h"
#include "saveconfirmation.h"
#include "screenplacement.h"
#include "thumbnail.h"
#include "visiblenumbers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

// lookupTarget_ is built on *form_. Members are initialized in declaration order, so form_ must be
// declared before lookupTarget_.
AddDialog::AddDialog(Database& database, CollectionTables& tables, VisibleNumbers& numbers,
                     Prompts& prompts, OnlineServices& online, const ErrorHandler& errors,
                     const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      database_(database),
      tables_(tables),
      numbers_(numbers),
      prompts_(prompts),
      errors_(errors),
      clock_(clock),
      taskColumn_(new RecordTaskColumn(RecordDialog::Add)),
      form_(new RecordForm(prompts, RecordDialog::Add)),
      confirmation_(new SaveConfirmation(this)),
      lookupTarget_(*form_) {
    setObjectName(QStringLiteral("addDialog"));
    setWindowTitle(QStringLiteral("DVD der Sammlung hinzufügen"));

    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("recordDialogBody"));
    body->setStyleSheet(
        QStringLiteral("#recordDialogBody { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                       " stop:0 #7ba2e7, stop:1 #6375d6); }"));
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(10);
    columns->addWidget(taskColumn_);
    columns->addWidget(form_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    // Fixed to the layout's size hint once both columns are in place.
    setFixedSize(sizeHint());

    connect(&taskColumn_->saveLink(), &QAbstractButton::clicked, this, &AddDialog::saveEntry);
    connect(&taskColumn_->discardLink(), &QAbstractButton::clicked, this, &AddDialog::discardEntry);
    connect(&taskColumn_->closeLink(), &QAbstractButton::clicked, this, &QWidget::close);
    // The lambda reads the title afresh each time the strip calls it.
    favourites_ = new FavouritesStrip(
        tables_.favoritendb, FavouritesWindow::Add, online.browser(),
        [this] { return form_->controls().titel->text(); }, errors_);
    favourites_->setWheelScrolling(true);
    favourites_->showIn(taskColumn_->favouritesArea());
    connect(&taskColumn_->readDiscLink(), &QAbstractButton::clicked, this, [this] { readDisc(); });
    // Made after the dialog's own controls, which come first among its children then.
    lookup_ =
        new LookupDialog(online, prompts, lookupTarget_, LookupDialog::Role::ForAddDialog, this);
    connect(&taskColumn_->lookupLink(), &QAbstractButton::clicked, this, &AddDialog::lookUpFilm);
    connect(form_->controls().titel, &QLineEdit::returnPressed, this, [this] {
        // Enter in the title starts the lookup afresh, without the costumes of the last film.
        form_->controls().kostueme->clear();
        lookUpFilm();
    });
    // Keys that recordKeyFor maps click the matching link, so keyboard and mouse take the same
    // path.
    handleWindowKeys(*this, recordKeyFor,
                     [this](RecordKey key) { taskColumn_->linkFor(key).click(); });
    // Every other key gets an empty Action.
    new WindowKeys(*this, [this](int key, Qt::KeyboardModifiers modifiers) {
        return isLookForDiscsKey(key, modifiers)
                   ? WindowKeys::Action([this] { Q_EMIT lookForDiscsRequested(); })
                   : WindowKeys::Action();
    });
}

void AddDialog::openForNewMedia() {
    // Resets the mode even when the window is already visible. In that case the window is only
    // brought forward, and whatever was typed is kept.
    openMode_ = OpenMode::User;
    presetDiscFolder_.clear();
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    errors_.guard([this] {
        database_.requireWritable();
        form_->clear();
        internalKey_ = nextInternalKey(database_);
        form_->showCoverPrompt(CoverField::addHerePrompt());
        // show() is the guard's last step, so the window does not open when an earlier step ends
        // the guarded work. A non-spontaneous show runs prepareNewRecord.
        show();
    });
}

void AddDialog::takeInsertedDisc(const QString& root, const QString& title,
                                 const QString& coverPath, int mastering, bool lookUp) {
    // When no key can be taken, nothing in the dialog changes.
    const bool keyTaken = errors_.guard([this] {
        database_.requireWritable();
        internalKey_ = nextInternalKey(database_);
    });
    if (!keyTaken) {
        return;
    }
    // Clears the form and proposes a number before the disc's title goes in.
    discardEntry();
    form_->controls().titel->setText(title);
    if (lookUp) {
        // this-> is needed because the parameter lookUp hides the member function.
        this->lookUp(title);
    }
    // Both fields must be set before readDisc, which reads them.
    presetDiscFolder_ = root;
    openMode_ = OpenMode::InsertedDisc;
    // If the read fails, the cover and mastering are left alone and the window is not shown.
    if (!readDisc()) {
        return;
    }
    if (QFileInfo(coverPath).isFile()) {
        form_->controls().cover->setPath(coverPath);
    }
    QComboBox* masteringBox = form_->controls().mastering;
    masteringBox->setCurrentIndex(mastering);
    // The edit text is set as well, so the editable box shows the chosen item's text.
    masteringBox->setEditText(masteringBox->itemText(mastering));
    if (!isVisible()) {
        // The show runs prepareNewRecord. In InsertedDisc mode that leaves the mastering chosen
        // here.
        show();
    }
}

bool AddDialog::readDisc() {
    // Only a read in User mode counts as the user's own, and only then does a successful read move
    // the focus to the title.
    const bool byUser = openMode_ == OpenMode::User;
    const DiscReadOutcome outcome =
        readDiscIntoForm(*form_, prompts_, {RecordDialog::Add, presetDiscFolder_, byUser});
    if (outcome == DiscReadOutcome::Read && byUser && isVisible()) {
        form_->focusTitle();
    }
    // Every outcome except Failed counts as success for takeInsertedDisc.
    return outcome != DiscReadOutcome::Failed;
}

void AddDialog::lookUpFilm() {
    // When lookupSearchTerm gives nothing, no lookup starts.
    if (const std::optional<QString> term =
            lookupSearchTerm(form_->controls().titel->text(), prompts_)) {
        lookUp(*term);
    }
}

void AddDialog::lookUp(const QString& searchTerm) {
    lookupTarget_.setLookupPending();
    lookup_->lookUp(searchTerm);
}

void AddDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window. They
    // leave the form alone, so only shows the program makes prepare a new record.
    if (!event->spontaneous()) {
        prepareNewRecord();
    }
}

void AddDialog::prepareNewRecord() {
    lookupTarget_.clearLookupPending();
    errors_.guard([this] {
        form_->setGenres(genreNames(database_));
        proposeNextNumber();
        // Only a dialog the user opened falls back to the original-DVD mastering. An inserted disc
        // keeps its own choice.
        if (openMode_ == OpenMode::User) {
            QComboBox* mastering = form_->controls().mastering;
            mastering->setCurrentIndex(kOriginalDvdIndex);
            mastering->setEditText(mastering->itemText(kOriginalDvdIndex));
        }
        // The position written by closeEvent is restored here on every prepared show.
        placeAtKeptPosition(*this, readDialogPosition(tables_.prg, kAddDialogPosition));
    });
    favourites_->rebuild();
    form_->showPage(RecordForm::Page::Dvd);
    form_->focusTitle();
}

void AddDialog::proposeNextNumber() {
    // The number is remembered so that collectionReplaced can tell whether the user has changed
    // it.
    proposedNumber_ = numbers_.getnextfreenumber();
    form_->setVisibleNumber(proposedNumber_);
}

void AddDialog::collectionReplaced() {
    // A hidden dialog gets fresh values from prepareNewRecord at its next show.
    if (!isVisible()) {
        return;
    }
    errors_.guard([this] {
        internalKey_ = nextInternalKey(database_);
        form_->setGenres(genreNames(database_));
        // The proposal is replaced only while the field still shows it. If 42 was proposed and the
        // field reads "42", a new number is taken; if the user typed 17, it stays.
        if (form_->controls().numberEdit->text() == QString::number(proposedNumber_)) {
            proposeNextNumber();
        }
    });
}

void AddDialog::saveEntry() {
    // An empty title does nothing, and so does a focused field that refuses to be left.
    if (form_->controls().titel->text().isEmpty() || !form_->leaveFocusedField()) {
        return;
    }
    const SaveCheck check = checkForSave(form_->values());
    // Without a checked record, the refusal is shown and the focus goes to the number field.
    if (!check.record) {
        prompts_.message(MessageKind::Error, check.refusal);
        form_->controls().numberEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    errors_.guard([this, &check] { saveMedium(*check.record); });
}

void AddDialog::saveMedium(const CheckedRecord& record) {
    // A title already in the collection needs a Yes; any other answer cancels the save.
    if (titleExists(database_, record.values().titel) &&
        prompts_.message(MessageKind::Confirmation,
                         QStringLiteral("Ein Film mit dem gleichen Titel ist bereits vorhanden. "
                                        "Trotzdem speichern?"),
                         Buttons::YesNo) != Answer::Yes) {
        return;
    }

    QString coverPath = record.values().coverPath;
    QByteArray thumbnail;
    // A cover path that is not a file is cleared, so neither a path nor a thumbnail is stored.
    if (QFileInfo(coverPath).isFile()) {
        // Made before anything is written: a picture that cannot be read stores nothing.
        ThumbnailResult made;
        {
            // The busy cursor lasts only for the block; it goes before any message is shown.
            const BusyCursor busy;
            made = makeThumbnail(coverPath);
        }
        if (!made.ok()) {
            prompts_.message(MessageKind::Error, made.error);
            return;
        }
        thumbnail = made.jpeg;
    } else {
        coverPath.clear();
    }
    // Media may have come or gone since the key was taken; the key must be free in the file.
    internalKey_ = std::max(internalKey_, nextInternalKey(database_));
    int count = 0;
    {
        const BusyCursor busy;
        // appendMedium returns the collection's count, which is passed on in the signal.
        count = appendMedium(database_, numbers_,
                             {internalKey_, record, coverPath, thumbnail, clock_.today()});
    }
    Q_EMIT collectionCountChanged(count);

    // The next entry gets the following key without asking the database again. The max before the
    // next save covers media added elsewhere in between.
    ++internalKey_;
    form_->clear();
    proposeNextNumber();
    form_->focusTitle();
    // The confirmation is placed against the window's frame, including its decorations.
    confirmation_->showInCorner(frameGeometry());
    // Typing goes on in "Filmtitel:", also where no window manager hands the focus back.
    activateWindow();
}

void AddDialog::discardEntry() {
    form_->clear();
    errors_.guard([this] { proposeNextNumber(); });
    // Focus is moved only while this window is active, so a call from takeInsertedDisc does not
    // take the focus from another window.
    if (isActiveWindow()) {
        form_->focusTitle();
    }
}

void AddDialog::closeEvent(QCloseEvent* event) {
    // Unsaved input is judged by the title alone; other filled-in fields without a title close
    // without a warning. Any answer but Ok keeps the window open.
    if (!form_->controls().titel->text().isEmpty() &&
        prompts_.message(MessageKind::Warning,
                         QStringLiteral("Sie haben Ihre Eingaben noch nicht gespeichert. Mit dem "
                                        "Schließen des Fensters gehen diese Informationen "
                                        "unwiderbringlich verloren."),
                         Buttons::OkAbort) != Answer::Ok) {
        event->ignore();
        return;
    }
    // Written on each accepted close and read back by prepareNewRecord.
    errors_.guard([this] { writeDialogPosition(tables_.prg, kAddDialogPosition, pos()); });
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void AddDialog::keyPressEvent(QKeyEvent* event) {
    // close() goes through closeEvent, so the unsaved-input warning still applies.
    if (isCloseKey(event->key(), event->modifiers())) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AddDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only a visible dialog that has lost activation checks, once the event loop has finished the
    // change, whether to come back to the front.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        // The window taking over is known once the change is complete.
        QTimer::singleShot(0, this, &AddDialog::comeToFront);
    }
}

void AddDialog::comeToFront() {
    const QWidget* active = QApplication::activeWindow();
    // Nothing happens when another application is active (no active window), when this dialog is
    // active again, or while a modal widget is up.
    if (!isVisible() || active == nullptr || active == this ||
        QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // Walks the active window's parents. A window this dialog owns, such as lookup_, stays in
    // front of it.
    for (const QWidget* owner = active->parentWidget(); owner != nullptr;
         owner = owner->parentWidget()) {
        if (owner == this) {
            return;  // a window of this dialog stays above it
        }
    }
    raise();
}
