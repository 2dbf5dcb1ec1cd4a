/*
 * Drives the comment editor through real widget events and checks the text it produces, its look
 * and how it closes. CommentEditorTest shows a bare editor wired to scripted prompts, so each test
 * sets its answers up front and reads back the questions asked; the parameterised subclasses reuse
 * that fixture for tag insertion and for close answers. CommentFieldTest instead puts a record
 * form in a window of its own and opens the editor from the comment button, doing the work inside
 * the modal editor through a callback registered before the click. Buttons are found by their
 * exact caption, so captions must match character for character.
 */
#include "commenteditor.h"

#include "commenteditorplacement.h"
#include "recordform.h"
#include "scriptedprompts.h"
#include "testprinting.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Names each case of a parameterised test after the `name` of its parameter.
struct CaseName {
    // gtest hands in its parameter info; the returned name must be a valid test name, which is why
    // the case names use only letters.
    template <typename TestInfo>
    std::string operator()(const TestInfo& testCase) const {
        return testCase.param.name;
    }
};

// The exact question the editor must ask when closing with changes, compared character for
// character, including the space before the question mark.
const QString kSaveQuestion = u"Möchten Sie die Änderungen speichern ?"_s;

// Returns the first button under window whose caption equals text exactly; throwing instead of
// returning null turns a renamed or missing caption into a test error rather than a crash.
QAbstractButton& buttonOf(QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return *button;
        }
    }
    throw std::runtime_error("no button " + text.toStdString());
}

// The editor on its own, shown as the record form shows it, with a comment in the memo.
class CommentEditorTest : public ::testing::Test {
protected:
    // prompts is declared before editor, so it is built first and the editor gets a live
    // reference.
    CommentEditorTest() : editor(prompts) {}
    // A test may end with the editor still shown; hiding it first leaves no modal window up while
    // the fixture is torn down.
    ~CommentEditorTest() override { editor.hide(); }

    // Waits until the window is active, because the tests then rely on key clicks and focus
    // reaching the memo.
    void showWith(const QString& comment) {
        editor.setComment(comment);
        editor.show();
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    }
    // setPosition with the default move mode drops any anchor, so this only moves the caret and
    // leaves nothing selected.
    void putCaret(int position) {
        QTextCursor cursor = editor.memo().textCursor();
        cursor.setPosition(position);
        editor.memo().setTextCursor(cursor);
    }
    QString selected() const { return editor.memo().textCursor().selectedText(); }
    int selectionStart() const { return editor.memo().textCursor().selectionStart(); }
    int caret() const { return editor.memo().textCursor().position(); }
    // Clicks the button as a user would, so the editor's own click handling runs.
    void click(const QString& text) { QTest::mouseClick(&buttonOf(editor, text), Qt::LeftButton); }

    ScriptedPrompts prompts;
    CommentEditor editor;
};

// One tag click: the memo's text and caret before, the caption of the button, and the expected
// text, selection start and selected placeholder after.
struct InsertionCase {
    const char* name;
    QString text;
    int caret;
    QString tag;
    QString result;
    int selectionStart;
    QString selection;
};

class CommentInsertionTest : public CommentEditorTest,
                             public ::testing::WithParamInterface<InsertionCase> {};

TEST_P(CommentInsertionTest, InsertsAtTheCaretAndSelectsThePlaceholder) {
    const InsertionCase& c = GetParam();
    showWith(c.text);
    putCaret(c.caret);

    // Worked example: "PictureInTheMiddle" puts the caret at 2 in "abc"; the picture tag goes in
    // there and its placeholder starts 10 characters into the tag, so the selection starts at 2 +
    // 10 = 12.
    click(c.tag);

    EXPECT_EQ(editor.memo().toPlainText(), c.result);
    EXPECT_EQ(selectionStart(), c.selectionStart);
    EXPECT_EQ(selected(), c.selection);
    // The caret must sit at the selection's end, so typing replaces the placeholder; for the line
    // break the selection is empty and the caret lands right after the tag.
    EXPECT_EQ(caret(), c.selectionStart + c.selection.size());
    // Focus must come back to the memo after the button click so the user can type at once.
    EXPECT_TRUE(editor.memo().hasFocus());
}

