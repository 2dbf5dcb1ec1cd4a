/*
 * Checks QtPrompts, which shows German message boxes, file dialogs and folder dialogs. Each
 * message kind must get its caption, icon and buttons, and the answer must match the button
 * pressed or the Escape key. Boxes must belong to the parent window or to the dialog in front, the
 * focus must return afterwards, and a save dialog must not ask on its own about replacing a file.
 * Each test registers a handler with whenModalOpens before calling the blocking prompt; the
 * handler inspects the dialog and closes it so the call returns. BoxWatch instead polls for any
 * message box, answers it and records its text.
 */
#include "qtprompts.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {

// Runs the action on the message box as soon as it is open.
void whenBoxOpens(std::function<void(QMessageBox&)> action) {
    // Limits the handler to dialogs that are QMessageBox.
    whenModalOpens<QMessageBox>(std::move(action));
}

// Sorted so the check does not depend on the order in which the box lays out its buttons.
QStringList sortedButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

// Clicks the first button with exactly this text; if there is none, it records a failure and
// rejects the box so the blocked message call still returns.
void press(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    box.reject();
}

// kind and buttons go into the call; icon, caption and buttonTexts are what the box must show;
// pressed is the button text to click and expected the answer it must give.
struct BoxCase {
    const char* name;
    MessageKind kind;
    Buttons buttons;
    QMessageBox::Icon icon;
    const char* caption;
    QStringList buttonTexts;  // sorted
    const char* pressed;
    Answer expected;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class QtPromptsMessageTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtPromptsMessageTest, ShowsGermanBoxAndReturnsThePressedButton) {
    const BoxCase& expected = GetParam();
    QtPrompts prompts;
    QString caption;
    QString text;
    QStringList buttonTexts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler copies what the box shows before pressing, since the box is closed when message
    // returns.
    whenBoxOpens([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        buttonTexts = sortedButtonTexts(box);
        icon = box.icon();
        press(box, QString::fromUtf8(expected.pressed));
    });

    const Answer answer =
        prompts.message(expected.kind, QStringLiteral("Wirklich löschen?"), expected.buttons);

    EXPECT_EQ(answer, expected.expected);
    EXPECT_EQ(caption, QString::fromUtf8(expected.caption));
    EXPECT_EQ(text, QStringLiteral("Wirklich löschen?"));
    EXPECT_EQ(buttonTexts, expected.buttonTexts);
    EXPECT_EQ(icon, expected.icon);
}

// Kept in sorted order to match sortedButtonTexts: "Abbrechen" comes before "OK", and "Ja" before
// "Nein".
const QStringList kOk{QStringLiteral("OK")};
const QStringList kOkAbort{QStringLiteral("Abbrechen"), QStringLiteral("OK")};
const QStringList kYesNo{QStringLiteral("Ja"), QStringLiteral("Nein")};
const QStringList kYesNoAbort{QStringLiteral("Abbrechen"), QStringLiteral("Ja"),
                              QStringLiteral("Nein")};

// Error boxes use the Critical icon and confirmations the Question icon; pressing "Abbrechen"
// gives Answer::Abort.
INSTANTIATE_TEST_SUITE_P(
    Boxes, QtPromptsMessageTest,
    ::testing::Values(
        BoxCase{"ErrorOk", MessageKind::Error, Buttons::Ok, QMessageBox::Critical, "Fehler", kOk,
                "OK", Answer::Ok},
        BoxCase{"InformationOkAbortPressOk", MessageKind::Information, Buttons::OkAbort,
                QMessageBox::Information, "Information", kOkAbort, "OK", Answer::Ok},
        BoxCase{"WarningOkAbortPressAbort", MessageKind::Warning, Buttons::OkAbort,
                QMessageBox::Warning, "Warnung", kOkAbort, "Abbrechen", Answer::Abort},
        BoxCase{"ConfirmationYesNoPressYes", MessageKind::Confirmation, Buttons::YesNo,
                QMessageBox::Question, "Bestätigung", kYesNo, "Ja", Answer::Yes},
        BoxCase{"ConfirmationYesNoPressNo", MessageKind::Confirmation, Buttons::YesNo,
                QMessageBox::Question, "Bestätigung", kYesNo, "Nein", Answer::No},
        BoxCase{"ConfirmationYesNoAbortPressNo", MessageKind::Confirmation, Buttons::YesNoAbort,
                QMessageBox::Question, "Bestätigung", kYesNoAbort, "Nein", Answer::No},
        BoxCase{"WarningYesNoAbortPressAbort", MessageKind::Warning, Buttons::YesNoAbort,
                QMessageBox::Warning, "Warnung", kYesNoAbort, "Abbrechen", Answer::Abort}));

