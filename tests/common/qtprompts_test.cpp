#include "qtprompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs the action on the message box as soon as it is open.
void whenBoxOpens(std::function<void(QMessageBox&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(*box);
    });
    poll->start();
}

QStringList sortedButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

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

const QStringList kOk{QStringLiteral("OK")};
const QStringList kOkAbort{QStringLiteral("Abbrechen"), QStringLiteral("OK")};
const QStringList kYesNo{QStringLiteral("Ja"), QStringLiteral("Nein")};
const QStringList kYesNoAbort{QStringLiteral("Abbrechen"), QStringLiteral("Ja"),
                              QStringLiteral("Nein")};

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

TEST_P(QtPromptsEscapeTest, EscapeChoosesTheCancellingButton) {
    QtPrompts prompts;
    whenBoxOpens([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });

    EXPECT_EQ(
        prompts.message(MessageKind::Confirmation, QStringLiteral("Frage"), GetParam().buttons),
        GetParam().expected);
}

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

    prompts.message(MessageKind::Information, QStringLiteral("Gespeichert."));

    EXPECT_EQ(parent, &window);
}

}  // namespace
