/*
 * Checks QtProgress, which shows a run as an application-modal progress box named
 * "zelluvoProgress" under its owner, with a wait cursor. begin opens the box and sets the cursor,
 * advance moves the bar and lets waiting events run, end removes both, and cancelled reports
 * whether Abbrechen was clicked in the current run. ProgressRun starts a run through its
 * constructor and offers advance and cancelled of its own. The tests cover totals beyond int,
 * cancelling, an empty run, an end without a begin, and a box opened while a dialog is in front.
 */
#include "qtprogress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

QProgressDialog* progressBox(QWidget& owner) {
    // findChild searches all descendants of owner, not only its direct children.
    return owner.findChild<QProgressDialog*>(QStringLiteral("zelluvoProgress"));
}

TEST(QtProgress, ShowsTheRunOverItsOwnerWithTheWaitCursor) {
    QWidget owner;
    QtProgress progress(owner);
    // Three billion is more than an int holds.
    progress.begin(QStringLiteral("Die Datenbank wird gesichert ..."), 3'000'000'000LL,
                   Cancelling::NotOffered);

    QProgressDialog* box = progressBox(owner);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelText(), QStringLiteral("Die Datenbank wird gesichert ..."));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    // A run that cannot be cancelled shows no button at all.
    EXPECT_TRUE(box->findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(progress.cancelled());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Totals beyond the range of int still count in proportion.
    progress.advance(1'500'000'000LL);
    // Half of the total must give half of the bar's maximum, whatever scale the box uses.
    EXPECT_EQ(box->value() * 2, box->maximum());
    progress.advance(3'000'000'000LL);
    EXPECT_EQ(box->value(), box->maximum());

    progress.end();
    // end removes the box from under its owner.
    EXPECT_EQ(progressBox(owner), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtProgress, ACancellableRunStopsWithAbbrechen) {
    QWidget owner;
    QtProgress progress(owner);
    ProgressRun run(progress, QStringLiteral("Die Liste wird gedruckt ..."), 10,
                    Cancelling::Offered);
    QProgressDialog* box = progressBox(owner);
    ASSERT_NE(box, nullptr);
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Abbrechen"));
    run.advance(1);
    EXPECT_FALSE(run.cancelled());
    // click runs at once, so the flag is set on the next line.
    buttons[0]->click();
    EXPECT_TRUE(run.cancelled());
    // Once cancelled, the run stays cancelled through further steps.
    run.advance(2);
    EXPECT_TRUE(run.cancelled());

    // The next run starts anew, and a run that cannot stop has nothing to cancel with.
    progress.begin(QStringLiteral("Bereinigen"), 10, Cancelling::NotOffered);
    // begin clears the flag left from the cancelled run.
    EXPECT_FALSE(progress.cancelled());
    EXPECT_TRUE(progressBox(owner)->findChildren<QPushButton*>().isEmpty());
}

TEST(QtProgress, EachStepLetsWaitingEventsRun) {
    QWidget owner;
    QtProgress progress(owner);
    progress.begin(QStringLiteral("Bereinigen"), 10, Cancelling::NotOffered);
    bool ran = false;
    // A zero timer is a waiting event; it must run inside advance, before the check.
    QTimer::singleShot(0, &owner, [&ran] { ran = true; });
    progress.advance(1);
    EXPECT_TRUE(ran);
    progress.end();
}

TEST(QtProgress, ARunWithoutStepsAndAnEndWithoutBeginAreHarmless) {
    QWidget owner;
    QtProgress progress(owner);
    // An end without a begin leaves no cursor behind.
    progress.end();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A total of zero must not break advance; the bar stays at 0.
    progress.begin(QStringLiteral("Leer"), 0, Cancelling::Offered);
    progress.advance(5);
    ASSERT_NE(progressBox(owner), nullptr);
    EXPECT_EQ(progressBox(owner)->value(), 0);
    progress.end();
    // A second end changes nothing.
    progress.end();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtProgress, AbbrechenAsksTheRunToStop) {
    QWidget owner;
    QtProgress progress(owner);
    progress.begin(QStringLiteral("Die Filme werden gelöscht ..."), 300, Cancelling::Offered);
    QProgressDialog* box = progressBox(owner);
    ASSERT_NE(box, nullptr);
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Abbrechen"));
    progress.advance(100);
    EXPECT_FALSE(progress.cancelled());

    // The click comes while the run lets window events run.
    QTimer::singleShot(0, buttons[0], &QPushButton::click);
    // advance lets events run, so the queued click lands during this step.
    progress.advance(200);
    EXPECT_TRUE(progress.cancelled());
    progress.end();
    // end clears the flag as well.
    EXPECT_FALSE(progress.cancelled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The next run starts afresh.
    progress.begin(QStringLiteral("Die Filme werden verliehen ..."), 300, Cancelling::Offered);
    EXPECT_FALSE(progress.cancelled());
    progress.end();
}

TEST(QtProgress, TheBoxBelongsToTheDialogInFront) {
    QWidget owner;
    QtProgress progress(owner);
    QDialog front(&owner);
    bool ownedByFront = false;
    // The timer fires inside front.exec(), while front is the modal dialog in front.
    QTimer::singleShot(0, &front, [&] {
        progress.begin(QStringLiteral("Die Filme werden zurückgenommen ..."), 1,
                       Cancelling::Offered);
        // The box is found through owner even when its parent is front, since front is a child of
        // owner.
        const auto* box = owner.findChild<QProgressDialog*>(QStringLiteral("zelluvoProgress"));
        ownedByFront = box != nullptr && box->parentWidget() == &front;
        progress.end();
        // Ends front.exec() so the test goes on.
        front.reject();
    });
    front.exec();
    EXPECT_TRUE(ownedByFront);
}

}  // namespace