// Cursor positions count the line break in "ab\ncd" as one character, so caret 4 lies between "c"
// and "d" and the underline's placeholder starts at 4 + 3 = 7.
INSTANTIATE_TEST_SUITE_P(
    Tags, CommentInsertionTest,
    ::testing::Values(InsertionCase{"BoldInAnEmptyMemo", u""_s, 0, u"Fett"_s, u"<b>IHR TEXT</b>"_s,
                                    3, u"IHR TEXT"_s},
                      InsertionCase{"LineBreakAtTheStart", u"abc"_s, 0, u"Zeilenumbruch"_s,
                                    u"<br>abc"_s, 4, QString()},
                      InsertionCase{"PictureInTheMiddle", u"abc"_s, 2, u"Bild"_s,
                                    u"ab<img src=\"DATEI\">c"_s, 12, u"DATEI"_s},
                      InsertionCase{"LinkAtTheEnd", u"abc"_s, 3, u"Hyperlink"_s,
                                    u"abc<a href=\"IHR LINK\">IHR TEXT</a>"_s, 12, u"IHR LINK"_s},
                      InsertionCase{"UnderlineAfterALineBreak", u"ab\ncd"_s, 4, u"Unterstrichen"_s,
                                    u"ab\nc<u>IHR TEXT</u>d"_s, 7, u"IHR TEXT"_s},
                      InsertionCase{"ItalicOnTheSecondLineStart", u"ab\ncd"_s, 3, u"Kursiv"_s,
                                    u"ab\n<i>IHR TEXT</i>cd"_s, 6, u"IHR TEXT"_s}),
    CaseName());

// The anchor is at 4 and the caret at 2, but the tag goes in at the selection's start either way
// and "cd" stays after it; the placeholder then starts at 2 + 3 = 5.
TEST_F(CommentEditorTest, ATagGoesBeforeASelectionWithoutReplacingIt) {
    showWith(u"abcdef"_s);
    QTextCursor cursor = editor.memo().textCursor();
    cursor.setPosition(4);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    editor.memo().setTextCursor(cursor);

    click(u"Fett"_s);

    EXPECT_EQ(editor.memo().toPlainText(), u"ab<b>IHR TEXT</b>cdef"_s);
    EXPECT_EQ(selectionStart(), 5);
}

TEST_F(CommentEditorTest, TagButtonsAreNamedButtonsReachedByTab) {
    showWith(QString());
    for (const QString& caption : {u"Fett"_s, u"Unterstrichen"_s, u"Kursiv"_s, u"Hyperlink"_s,
                                   u"Bild"_s, u"Zeilenumbruch"_s}) {
        QAbstractButton& button = buttonOf(editor, caption);
        // The TabFocus bit must be set so each tag button joins the Tab chain.
        EXPECT_NE(button.focusPolicy() & Qt::TabFocus, 0) << caption.toStdString();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), caption);
    }
    // From the memo, Tab goes on to the first tag, and Space there inserts it.
    editor.memo().setFocus();
    // The memo must pass Tab on instead of typing a tab character, and "Fett" must be the next
    // stop.
    QTest::keyClick(&editor.memo(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &buttonOf(editor, u"Fett"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(editor.memo().toPlainText(), u"<b>IHR TEXT</b>"_s);
}

TEST_F(CommentEditorTest, LayoutMatchesTheDialog) {
    showWith(QString());
    EXPECT_EQ(editor.windowTitle(), u"Kommentar hinzufügen"_s);
    EXPECT_EQ(editor.size(), QSize(560, 200));
    EXPECT_EQ(editor.memo().objectName(), u"kommentarmemo"_s);
    EXPECT_EQ(editor.memo().size(), QSize(257, 185));
    EXPECT_TRUE(editor.isModal());
    for (const QString& link : {u"Speichern"_s, u"Verwerfen"_s, u"Schließen"_s}) {
        EXPECT_TRUE(buttonOf(editor, link).isVisible()) << link.toStdString();
    }
    // A screenshot with some marked-up text is written only when this environment variable names a
    // directory; otherwise the test just checks sizes, captions and modality.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        editor.memo().setPlainText(
            u"Ein <b>großartiger</b> Film.<br>\nSiehe <a href=\"x\">hier</a>"_s);
        ASSERT_TRUE(editor.grab().save(QDir(screenshots).filePath(u"zelluvo-commenteditor.png"_s)));
    }
}

