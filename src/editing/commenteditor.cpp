/*
 * A modal dialog for editing a comment: a plain-text memo sits between a task box with save,
 * discard and close links and a column of tag buttons. It keeps the last saved text twice, as
 * given (`saved_`) and as the memo renders it (`savedAsShown_`). Comparing the memo with the
 * rendered copy tells whether the user changed anything, and `comment()` then hands back the text
 * exactly as given. Each non-spontaneous show starts a new edit from whatever the memo holds;
 * save, discard and close either take the memo's text as saved or put the saved text back.
 */
#include "commenteditor.h"

#include "commenttags.h"
#include "dialogtaskbox.h"
#include "fixedclientsize.h"
#include "hoverlink.h"
#include "prompts.h"
#include "taskbox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClientSize{560, 200};
constexpr QSize kMemoSize{257, 185};
constexpr int kTaskBoxWidth = 124;
constexpr int kTagColumnWidth = 150;

// A tag caption looks like what its tag does; it is a button for the keyboard and for
// accessibility tools, named by its caption.
QPushButton* createTagButton(const CommentTag& tag, int index, QWidget* parent) {
    auto* button = new QPushButton(tag.caption, parent);
    // Names follow the order of `commentTags()`, so the index picks the matching name; an index
    // past 5 makes `at()` throw `std::out_of_range`.
    static const std::array<QString, 6> names{u"boldTagButton"_s,    u"underlineTagButton"_s,
                                              u"italicTagButton"_s,  u"hyperlinkTagButton"_s,
                                              u"pictureTagButton"_s, u"lineBreakTagButton"_s};
    button->setObjectName(names.at(static_cast<std::size_t>(index)));
    button->setAccessibleName(tag.caption);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    QString style =
        u"QPushButton { border: 1px solid transparent; background: transparent;"
        u" text-align: left; padding: 1px 3px;"_s;
    // Cases 0 to 3 style the caption like the tag it inserts (bold, underline, italic, link); the
    // picture and line-break buttons keep the plain look.
    switch (index) {
        case 0:
            style += u" font-weight: bold;"_s;
            break;
        case 1:
            style += u" text-decoration: underline;"_s;
            break;
        case 2:
            style += u" font-style: italic;"_s;
            break;
        case 3:
            style += u" color: #0000ff; text-decoration: underline;"_s;
            break;
        default:
            break;
    }
    // The border is transparent at rest, so the dotted focus border takes up no extra room and the
    // caption does not shift when focus arrives.
    style += u" } QPushButton:focus { border: 1px dotted #215dc6; }"_s;
    button->setStyleSheet(style);
    return button;
}

}  // namespace

