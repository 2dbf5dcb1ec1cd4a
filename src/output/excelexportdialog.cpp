/*
 * Builds the Excel export dialog: a task box of links, the caption lists "Verwendet" and
 * "Verfügbar" with move buttons and key shortcuts, a profile drop-down and a file name field. Each
 * show from the program resets it to no profile, with every field caption under "Verfügbar". A
 * profile is a file in the profile folder holding the used captions; loading one refills both
 * lists, and saving writes "Verwendet" in its order. exportList checks the choices one after
 * another, then writes through exportMedia inside the error handler's guard, and only a successful
 * write closes the dialog with accept.
 */
#include "excelexportdialog.h"

#include "busycursor.h"
#include "captionlistwidget.h"
#include "database.h"
#include "errorhandler.h"
#include "excelexportrun.h"
#include "excelfields.h"
#include "excellistselection.h"
#include "excelprofiles.h"
#include "fixedclientsize.h"
#include "hoverlink.h"
#include "prompts.h"
#include "samefile.h"
#include "taskbox.h"
#include "typedfilename.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize{578, 280};
constexpr int kTaskBoxWidth = 130;

// Always the drop-down's entry 0: choosing it resets the dialog, and neither saving nor deleting
// works under it.
const QString kNoProfile = QStringLiteral("<< keines >>");

// Moves the selected entry of `source` before `row` of `target` and keeps the keyboard on it.
void moveEntry(CaptionListWidget& source, CaptionListWidget& target, int row) {
    // The entry goes before `row`, so moving down within "Verwendet" passes the current row plus
    // 2: with A, B, C and B current it passes 3, which puts B past C.
    CaptionListWidget::moveSelectedEntry(source, target, row);
    target.setFocus();
}

}  // namespace