// "Schließen" after typing, with each answer: whether the editor stays open and what the memo
// holds then.
struct CloseCase {
    const char* name;
    Answer answer;
    bool staysOpen;
    QString memo;
};

class CommentCloseTest : public CommentEditorTest,
                         public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CommentCloseTest, AsksWhetherToKeepTheTyping) {
    const CloseCase& c = GetParam();
    showWith(u"alt"_s);
    QTest::keyClicks(&editor.memo(), u" neu"_s);
    // The answer is scripted before the click, since the question is asked while the click is
    // handled.
    prompts.answer(c.answer);

    click(u"Schließen"_s);

    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Confirmation);
    EXPECT_EQ(prompts.messages().front().text, kSaveQuestion);
    EXPECT_EQ(prompts.messages().front().buttons, Buttons::YesNoAbort);
    // Yes keeps the typing and closes, No closes and goes back to the text shown at opening, Abort
    // leaves the editor open with the typing still in place.
    EXPECT_EQ(editor.isVisible(), c.staysOpen);
    EXPECT_EQ(editor.comment(), c.memo);
}

INSTANTIATE_TEST_SUITE_P(Answers, CommentCloseTest,
                         ::testing::Values(CloseCase{"Yes", Answer::Yes, false, u"alt neu"_s},
                                           CloseCase{"No", Answer::No, false, u"alt"_s},
                                           CloseCase{"Abort", Answer::Abort, true, u"alt neu"_s}),
                         CaseName());