CommentEditor::CommentEditor(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), memo_(new QPlainTextEdit(this)) {
    setObjectName(u"commentEditor"_s);
    setWindowTitle(u"Kommentar hinzufügen"_s);
    setModal(true);
    memo_->setObjectName(u"kommentarmemo"_s);
    memo_->setAccessibleName(u"Kommentar"_s);
    memo_->setFixedSize(kMemoSize);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setTabChangesFocus(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(createTaskBox(), 0, Qt::AlignTop);
    layout->addWidget(memo_, 0, Qt::AlignTop);
    layout->addWidget(createTagColumn(), 1, Qt::AlignTop);
    fixClientSize(*this, kClientSize);
    // Tab order follows the layout: task links, memo, tags.
    setTabOrder(findChild<QWidget*>(u"closeLink"_s), memo_);
    setTabOrder(memo_, findChild<QWidget*>(u"boldTagButton"_s));
}

QWidget* CommentEditor::createTaskBox() {
    const DialogTaskBox tasks = createDialogTaskBox(
        {{u"Änderungen"_s, {{u"Speichern"_s, u"saveLink"_s}, {u"Verwerfen"_s, u"discardLink"_s}}}},
        kTaskBoxWidth, this);
    // The indices follow the order of the entries passed above: 0 is "Speichern" and 1 is
    // "Verwerfen". The close link comes separately.
    connect(tasks.links[0], &QAbstractButton::clicked, this, &CommentEditor::saveAndClose);
    connect(tasks.links[1], &QAbstractButton::clicked, this, &CommentEditor::discard);
    connect(tasks.close, &QAbstractButton::clicked, this, &CommentEditor::closeAskingFirst);
    return tasks.box;
}

QWidget* CommentEditor::createTagColumn() {
    auto* frame = new QFrame(this);
    frame->setObjectName(u"tagColumn"_s);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedWidth(kTagColumnWidth);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(0);
    auto* heading = new QLabel(u"HTML-Tags unterstützt"_s, frame);
    heading->setObjectName(u"tagHeading"_s);
    heading->setWordWrap(true);
    column->addWidget(heading);
    column->addSpacing(4);
    const std::array<CommentTag, 6>& tags = commentTags();
    for (int index = 0; index < static_cast<int>(tags.size()); ++index) {
        const CommentTag& tag = tags.at(static_cast<std::size_t>(index));
        QPushButton* button = createTagButton(tag, index, frame);
        column->addWidget(button);
        // The reference points into the static array that `commentTags()` returns, which lasts for
        // the whole run, so the lambda can hold it.
        connect(button, &QAbstractButton::clicked, this, [this, &tag] { insertTag(tag); });
    }
    column->addStretch();
    return frame;
}

void CommentEditor::setComment(const QString& comment) {
    memo_->setPlainText(comment);
    // The memo may render the given text differently, for example in its line breaks. Keeping both
    // copies lets a later comparison ignore that difference.
    saved_ = comment;
    savedAsShown_ = memo_->toPlainText();
}

QString CommentEditor::comment() const {
    // An untouched memo returns the text exactly as given rather than the memo's rendering of it.
    return memoShowsSavedText() ? saved_ : memo_->toPlainText();
}

void CommentEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window. Only a
    // show requested by the program resets the saved text and moves the caret.
    if (!event->spontaneous()) {
        startEditing();
    }
}

void CommentEditor::startEditing() {
    // Text put into the memo directly through `memo()` before showing becomes the saved text, so
    // "Verwerfen" returns to it.
    if (!memoShowsSavedText()) {
        saved_ = memo_->toPlainText();
        savedAsShown_ = saved_;
    }
    // Typing goes on where the comment ends.
    memo_->moveCursor(QTextCursor::End);
    memo_->setFocus(Qt::OtherFocusReason);
}

void CommentEditor::saveAndClose() {
    // The memo's text becomes the saved text only when it differs. This keeps `comment()`
    // returning the original text, with its line breaks, when nothing was changed.
    if (!memoShowsSavedText()) {
        saved_ = memo_->toPlainText();
        savedAsShown_ = saved_;
    }
    accept();
}

void CommentEditor::discard() {
    showSavedText();
}

void CommentEditor::closeAskingFirst() {
    if (!memoShowsSavedText()) {
        // On Abort the dialog stays open. On No the saved text is put back before closing. On Yes
        // the dialog closes with the edited memo, which `comment()` then returns.
        const Answer answer =
            prompts_.message(MessageKind::Confirmation, u"Möchten Sie die Änderungen speichern ?"_s,
                             Buttons::YesNoAbort);
        if (answer == Answer::Abort) {
            return;
        }
        if (answer == Answer::No) {
            showSavedText();
        }
    }
    accept();
}

void CommentEditor::insertTag(const CommentTag& tag) {
    // The caret's place counts a line break as one character, as the memo's text has it.
    QTextCursor cursor = memo_->textCursor();
    // A selection is not replaced: the position is collapsed to the selection's start, and the tag
    // goes in before the selected text. Example: caret at 10 with "Fett" inserts "<b>IHR
    // TEXT</b>", then selects positions 13 to 21, the placeholder "IHR TEXT".
    const int caret = cursor.selectionStart();
    cursor.setPosition(caret);
    cursor.insertText(tag.insertion);
    cursor.setPosition(caret + tag.selectionOffset);
    cursor.setPosition(caret + tag.selectionOffset + tag.selectionLength, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    memo_->setFocus(Qt::OtherFocusReason);
}

bool CommentEditor::memoShowsSavedText() const {
    // The memo is compared with the rendered copy, not the given text, so a difference that comes
    // only from the memo's rendering does not count as a change.
    return memo_->toPlainText() == savedAsShown_;
}

void CommentEditor::showSavedText() {
    // The rendered copy is read back after setting, so the memo counts as unchanged afterwards.
    memo_->setPlainText(saved_);
    savedAsShown_ = memo_->toPlainText();
}