// The task box stands top left; the field lists take the right column's spare height, with the
// file fields below them.
ExcelExportDialog::ExcelExportDialog(Database& database, ExcelListSelection& list, Prompts& prompts,
                                     const ErrorHandler& errors, const QString& programFolder,
                                     QWidget* parent)
    : QDialog(parent),
      database_(database),
      list_(list),
      prompts_(prompts),
      errors_(errors),
      programFolder_(programFolder) {
    setObjectName(QStringLiteral("excelExportDialog"));
    setWindowTitle(QStringLiteral("Excel-Export"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(createFieldLists(), 1);
    right->addWidget(createFileFields());
    layout->addLayout(right, 1);
    fixClientSize(*this, kClientSize);
}

// Three sections, "Datei", "Profil" and "Fenster"; two links read "Speichern", so their accessible
// names tell them apart.
QWidget* ExcelExportDialog::createTaskBox() {
    taskBox_ = new TaskBox(QStringLiteral("Aufgaben"), this);
    taskBox_->setObjectName(QStringLiteral("taskBox"));
    taskBox_->setFixedWidth(kTaskBoxWidth);
    taskBox_->addSection(QStringLiteral("Datei"));
    HoverLink* exportFile =
        taskBox_->addLink(QStringLiteral("Speichern"), QStringLiteral("exportFileLink"));
    exportFile->setAccessibleName(QStringLiteral("Datei speichern"));
    taskBox_->contentLayout()->addSpacing(6);
    taskBox_->addSection(QStringLiteral("Profil"));
    HoverLink* saveProfile =
        taskBox_->addLink(QStringLiteral("Speichern"), QStringLiteral("saveProfileLink"));
    saveProfile->setAccessibleName(QStringLiteral("Profil speichern"));
    HoverLink* deleteProfile =
        taskBox_->addLink(QStringLiteral("Verwerfen"), QStringLiteral("deleteProfileLink"));
    deleteProfile->setAccessibleName(QStringLiteral("Profil verwerfen"));
    taskBox_->contentLayout()->addSpacing(6);
    taskBox_->addSection(QStringLiteral("Fenster"));
    HoverLink* close = taskBox_->addLink(QStringLiteral("Schließen"), QStringLiteral("closeLink"));
    connect(exportFile, &QAbstractButton::clicked, this, &ExcelExportDialog::exportList);
    connect(saveProfile, &QAbstractButton::clicked, this, &ExcelExportDialog::saveProfile);
    connect(deleteProfile, &QAbstractButton::clicked, this, &ExcelExportDialog::deleteProfile);
    // "Schließen" rejects the dialog and writes nothing.
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    return taskBox_;
}

// "Verwendet" is column 0, the move buttons column 1 and "Verfügbar" column 2; both lists stretch
// equally.
QWidget* ExcelExportDialog::createFieldLists() {
    auto* group = new QGroupBox(QStringLiteral("Zu exportierende Felder"), this);
    group->setObjectName(QStringLiteral("fieldGroup"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    used_ = new CaptionListWidget(QStringLiteral("usedList"), QStringLiteral("Verwendet"), group);
    available_ =
        new CaptionListWidget(QStringLiteral("availableList"), QStringLiteral("Verfügbar"), group);
    auto* usedLabel = new QLabel(QStringLiteral("Verwendet"), group);
    auto* availableLabel = new QLabel(QStringLiteral("Verfügbar"), group);
    usedLabel->setBuddy(used_);
    availableLabel->setBuddy(available_);
    // "Verwendet" takes entries from both lists, so its order can be changed by dragging too;
    // "Verfügbar" takes them only from "Verwendet".
    used_->setDropRule([](const CaptionListWidget&) { return true; });
    available_->setDropRule([this](const CaptionListWidget& source) { return &source == used_; });

    // The same moves for the keyboard: the buttons, and Enter or Delete on an entry.
    useButton_ = createEntryMoveButton(this, QStringLiteral("ButtonVerwenden"), Qt::LeftArrow,
                                       QStringLiteral("Feld verwenden"));
    dropButton_ = createEntryMoveButton(this, QStringLiteral("ButtonEntfernen"), Qt::RightArrow,
                                        QStringLiteral("Feld entfernen"));
    upButton_ = createEntryMoveButton(this, QStringLiteral("ButtonNachOben"), Qt::UpArrow,
                                      QStringLiteral("Nach oben"));
    downButton_ = createEntryMoveButton(this, QStringLiteral("ButtonNachUnten"), Qt::DownArrow,
                                        QStringLiteral("Nach unten"));
    // Both moves append at the end of the other list, as the row passed is that list's count.
    const auto use = [this] { moveEntry(*available_, *used_, used_->count()); };
    const auto drop = [this] { moveEntry(*used_, *available_, available_->count()); };
    connect(useButton_, &QToolButton::clicked, this, use);
    connect(dropButton_, &QToolButton::clicked, this, drop);
    connect(upButton_, &QToolButton::clicked, this,
            [this] { moveEntry(*used_, *used_, used_->currentRow() - 1); });
    connect(downButton_, &QToolButton::clicked, this,
            [this] { moveEntry(*used_, *used_, used_->currentRow() + 2); });
    // Return and Enter both count, and as widget shortcuts they fire only while "Verfügbar" has
    // the focus; Delete likewise only in "Verwendet".
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        connect(new QShortcut(key, available_, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, use);
    }
    connect(
        new QShortcut(QKeySequence(Qt::Key_Delete), used_, nullptr, nullptr, Qt::WidgetShortcut),
        &QShortcut::activated, this, drop);
    // Selection changes and moves by drag both come back here, so the buttons always match the
    // lists.
    for (CaptionListWidget* fields : {used_, available_}) {
        connect(fields, &QListWidget::itemSelectionChanged, this,
                &ExcelExportDialog::updateMoveButtons);
        connect(fields, &CaptionListWidget::entriesMoved, this,
                &ExcelExportDialog::updateMoveButtons);
    }

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QToolButton* button : {useButton_, dropButton_, upButton_, downButton_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    grid->addWidget(usedLabel, 0, 0);
    grid->addWidget(availableLabel, 0, 2);
    grid->addWidget(used_, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(available_, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The tab order runs from "Verwendet" through the four buttons to "Verfügbar", the way they
    // stand on screen.
    setTabOrder(used_, useButton_);
    setTabOrder(useButton_, dropButton_);
    setTabOrder(dropButton_, upButton_);
    setTabOrder(upButton_, downButton_);
    setTabOrder(downButton_, available_);
    return group;
}

// The drop-down is editable so that a new profile name can be typed in; NoInsert keeps a typed
// name out of its entries, which is why selectedProfile compares texts.
QWidget* ExcelExportDialog::createFileFields() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);

    profiles_ = new QComboBox(area);
    profiles_->setObjectName(QStringLiteral("profilePicker"));
    profiles_->setEditable(true);
    profiles_->setInsertPolicy(QComboBox::NoInsert);
    auto* profilesLabel = new QLabel(QStringLiteral("Vorhandene Profile:"), area);
    profilesLabel->setBuddy(profiles_);
    // activated comes only from the user's choice, so setting the index in resetToNoProfile does
    // not load a profile.
    connect(profiles_, &QComboBox::activated, this, &ExcelExportDialog::loadProfile);

    fileName_ = new QLineEdit(area);
    fileName_->setObjectName(QStringLiteral("filenameedit"));
    auto* fileLabel = new QLabel(QStringLiteral("Name der zu erstellenden Datei:"), area);
    fileLabel->setBuddy(fileName_);
    auto* browse = new QToolButton(area);
    browse->setObjectName(QStringLiteral("filenameeditButton"));
    browse->setText(QStringLiteral("..."));
    browse->setAccessibleName(QStringLiteral("Durchsuchen"));
    browse->setToolTip(QStringLiteral("Durchsuchen"));
    browse->setFocusPolicy(Qt::StrongFocus);
    connect(browse, &QToolButton::clicked, this, &ExcelExportDialog::chooseFile);

    grid->addWidget(profilesLabel, 0, 0);
    grid->addWidget(fileLabel, 0, 1, 1, 2);
    grid->addWidget(profiles_, 1, 0);
    grid->addWidget(fileName_, 1, 1);
    grid->addWidget(browse, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    // Continues the tab chain from "Verfügbar", so createFieldLists must run before this.
    setTabOrder(available_, profiles_);
    setTabOrder(profiles_, fileName_);
    setTabOrder(fileName_, browse);
    return area;
}

// Spontaneous shows come from the window system, such as restoring a minimized window; only a show
// from the program resets, so the user's choices survive the rest.
void ExcelExportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        resetToNoProfile();
    }
}

// The profile names are read from the folder on each reset, so files added or removed since the
// last one show up.
void ExcelExportDialog::resetToNoProfile() {
    fileName_->clear();
    fillFieldLists({}, excelFieldCaptions());
    profiles_->clear();
    profiles_->addItem(kNoProfile);
    profiles_->addItems(profileNames(profileFolder()));
    profiles_->setCurrentIndex(0);
}

void ExcelExportDialog::fillFieldLists(const QStringList& used, const QStringList& available) {
    used_->clear();
    available_->clear();
    for (const QString& caption : used) {
        used_->addEntry(caption, 0);
    }
    for (const QString& caption : available) {
        available_->addEntry(caption, 0);
    }
    updateMoveButtons();
}

// With three used entries and row 2 current, down is off and up on; with row 0 up is off.
void ExcelExportDialog::updateMoveButtons() {
    const int row = used_->currentRow();
    const bool usedSelected = !used_->selectedItems().isEmpty();
    useButton_->setEnabled(!available_->selectedItems().isEmpty());
    dropButton_->setEnabled(usedSelected);
    upButton_->setEnabled(usedSelected && row > 0);
    downButton_->setEnabled(usedSelected && row < used_->count() - 1);
}

// Row order is the column order of the written file.
QStringList ExcelExportDialog::usedCaptions() const {
    QStringList captions;
    for (int row = 0; row < used_->count(); ++row) {
        captions.append(used_->item(row)->text());
    }
    return captions;
}

QString ExcelExportDialog::profileFolder() const {
    return ::profileFolder(programFolder_);
}

// An editable drop-down keeps its index while the user types: with "Film" at index 2 and "Filme"
// typed, the texts differ and the result is -1.
int ExcelExportDialog::selectedProfile() const {
    const int index = profiles_->currentIndex();
    return index >= 0 && profiles_->itemText(index) == profiles_->currentText() ? index : -1;
}

// A typed name or empty text loads nothing; entry 0 resets, and a profile that cannot be read
// leaves both lists as they are.
void ExcelExportDialog::loadProfile() {
    const int index = selectedProfile();
    if (profiles_->currentText().isEmpty() || index < 0) {
        return;
    }
    if (index == 0) {
        resetToNoProfile();
        return;
    }
    const std::optional<QStringList> captions =
        readProfile(profilePath(profileFolder(), profiles_->currentText()));
    if (!captions) {
        return;
    }
    // The profile's captions are split into the used list and the rest for "Verfügbar".
    const ExcelFieldLists lists = fieldListsOfProfile(*captions);
    fillFieldLists(lists.used, lists.available);
}

// An empty "Verwendet" returns without a message. A typed name gives selectedProfile -1 and so
// passes the check below; only empty text or entry 0 gets the hint.
void ExcelExportDialog::saveProfile() {
    if (used_->count() == 0) {
        return;
    }
    const QString name = profiles_->currentText();
    if (name.isEmpty() || selectedProfile() == 0) {
        prompts_.message(
            MessageKind::Information,
            QStringLiteral(
                "Um ein neues Profil anzulegen, geben Sie den gewünschten Namen in das Feld "
                "\"Vorhandene Profile\" ein und klicken Sie DANACH auf speichern. Wollen Sie kein "
                "neues Profil anlegen, so benötigen Sie \"Speichern\" nicht. Klicken Sie einfach "
                "auf \"Schließen\", die gewählten Felder werden dann automatisch für den Export "
                "übernommen."));
        return;
    }
    // The name becomes a file in the profile folder and must not lead out of it.
    if (refuseTypedFileName(name, prompts_)) {
        return;
    }
    // The folder may not exist before the first profile, so it is created first.
    if (!QDir().mkpath(profileFolder())) {
        prompts_.message(
            MessageKind::Error,
            QStringLiteral("Fehler beim Erstellen des Ordners zum Speichern der Profile."));
        return;
    }
    const QString path = profilePath(profileFolder(), name);
    const bool overwrite = QFileInfo::exists(path);
    if (overwrite &&
        prompts_.message(MessageKind::Warning,
                         QStringLiteral("Der gewählte Name ist bereits vergeben. Diese Operation "
                                        "wird deshalb die bestehende Profildatei überschreiben."),
                         Buttons::OkAbort) == Answer::Abort) {
        return;
    }
    if (!writeProfile(path, usedCaptions())) {
        prompts_.message(MessageKind::Error,
                         QStringLiteral("Beim Erstellen der Profil-Datei wurde ein Problem "
                                        "festgestellt. Die Datei konnte nicht erstellt werden."));
        return;
    }
    // The name is shown in upper case in the message only; the file keeps the name as typed.
    prompts_.message(MessageKind::Information, QStringLiteral("Die neue Profildatei ") +
                                                   name.toUpper() +
                                                   QStringLiteral(" wurde erstellt."));
    // Only a new file gets a drop-down entry, which then becomes current; an overwritten one keeps
    // its place.
    if (!overwrite) {
        profiles_->addItem(name);
        profiles_->setCurrentIndex(profiles_->count() - 1);
    }
}

// Index 0 and a typed name (-1) both get the hint; a listed profile whose file has gone is dropped
// silently.
void ExcelExportDialog::deleteProfile() {
    const int index = selectedProfile();
    if (index <= 0) {
        prompts_.message(MessageKind::Information,
                         QStringLiteral("Bitte wählen Sie zunächst im Feld \"Vorhandene Profile\" "
                                        "ein gültiges Profil aus."));
        return;
    }
    const QString name = profiles_->currentText();
    const QString path = profilePath(profileFolder(), name);
    if (!QFileInfo::exists(path)) {
        return;
    }
    if (prompts_.message(MessageKind::Confirmation,
                         QStringLiteral("Das aktuell gewählte Profil ") + name.toUpper() +
                             QStringLiteral(" wird gelöscht."),
                         Buttons::OkAbort) == Answer::Abort) {
        return;
    }
    QFile::remove(path);
    // The reset reads the folder again, so the deleted profile leaves the drop-down.
    resetToNoProfile();
}

// The filter is pairs of a description and a pattern, joined by "|". Without a suffix ".xls" is
// added: "liste" becomes "liste.xls", while "liste.txt" stays.
void ExcelExportDialog::chooseFile() {
    const std::optional<QString> chosen =
        prompts_.saveFile({QStringLiteral("Ziel für Export suchen"),
                           QStringLiteral("Excel-Datei (*.xls)|*.xls|Alle Dateien (*.*)|*.*"),
                           {},
                           {}});
    if (!chosen) {
        return;
    }
    fileName_->setText(QFileInfo(*chosen).suffix().isEmpty() ? *chosen + QStringLiteral(".xls")
                                                             : *chosen);
}

// The checks run in this order and each stops with its own message: no fields, no file name, the
// collection's own file as target, an empty list, too many media.
void ExcelExportDialog::exportList() {
    const auto inform = [this](const QString& text) {
        prompts_.message(MessageKind::Information, text);
    };
    if (used_->count() == 0) {
        // Message boxes show "&&" of the original text as one "&".
        inform(
            QStringLiteral("Es wurde keine Felder für den Export gewählt. Ziehen Sie die "
                           "gewünschten Felder mittels Drag&Drop von der rechten Tabelle in "
                           "dir linke."));
        return;
    }
    const QString fileName = fileName_->text();
    if (fileName.isEmpty()) {
        inform(QStringLiteral("Es wurde keine Ausgabedatei gewählt."));
        return;
    }
    // The database file itself must not be overwritten by the export.
    if (refuseCollectionAsTarget(fileName, database_.path(), prompts_)) {
        return;
    }
    if (list_.itemCount() == 0) {
        inform(QStringLiteral("Keine Daten zum Exportieren vorhanden."));
        return;
    }
    // Row numbers of the file are 16 bits wide: more media would give a broken file.
    if (exportedMediaCount(list_) > kMaxExportedMedia) {
        inform(
            QStringLiteral("Eine Excel-Datei fasst höchstens 65.534 Filme. Bitte markieren "
                           "Sie in der Liste weniger Filme und exportieren Sie diese."));
        return;
    }
    // Both start false, so when the guard returns false the write counts as not done either.
    bool written = false;
    bool read = false;
    {
        // The task box is off while the export runs so its links cannot start another; the braces
        // end the busy cursor before any message appears.
        taskBox_->setEnabled(false);
        const BusyCursor busy;
        read = errors_.guard([&] {
            // The media are gathered inside the guard as well, so a failure there is handled like
            // one while writing.
            const ExportedMedia media(list_);
            written = exportMedia(database_, media.nummers(), usedCaptions(), fileName);
        });
        taskBox_->setEnabled(true);
    }
    if (!read) {
        // The error handler has told what went wrong; the dialog stays for another try.
        return;
    }
    // The guard passed but the file was not completed, for example when it could not be opened.
    if (!written) {
        prompts_.message(
            MessageKind::Error,
            QStringLiteral(
                "Bei der Exportierung trat ein Fehler auf. Ausführung nicht erfolgreich."));
        return;
    }
    // Only after a successful write does the dialog close, with accept.
    inform(QStringLiteral("Ausführung erfolgreich abgeschlossen. Daten wurden nach \"") + fileName +
           QStringLiteral("\" exportiert."));
    accept();
}