// Typing "x" and deleting it leaves the memo equal to the shown text, and no question is expected
// then, so the check is on content, not on whether keys were pressed.
TEST_F(CommentEditorTest, ClosingWithoutChangesAsksNothing) {
    showWith(u"alt"_s);
    QTest::keyClicks(&editor.memo(), u"x"_s);
    QTest::keyClick(&editor.memo(), Qt::Key_Backspace);

    click(u"Schließen"_s);

    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(CommentEditorTest, DiscardingShowsTheSavedTextAndStaysOpen) {
    showWith(u"alt"_s);
    QTest::keyClicks(&editor.memo(), u" neu"_s);

    // Discarding must restore the memo without asking and without closing.
    click(u"Verwerfen"_s);

    EXPECT_EQ(editor.memo().toPlainText(), u"alt"_s);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(CommentEditorTest, SavingKeepsTheTextSoThatDiscardingLaterComesBackToIt) {
    showWith(u"alt"_s);
    QTest::keyClicks(&editor.memo(), u" neu"_s);
    // Saving closes the editor and makes the typed text its comment.
    click(u"Speichern"_s);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.comment(), u"alt neu"_s);

    // Shown again without a new comment, the memo keeps its text as the saved one.
    editor.show();
    QTest::keyClicks(&editor.memo(), u" mehr"_s);
    click(u"Verwerfen"_s);
    EXPECT_EQ(editor.memo().toPlainText(), u"alt neu"_s);
}

TEST_F(CommentEditorTest, TheCloseButtonTakesTheTypingOverWithoutAsking) {
    showWith(u"alt"_s);
    QTest::keyClicks(&editor.memo(), u" neu"_s);

    // close() stands for the window's own close button, which unlike "Schließen" asks nothing and
    // keeps the typing.
    editor.close();

    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(editor.comment(), u"alt neu"_s);
}

TEST_F(CommentEditorTest, AnUntouchedCommentComesBackWithItsOwnLineBreaks) {
    showWith(u"Zeile 1\r\nZeile 2"_s);
    click(u"Schließen"_s);
    // With no edit, comment() must return the string exactly as set, "\r\n" included.
    EXPECT_EQ(editor.comment(), u"Zeile 1\r\nZeile 2"_s);
}

// The record form of the add dialog, in a window of its own, opening the editor from the button
// of "Kommentar:".
class CommentFieldTest : public ::testing::Test {
protected:
    // The form is parented to window, so the window deletes it; prompts is declared first, so it
    // outlives both.
    CommentFieldTest() : form(new RecordForm(prompts, RecordDialog::Add, &window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(form);
        window.move(150, 120);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        form->showPage(RecordForm::Page::Second);
        // Every test starts from the field text "vorher".
        comment().setText(u"vorher"_s);
    }

    QLineEdit& comment() const { return *form->controls().kommentar; }
    // Clicks the comment button; `inEditor` runs while the editor is open.
    void openEditor(std::function<void(CommentEditor&)> inEditor) {
        // The callback is registered before the click so it can act while the editor is open; each
        // test's callback ends by closing the editor, either with close() or with a button that
        // closes it.
        whenModalOpens<CommentEditor>(std::move(inEditor));
        QAbstractButton* button = form->controls().editCommentButton;
        EXPECT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    ScriptedPrompts prompts;
    QWidget window;
    RecordForm* form;
};

TEST_F(CommentFieldTest, OpensOnTheFieldsTextAboveTheFieldAndCentredOnTheDialog) {
    QString shown;
    QPoint position;
    openEditor([&](CommentEditor& editor) {
        shown = editor.memo().toPlainText();
        position = editor.pos();
        editor.close();
    });

    EXPECT_EQ(shown, u"vorher"_s);
    const QPoint anchor = comment().mapToGlobal(commentFieldAnchor(comment().size()));
    const QRect frame = window.frameGeometry();
    // The 560 by 200 editor is centred horizontally on the window's frame, and its bottom ends 40
    // pixels above the field's anchor point.
    EXPECT_EQ(position.x(), frame.left() + frame.width() / 2 - 560 / 2);
    EXPECT_EQ(position.y(), anchor.y() - 200 - 40);
}

TEST_F(CommentFieldTest, TakesTheEditorsTextOverWhenItCloses) {
    // edited must fire exactly once for a saved change, and not at all when the answer is No.
    QSignalSpy edited(form, &RecordForm::edited);
    openEditor([](CommentEditor& editor) {
        QTest::keyClicks(&editor.memo(), u" nachher"_s);
        QTest::mouseClick(&buttonOf(editor, u"Speichern"_s), Qt::LeftButton);
    });

    EXPECT_EQ(comment().text(), u"vorher nachher"_s);
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(CommentFieldTest, AnsweringNoLeavesTheFieldAsItWas) {
    QSignalSpy edited(form, &RecordForm::edited);
    prompts.answer(Answer::No);
    openEditor([](CommentEditor& editor) {
        QTest::keyClicks(&editor.memo(), u" nachher"_s);
        QTest::mouseClick(&buttonOf(editor, u"Schließen"_s), Qt::LeftButton);
    });

    EXPECT_EQ(comment().text(), u"vorher"_s);
    EXPECT_EQ(edited.count(), 0);
}

// The first opening keeps " eins" through close(); setting the field afterwards must win, so the
// second opening shows the new field text and nothing remembered by the editor.
TEST_F(CommentFieldTest, EveryOpeningStartsFromTheField) {
    openEditor([](CommentEditor& editor) {
        QTest::keyClicks(&editor.memo(), u" eins"_s);
        editor.close();
    });
    comment().setText(u"neu gesetzt"_s);
    QString shown;
    openEditor([&](CommentEditor& editor) {
        shown = editor.memo().toPlainText();
        QTest::keyClicks(&editor.memo(), u"!"_s);
        QTest::mouseClick(&buttonOf(editor, u"Verwerfen"_s), Qt::LeftButton);
        // "Verwerfen" leaves the editor open, so it is closed here; with the typing discarded,
        // close() hands the unchanged text back.
        editor.close();
    });

    EXPECT_EQ(shown, u"neu gesetzt"_s);
    EXPECT_EQ(comment().text(), u"neu gesetzt"_s);
}

}  // namespace