struct EscapeCase {
    const char* name;
    Buttons buttons;
    Answer expected;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class QtPromptsEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// Escape picks the cancelling button, or OK when that is the only button.
TEST_P(QtPromptsEscapeTest, EscapeChoosesTheCancellingButton) {
    QtPrompts prompts;
    whenBoxOpens([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });

    EXPECT_EQ(
        prompts.message(MessageKind::Confirmation, QStringLiteral("Frage"), GetParam().buttons),
        GetParam().expected);
}

// Ok gives Ok, OkAbort gives Abort, YesNo gives No, and YesNoAbort gives Abort rather than No.
INSTANTIATE_TEST_SUITE_P(Buttons, QtPromptsEscapeTest,
                         ::testing::Values(EscapeCase{"Ok", Buttons::Ok, Answer::Ok},
                                           EscapeCase{"OkAbort", Buttons::OkAbort, Answer::Abort},
                                           EscapeCase{"YesNo", Buttons::YesNo, Answer::No},
                                           EscapeCase{"YesNoAbort", Buttons::YesNoAbort,
                                                      Answer::Abort}));

TEST(QtPromptsTest, BoxBelongsToTheParentWindow) {
    QWidget window;
    QtPrompts prompts;
    prompts.setParentWindow(&window);
    QWidget* parent = nullptr;
    whenBoxOpens([&parent](QMessageBox& box) {
        parent = box.parentWidget();
        press(box, QStringLiteral("OK"));
    });

    // Called without buttons; the handler presses "OK", so the default set must offer it.
    prompts.message(MessageKind::Information, QStringLiteral("Gespeichert."));

    EXPECT_EQ(parent, &window);
}

// Notes every message box that opens and answers it with its accepting button, so that a box
// nobody expected cannot block the test.
class BoxWatch {
public:
    BoxWatch() {
        // The timer is a member, so it stops when the watch goes and the lambda never runs after
        // this is gone.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box already answered may still be modal while it closes; answered_ keeps it from
            // being handled twice, and as a QPointer it turns null once that box is deleted.
            if (box == nullptr || box == answered_) {
                return;
            }
            answered_ = box;
            texts_ << box->text();
            for (QAbstractButton* button : box->buttons()) {
                // Clicks the first Yes or Accept button; a box with neither is rejected.
                if (box->buttonRole(button) == QMessageBox::YesRole ||
                    box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                    return;
                }
            }
            box->reject();
        });
        // Polls every 5 ms.
        poll_.start(5);
    }

    const QStringList& texts() const { return texts_; }

private:
    QTimer poll_;
    QPointer<QMessageBox> answered_;
    QStringList texts_;
};

TEST(QtPromptsSaveTest, ChoosingAnExistingFileAsksNothingOfItsOwn) {
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("andere.mdb"));
    // Creates an empty file so the chosen name already exists.
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QtPrompts prompts;
    // Set up before the dialog opens, so a replace question would be answered and recorded instead
    // of blocking the test.
    const BoxWatch boxes;
    whenModalOpens<QFileDialog>([](QFileDialog& dialog) {
        // fileNameEdit is the name field of Qt's own dialog; without it the dialog is rejected so
        // saveFile still returns.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            ADD_FAILURE() << "no file name field";
            dialog.reject();
            return;
        }
        // Clears any name already in the field, types the existing name and accepts with Return.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("andere.mdb"));
        QTest::keyClick(name, Qt::Key_Return);
    });

    const std::optional<QString> chosen =
        prompts.saveFile({QStringLiteral("Leere Datenbank erstellen"),
                          QStringLiteral("Datenbank|*.mdb"), folder.path(), QString()});

    // The path comes back with the platform's separators.
    EXPECT_EQ(chosen, QDir::toNativeSeparators(existing));
    // The caller asks about replacing the file, in German; the dialog asks nothing.
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

