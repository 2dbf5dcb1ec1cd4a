/*
 * Tests handleWindowKeys on a window holding a line edit, an editable combo box, a text edit, a
 * plain text edit and a spin box. The fixture wires Ctrl+E and Ctrl+A to a callback that records
 * the key. Each test checks one of two outcomes: either the callback ran and the focused control
 * was left untouched, or the control kept the key. Further cases cover controls added after the
 * wiring, keys sent through the window's platform handle, and separate top-level windows.
 */
#include "windowkeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Keys that text controls have a meaning of their own for: Ctrl+E moves to the end of the line,
// Ctrl+A selects everything.
std::optional<char> windowKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    // Only Ctrl on its own counts, so Ctrl+Shift+E gives no window key and reaches the control.
    if (modifiers != Qt::ControlModifier) {
        return std::nullopt;
    }
    switch (key) {
        case Qt::Key_E:
            return 'E';
        case Qt::Key_A:
            return 'A';
        default:
            return std::nullopt;
    }
}

// Where the caret of a text control stands and whether it selects anything.
std::pair<int, bool> caretOf(QWidget& control) {
    if (auto* text = qobject_cast<QTextEdit*>(&control)) {
        return {text->textCursor().position(), text->textCursor().hasSelection()};
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(&control)) {
        return {text->textCursor().position(), text->textCursor().hasSelection()};
    }
    // Combo and spin boxes keep their caret in an inner QLineEdit, so the search falls back to
    // that child.
    auto* line = qobject_cast<QLineEdit*>(&control);
    if (line == nullptr) {
        line = control.findChild<QLineEdit*>();  // inside a combo or spin box
    }
    return {line->cursorPosition(), line->hasSelectedText()};
}

class WindowKeysTest : public ::testing::Test {
protected:
    WindowKeysTest() {
        // The layout reparents every control to the window, which then owns and deletes them.
        auto* layout = new QVBoxLayout(&window);
        line->setText(u"Alien"_s);
        combo->setEditable(true);
        combo->setEditText(u"Drama"_s);
        textEdit->setPlainText(u"Die Familie"_s);
        plainText->setPlainText(u"Klassiker"_s);
        spin->setValue(12);
        for (QWidget* control : controls()) {
            layout->addWidget(control);
        }
        // Every mapped key pushes its char into run, so a test can read which actions ran and in
        // what order.
        handleWindowKeys(window, windowKeyFor, [this](char key) { run.push_back(key); });
    }

    std::vector<QWidget*> controls() const { return {line, combo, textEdit, plainText, spin}; }

    void showActive(QWidget& shown) {
        shown.show();
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    }

    // Puts the caret into the middle of the control, gives it the focus, and types the key
    // into the control that has the focus then.
    void typeInto(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        control.setFocus();
        if (auto* text = qobject_cast<QLineEdit*>(&control)) {
            text->setCursorPosition(2);
        }
        // The key goes to whatever holds the focus after setFocus, which for a combo or spin box
        // may be an inner child rather than the control itself.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QWidget window;
    QLineEdit* line = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QTextEdit* textEdit = new QTextEdit;
    QPlainTextEdit* plainText = new QPlainTextEdit;
    QSpinBox* spin = new QSpinBox;
    std::vector<char> run;
};

TEST_F(WindowKeysTest, TheWindowsKeysRunItsActionsFromEveryKindOfControl) {
    showActive(window);
    for (QWidget* control : controls()) {
        for (const auto& [key, expected] : {std::pair{Qt::Key_E, 'E'}, std::pair{Qt::Key_A, 'A'}}) {
            run.clear();
            control->setFocus();
            const std::pair<int, bool> caret = caretOf(*control);

            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);

            const std::string where = control->metaObject()->className();
            EXPECT_EQ(run, std::vector<char>{expected}) << where;
            // The control never saw the key: its caret neither moved nor selected anything.
            EXPECT_EQ(caretOf(*control), caret) << where << " " << expected;
        }
    }
}

TEST_F(WindowKeysTest, KeysAsTheUserTypesThemReachTheWindowBeforeTheFocusedControl) {
    showActive(window);
    line->setFocus();
    line->setCursorPosition(2);

    // Sending to the window handle takes the path of a real key press, through the application to
    // the focused line edit, rather than straight into one widget.
    QTest::keyClick(window.windowHandle(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_X);

    EXPECT_EQ(run, (std::vector<char>{'E', 'A'}));
    // With the caret at 2, 'x' lands between "Al" and "ien". Had Ctrl+E moved the caret to the
    // end, or Ctrl+A selected all, the text would differ.
    EXPECT_EQ(line->text(), u"Alxien"_s);
}

TEST_F(WindowKeysTest, OtherModifiersAndOtherKeysStayWithTheControl) {
    showActive(window);

    typeInto(*line, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    typeInto(*line, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    typeInto(*line, Qt::Key_E, Qt::NoModifier);
    // Ctrl+Shift+E and Ctrl+Shift+A insert nothing. Each typeInto puts the caret back at 2, so
    // only the plain 'e' shows, giving "Aleien".
    EXPECT_EQ(line->text(), u"Aleien"_s);
    typeInto(*line, Qt::Key_End, Qt::NoModifier);
    // End moved the caret to the end, 6 here, so keys without a window meaning work as usual.
    EXPECT_EQ(line->cursorPosition(), line->text().size());

    EXPECT_TRUE(run.empty());
}

TEST_F(WindowKeysTest, ControlsPutIntoTheWindowLaterAreWatchedToo) {
    // Both controls join the window after the fixture's constructor has already wired the keys.
    auto* added = new QLineEdit(&window);
    // A panel made elsewhere brings its own controls along into the window.
    auto* panel = new QFrame;
    auto* inner = new QLineEdit(new QFrame(panel));
    window.layout()->addWidget(added);
    window.layout()->addWidget(panel);
    showActive(window);

    typeInto(*added, Qt::Key_E, Qt::ControlModifier);
    typeInto(*inner, Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(run, (std::vector<char>{'E', 'A'}));
}

TEST_F(WindowKeysTest, AnotherWindowKeepsItsKeysEvenWhenItBelongsToThisOne) {
    // Qt::Dialog makes this child a top-level window of its own, so its keys are not the parent
    // window's.
    QWidget dialog(&window, Qt::Dialog);
    auto* field = new QLineEdit(u"Heat"_s, &dialog);
    // A control that moves on into the dialog is the dialog's.
    line->setParent(&dialog);
    QWidget other;
    auto* otherField = new QLineEdit(u"Matrix"_s, &other);
    window.show();
    showActive(dialog);

    typeInto(*field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(field->hasSelectedText());
    typeInto(*line, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(line->hasSelectedText());
    // other has no parent and was never wired, so Ctrl+A must select its text as well.
    showActive(other);
    typeInto(*otherField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(otherField->hasSelectedText());

    EXPECT_TRUE(run.empty());
}

}  // namespace
