/*
 * Moves a record's values between RecordValues and the dialog's controls, and runs field rules as
 * the user leaves a field. A watch on the application's focus changes maps each focused widget to
 * one of the watched field controls. current_ and valueOnEntry_ keep that control and its text on
 * entry. On leaving, leave emits edited when the text changed and applies the field's rule. Values
 * written by the program run with showingValues_ set and then refresh valueOnEntry_, so leaving
 * does not report them as user edits.
 */
#include "recordform.h"

#include "commenteditor.h"
#include "commenteditorplacement.h"
#include "coverfield.h"
#include "dvdinfo.h"
#include "fielddomains.h"
#include "lookedupfilm.h"
#include "pagetab.h"
#include "prompts.h"
#include "screenplacement.h"
#include "trackeditor.h"
#include "upload.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

// Shows a text in a pick list, selecting the item that equals it. The text is set in any case:
// typing leaves the selected item as it was, so selecting it again would keep what was typed.
void showText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    box->setEditText(text);
}

// An index without an item, such as -1, yields an empty text, which clears the selection and the
// edit text.
void selectItem(QComboBox* box, int index) {
    showText(box, box->itemText(index));
}

// An id with no button, such as -1, leaves the group as it is.
void check(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
    }
}

QButtonGroup* radioGroupOf(QWidget* control) {
    // Finds the QButtonGroup that choices() creates as a direct child of a radio group box; any
    // other control gives null.
    return control->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

RecordForm::RecordForm(Prompts& prompts, RecordDialog dialog, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      dialog_(dialog),
      c_(createRecordControls(*this, dialog, prompts)),
      commentEditor_(new CommentEditor(prompts, this)) {
    // These are the field controls whose leaving is watched. The radio groups enter as their group
    // boxes, because QButtonGroup is no widget and focus lands on the radio buttons inside the
    // boxes. Track editors, cover and comment button report edits through their own signals
    // instead.
    watched_ = {c_.numberEdit,
                c_.titel,
                c_.genre,
                c_.darsteller,
                c_.regie,
                c_.laufzeit,
                c_.originaltitel,
                c_.ean,
                c_.datum,
                c_.beschreibung,
                c_.dvdtyp,
                c_.mastering,
                c_.region,
                qobject_cast<QWidget*>(c_.bildtyp->parent()),
                qobject_cast<QWidget*>(c_.bildformat->parent()),
                c_.dvdextras,
                c_.medienanzahl,
                c_.produzent,
                c_.drehbuch,
                c_.musik,
                c_.effekte,
                c_.kostueme,
                c_.fsk,
                c_.preis,
                c_.kommentar,
                c_.wertung};

    // Kept so the destructor can cut it. The destructor runs before QWidget's teardown deletes the
    // child controls, so focus moves during that teardown do not reach focusMoved.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { focusMoved(now); });
    connect(c_.dvdTab, &QAbstractButton::clicked, this, &RecordForm::showDvdPage);
    connect(c_.secondPageTab, &QAbstractButton::clicked, this, &RecordForm::showSecondPage);
    for (TrackEditor* tracks : {c_.audio, c_.subtitles}) {
        connect(tracks, &TrackEditor::changed, this, &RecordForm::edited);
    }
    connect(c_.editCommentButton, &QAbstractButton::clicked, this, &RecordForm::editComment);
    connect(c_.cover, &CoverField::coverChosen, this, &RecordForm::edited);
    connect(c_.cover, &CoverField::coverRemoved, this, &RecordForm::edited);
    // Arrow steps change the count without the focus leaving, so each change is reported at once,
    // except while the program writes values.
    connect(c_.medienanzahl, &QSpinBox::valueChanged, this, [this] {
        if (!showingValues_) {
            Q_EMIT edited();
        }
    });

    clear();
    showPage(Page::Dvd);
}

RecordForm::~RecordForm() {
    disconnect(focusWatch_);
}

RecordValues RecordForm::values() const {
    RecordValues values;
    values.visibleNumber = c_.numberEdit->text();
    values.titel = c_.titel->text();
    values.genre = c_.genre->currentText();
    values.darsteller = c_.darsteller->text();
    values.regie = c_.regie->text();
    values.laufzeit = c_.laufzeit->text();
    values.originaltitel = c_.originaltitel->text();
    values.ean = c_.ean->text();
    values.datum = c_.datum->text();
    values.beschreibung = c_.beschreibung->toPlainText();

    values.dvdtyp = c_.dvdtyp->currentText();
    values.mastering = c_.mastering->currentText();
    // The region is stored as the item text the leaving rule picks, so a typed region the user has
    // not left yet is saved as it would be after leaving.
    values.region = regions().at(regionIndexAfterLeaving(c_.region->currentText()));
    // No checked button gives -1, which is stored as 0, the first choice.
    values.bildtyp = std::max(0, c_.bildtyp->checkedId());
    values.bildformat = std::max(0, c_.bildformat->checkedId());
    values.dvdextras = c_.dvdextras->toPlainText();
    values.medienanzahl = c_.medienanzahl->value();

    values.produzent = c_.produzent->text();
    values.drehbuch = c_.drehbuch->text();
    values.musik = c_.musik->text();
    values.effekte = c_.effekte->text();
    values.kostueme = c_.kostueme->text();
    values.fsk = c_.fsk->currentText();
    values.preis = c_.preis->text();
    values.kommentar = c_.kommentar->text();
    // The rating is stored as an item index, read through the leaving rule like the region.
    values.wertung = ratingIndexAfterLeaving(c_.wertung->currentText());

    values.coverPath = c_.cover->path();
    values.audioTracks = c_.audio->entries();
    values.subtitles = c_.subtitles->entries();
    return values;
}

void RecordForm::setValues(const RecordValues& values) {
    // Set while writing, so the media count's change is not reported as an edit.
    showingValues_ = true;
    c_.numberEdit->setText(values.visibleNumber);
    c_.titel->setText(values.titel);
    showText(c_.genre, values.genre);
    c_.darsteller->setText(values.darsteller);
    c_.regie->setText(values.regie);
    c_.laufzeit->setText(values.laufzeit);
    c_.originaltitel->setText(values.originaltitel);
    c_.ean->setText(values.ean);
    c_.datum->setText(values.datum);
    c_.beschreibung->setPlainText(values.beschreibung);

    showText(c_.dvdtyp, values.dvdtyp);
    showText(c_.mastering, values.mastering);
    showText(c_.region, values.region);
    check(c_.bildtyp, values.bildtyp);
    check(c_.bildformat, values.bildformat);
    c_.dvdextras->setPlainText(values.dvdextras);
    c_.medienanzahl->setValue(values.medienanzahl);

    c_.produzent->setText(values.produzent);
    c_.drehbuch->setText(values.drehbuch);
    c_.musik->setText(values.musik);
    c_.effekte->setText(values.effekte);
    c_.kostueme->setText(values.kostueme);
    showText(c_.fsk, values.fsk);
    c_.preis->setText(values.preis);
    c_.kommentar->setText(values.kommentar);
    selectItem(c_.wertung, values.wertung);

    c_.cover->setPath(values.coverPath);
    c_.audio->setEntries(values.audioTracks);
    c_.subtitles->setEntries(values.subtitles);
    // The focused field's entry value is taken anew, so only the user's later typing counts. With
    // the title focused and setValues writing X, leaving with X still there emits nothing.
    if (current_ != nullptr) {
        valueOnEntry_ = valueOf(current_);
    }
    showingValues_ = false;
}

void RecordForm::clear() {
    setValues(emptyRecord());
    c_.audio->clear();
    c_.subtitles->clear();
}

void RecordForm::setGenres(const QStringList& names) {
    // The typed text is kept, because clearing the items also clears the edit text.
    const QString typed = c_.genre->currentText();
    c_.genre->clear();
    c_.genre->addItems(names);
    showText(c_.genre, typed);
}

void RecordForm::setVisibleNumber(int number) {
    c_.numberEdit->setText(QString::number(number));
    // With the number field focused, the new number becomes its entry value, so leaving does not
    // report it as an edit.
    if (current_ == c_.numberEdit) {
        valueOnEntry_ = c_.numberEdit->text();
    }
}

void RecordForm::showCoverPrompt(const QString& prompt) {
    c_.cover->showPrompt(prompt);
}

// Shared by the disc info and the looked-up film. write runs with showingValues_ set, and then the
// focused field's entry value is taken anew, as in setValues.
template <typename Write>
void RecordForm::showProgramValues(Write write) {
    showingValues_ = true;
    write();
    if (current_ != nullptr) {
        valueOnEntry_ = valueOf(current_);
    }
    showingValues_ = false;
}

void RecordForm::showDiscInfo(const DVDInfo& info, bool zeroIsEmpty) {
    showProgramValues([&] {
        const auto entriesOf = [](const std::vector<DVDTrack>& tracks) {
            std::vector<TrackEntry> entries;
            for (const DVDTrack& track : tracks) {
                entries.push_back({track.language, track.detail});
            }
            return entries;
        };
        c_.audio->setEntries(entriesOf(info.audioTracks));
        c_.subtitles->setEntries(entriesOf(info.subtitleTracks));
        const QString runningTime = c_.laufzeit->text();
        // The running time is filled only when it is empty, or when it is "0" and zeroIsEmpty is
        // set. With zeroIsEmpty false, a "0" stays.
        if (runningTime.isEmpty() || (zeroIsEmpty && runningTime == u"0")) {
            c_.laufzeit->setText(QString::number(info.runningTime));
        }
        check(c_.bildtyp, info.pictureSystem);
        check(c_.bildformat, info.aspectRatio);
        // discType is an item index, not a text.
        selectItem(c_.dvdtyp, info.discType);
    });
}

void RecordForm::showLookedUpFilm(const LookedUpFilm& film) {
    showProgramValues([&] {
        c_.titel->setText(film.titel);
        c_.darsteller->setText(film.darsteller);
        c_.regie->setText(film.regie);
        c_.musik->setText(film.musik);
        c_.datum->setText(film.datum);
        showText(c_.fsk, film.fsk);
        showText(c_.genre, film.genre);
        c_.laufzeit->setText(film.laufzeit);
        c_.drehbuch->setText(film.drehbuch);
        c_.produzent->setText(film.produzent);
        c_.kostueme->setText(film.kostueme);
        c_.effekte->setText(film.effekte);
        c_.beschreibung->setPlainText(film.beschreibung);
        c_.ean->setText(film.ean);
        c_.preis->setText(film.preis);
        c_.medienanzahl->setValue(mediaCountOfText(film.medienanzahl));
        c_.originaltitel->setText(film.originaltitel);
        // Three cases: kNoRegion empties the field, a value selects that item, and no value leaves
        // the field as it was.
        if (film.region == LookedUpFilm::kNoRegion) {
            c_.region->setCurrentIndex(-1);
            c_.region->setEditText(QString());
        } else if (film.region) {
            selectItem(c_.region, *film.region);
        }
        c_.dvdextras->setPlainText(film.dvdextras.join(u'\n'));
    });
}

// Reads the controls directly, not through values(). The cast comes from shortCast, the region is
// the raw text, and the media count is the spin box's shown text.
UploadedFilm RecordForm::filmForUpload(const QString& shortCast) const {
    // Empty extras give an empty list, because splitting an empty string would give one empty
    // line.
    const QString extras = c_.dvdextras->toPlainText();
    return {.titel = c_.titel->text(),
            .darsteller = shortCast,
            .regie = c_.regie->text(),
            .musik = c_.musik->text(),
            .genre = c_.genre->currentText(),
            .datum = c_.datum->text(),
            .laufzeit = c_.laufzeit->text(),
            .bildtyp = std::max(0, c_.bildtyp->checkedId()),
            .bildformat = std::max(0, c_.bildformat->checkedId()),
            .beschreibung = c_.beschreibung->toPlainText(),
            .drehbuch = c_.drehbuch->text(),
            .produzent = c_.produzent->text(),
            .effekte = c_.effekte->text(),
            .kostueme = c_.kostueme->text(),
            .fsk = c_.fsk->currentText(),
            .originaltitel = c_.originaltitel->text(),
            .ean = c_.ean->text(),
            .region = c_.region->currentText(),
            .dvdextras = extras.isEmpty() ? QStringList() : extras.split(u'\n'),
            .medienanzahl = c_.medienanzahl->text()};
}

void RecordForm::showPage(Page page) {
    const bool dvd = page == Page::Dvd;
    // Index 0 is the DVD page, since createRecordControls adds it first.
    c_.pages->setCurrentIndex(dvd ? 0 : 1);
    c_.dvdTab->setColour(dvd ? PageTab::shownColour() : PageTab::hiddenColour());
    c_.secondPageTab->setColour(dvd ? PageTab::hiddenColour() : PageTab::shownColour());
}

RecordForm::Page RecordForm::currentPage() const {
    return c_.pages->currentIndex() == 0 ? Page::Dvd : Page::Second;
}

void RecordForm::focusTitle() {
    c_.titel->setFocus(Qt::OtherFocusReason);
}

void RecordForm::showDvdPage() {
    showPage(Page::Dvd);
}

void RecordForm::showSecondPage() {
    showPage(Page::Second);
}

void RecordForm::editComment() {
    const QString before = c_.kommentar->text();
    commentEditor_->setComment(before);
    const QPoint anchor = c_.kommentar->mapToGlobal(commentFieldAnchor(c_.kommentar->size()));
    const QPoint position =
        commentEditorPosition(window()->frameGeometry(), commentEditor_->size(), anchor);
    // A field near the top of the screen would put the editor partly above it.
    moveOnScreen(*commentEditor_, position);
    // The comment is written back however the modal editor closes; edited follows only when the
    // text differs.
    commentEditor_->exec();
    c_.kommentar->setText(commentEditor_->comment());
    if (c_.kommentar->text() != before) {
        Q_EMIT edited();
    }
}

// Runs the leaving rules on the focused field without the focus moving, and returns false when the
// field refuses its value. With no watched field focused, it returns true.
bool RecordForm::leaveFocusedField() {
    if (current_ == nullptr) {
        return true;
    }
    QWidget* control = current_;
    const bool accepted = leave(control, valueOnEntry_);
    // If the focus has not moved meanwhile, the current value becomes the entry value, so the next
    // real focus move does not report the same change again.
    if (current_ == control) {
        valueOnEntry_ = valueOf(control);
    }
    return accepted;
}

void RecordForm::focusMoved(QWidget* now) {
    // A message box or a drop-down list takes the focus only for a while; the field is left when
    // the focus goes to another control of this window.
    if (now == nullptr || now->window() != window()) {
        return;
    }
    // A focus on part of a control, such as a radio button in its group box, maps to the watched
    // control; unwatched widgets give null.
    QWidget* entered = watchedControlOf(now);
    if (entered == current_) {
        return;
    }
    // current_ and valueOnEntry_ are updated before leave runs, because a refusal sets the focus
    // back and re-enters here. Example: leaving ean for titel makes titel current. refuse then
    // focuses ean, which makes ean current again with its restored text as the entry value.
    QWidget* left = std::exchange(current_, entered);
    const QString onEntry =
        std::exchange(valueOnEntry_, entered != nullptr ? valueOf(entered) : QString());
    if (left != nullptr) {
        leave(left, onEntry);
    }
}

QWidget* RecordForm::watchedControlOf(QWidget* widget) const {
    for (QWidget* candidate = widget; candidate != nullptr && candidate != this;
         candidate = candidate->parentWidget()) {
        if (std::ranges::find(watched_, candidate) != watched_.end()) {
            return candidate;
        }
    }
    return nullptr;
}

QString RecordForm::valueOf(QWidget* control) const {
    if (const auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<QComboBox*>(control)) {
        return box->currentText();
    }
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        return memo->toPlainText();
    }
    if (const auto* counter = qobject_cast<QSpinBox*>(control)) {
        return counter->text();
    }
    if (const QButtonGroup* group = radioGroupOf(control)) {
        // The checked id as text, "-1" when no button is checked.
        return QString::number(group->checkedId());
    }
    return {};
}

bool RecordForm::leave(QWidget* control, const QString& valueOnEntry) {
    // An unchanged EAN passes unchecked here, and applyLeavingRule does not check it in the edit
    // dialog either.
    if (control == c_.ean && dialog_ == RecordDialog::Edit && c_.ean->text() != valueOnEntry) {
        // The edit dialog puts the loaded code back, and the rejected entry is no change.
        const FieldCheck checked = checkEan(c_.ean->text());
        if (checked.error) {
            c_.ean->setText(valueOnEntry);
            refuse(c_.ean, *checked.error);
            return false;
        }
    }
    // edited is decided before the leaving rule runs, so the rule's rewrite of a price or running
    // time is not compared again.
    if (valueOf(control) != valueOnEntry) {
        Q_EMIT edited();
    }
    return applyLeavingRule(control);
}

bool RecordForm::applyLeavingRule(QWidget* control) {
    // In the add dialog the EAN is checked on every leaving, changed or not.
    if (control == c_.ean && dialog_ == RecordDialog::Add) {
        const FieldCheck checked = checkEan(c_.ean->text());
        if (checked.error) {
            refuse(c_.ean, *checked.error);
            return false;
        }
    } else if (control == c_.preis && !c_.preis->text().isEmpty()) {
        const FieldCheck checked = checkPrice(c_.preis->text());
        // The checked text is written back even when an error is shown.
        c_.preis->setText(checked.text);
        if (checked.error) {
            prompts_.message(MessageKind::Error, *checked.error);
            return false;
        }
    } else if (control == c_.laufzeit) {
        c_.laufzeit->setText(checkRunningTime(c_.laufzeit->text()));
    } else if (control == c_.region) {
        // Region and rating snap to the item the leaving rule picks for the typed text.
        selectItem(c_.region, regionIndexAfterLeaving(c_.region->currentText()));
    } else if (control == c_.wertung) {
        selectItem(c_.wertung, ratingIndexAfterLeaving(c_.wertung->currentText()));
    }
    return true;
}

void RecordForm::refuse(QWidget* control, const QString& message) {
    prompts_.message(MessageKind::Error, message);
    // Setting the focus back runs focusMoved again, which makes this control current.
    control->setFocus(Qt::OtherFocusReason);
}