struct FrontCase {
    const char* name;
    // Calls one prompt on the given QtPrompts, for a test that only watches where it appears.
    std::function<void(QtPrompts&)> ask;
};

void PrintTo(const FrontCase& c, std::ostream* os) {
    *os << c.name;
}

class QtPromptsFrontWindowTest : public ::testing::TestWithParam<FrontCase> {
protected:
    // The main window spans 1200 by 900 from the origin, and the dialog sits off its centre: the
    // main window's centre is at (600, 450), the dialog's at (910, 650). A prompt centred on the
    // wrong window is therefore far off.
    QtPromptsFrontWindowTest() {
        mainWindow.setWindowTitle(QStringLiteral("Hauptfenster"));
        mainWindow.setGeometry(0, 0, 1200, 900);
        mainWindow.show();
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLineEdit(&dialog));
        layout->addWidget(field);
        dialog.setGeometry(700, 500, 420, 300);
        dialog.show();
        dialog.activateWindow();
        // The dialog must be active before the focus can be set in it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Focus goes to the second field, not the first, so that getting it back proves the exact
        // widget was restored.
        field->setFocus(Qt::OtherFocusReason);
    }

    QWidget mainWindow;
    // A second window in front of the first, like the add dialog over the main window.
    QDialog dialog;
    QLineEdit* field = new QLineEdit(&dialog);
};

TEST_P(QtPromptsFrontWindowTest, BelongsToTheWindowInFrontAndGivesTheFocusBack) {
    // Constructed with the main window as parent, yet the prompt must belong to the dialog in
    // front.
    QtPrompts prompts(&mainWindow);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QWidget* owner = nullptr;
    QPoint offCentre;
    // Catches message boxes and file dialogs alike, since both are QDialog.
    whenModalOpens<QDialog>([&](QDialog& shown) {
        owner = shown.parentWidget();
        offCentre = shown.frameGeometry().center() - dialog.frameGeometry().center();
        shown.reject();
    });

    GetParam().ask(prompts);

    EXPECT_EQ(owner, &dialog);
    // Two pixels of rounding are allowed between the two centres.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ',' << offCentre.y();
    // The window system activates the window on its next turn.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The second field has the focus again, as before the prompt.
    EXPECT_EQ(QApplication::focusWidget(), field);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, QtPromptsFrontWindowTest,
    ::testing::Values(FrontCase{"Message",
                                [](QtPrompts& prompts) {
                                    prompts.message(MessageKind::Error,
                                                    QStringLiteral("Ungültiger EAN-Code"));
                                }},
                      FrontCase{"OpenFile",
                                [](QtPrompts& prompts) {
                                    prompts.openFile({QStringLiteral("Cover laden"),
                                                      QStringLiteral("Bilder|*.jpg"),
                                                      QDir::tempPath(),
                                                      {}});
                                }},
                      FrontCase{"SaveFile",
                                [](QtPrompts& prompts) {
                                    prompts.saveFile({QStringLiteral("Speichern unter"),
                                                      QStringLiteral("Datenbank|*.mdb"),
                                                      QDir::tempPath(),
                                                      {}});
                                }},
                      FrontCase{"ChooseFolder",
                                [](QtPrompts& prompts) {
                                    prompts.chooseFolder(QStringLiteral("Ordner wählen"),
                                                         QDir::tempPath());
                                }}),
    [](const ::testing::TestParamInfo<FrontCase>& tested) {
        // The case name becomes the test name.
        return std::string(tested.param.name);
    });

}  // namespace
