/*
 * Tests the dialog that edits stored media, over a TestCollection of ten media. The tests drive it
 * through its links, keys and fields, while ScriptedPrompts supplies queued answers to each
 * question and records every message shown. The fixture finds child widgets by object name and
 * waits for activation after each opening. Its `confirmingSaves` closes the save confirmation
 * popup as soon as it appears, so saving does not wait on its timer. The tests cover loading,
 * favourites, stepping through a selection, the change question raised by stepping, closing and
 * Escape, the title lookup, and how saving handles visible numbers, audio rows, cover columns, a
 * refused EAN and a medium deleted meanwhile.
 */
#include "editdialog.h"

#include "editedmedium.h"
#include "errorhandler.h"
#include "favouritesstrip.h"
#include "hoverlink.h"
#include "lookupdialog.h"
#include "namedchild.h"
#include "recordform.h"
#include "saveconfirmation.h"
#include "scriptedprompts.h"
#include "table.h"
#include "testcollection.h"
#include "testonlineservices.h"
#include "visiblenumbers.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The change question every test compares against, asked with Yes/No/Abort before stepping or
// closing.
const QString kSaveQuestion =
    u"Informationen zum aktuellen Film wurden verändert. Möchten Sie die Änderungen speichern ?"_s;
const QString kInvalidEan =
    u"Der eingegebene EAN-Code ist ungültig. Bitte geben Sie einen gültigen 13-stelligen Code "
    u"ein."_s;

class EditDialogTest : public ::testing::Test {
protected:
    EditDialogTest() {
        // Media 1 to 10, "Film 1" to "Film 10", with the visible number 10 + nummer.
        for (int nummer = 1; nummer <= 10; ++nummer) {
            collection.database.execSQL(
                u"INSERT INTO haupt (nummer, visiblenr, titel) VALUES (?, ?, ?)"_s,
                {nummer, 10 + nummer, u"Film %1"_s.arg(nummer)});
            // Each visible number 11 to 20 is marked as taken, so freeing one can be seen in
            // `getnextfreenumber`.
            numbers.addnumber(10 + nummer);
        }
        mainWindow.resize(400, 300);
    }

    QLineEdit& edit(const QString& objectName) { return child<QLineEdit>(dialog, objectName); }
    QAbstractButton& link(const QString& objectName) {
        return child<QAbstractButton>(dialog, objectName);
    }

    void open(const std::vector<int>& selected) {
        dialog.openForMedia(selected);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The field is focused before the text is set, so moving the focus away afterwards runs the
    // field's focus-out check, as the EAN tests rely on.
    void type(const QString& objectName, const QString& text) {
        QLineEdit& field = edit(objectName);
        field.setFocus();
        field.setText(text);
    }

    // Runs the action; the save confirmation closes as soon as it shows.
    void confirmingSaves(const std::function<void()>& action) {
        auto* popup = dialog.findChild<SaveConfirmation*>(u"saveConfirmation"_s);
        auto* timer = popup->findChild<QTimer*>(u"closeTimer"_s);
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
            if (popup->isVisible()) {
                QMetaObject::invokeMethod(timer, "timeout");
            }
        });
        watch.start();
        action();
        watch.stop();
    }

    void save() {
        confirmingSaves([this] { link(u"saveLink"_s).click(); });
    }

    // Stepping by keyboard happens on release, so the tests send only the release to step.
    void releaseCtrlAlt(Qt::Key key) {
        QTest::keyRelease(QApplication::focusWidget(), key, Qt::ControlModifier | Qt::AltModifier);
    }

    // The texts of all recorded messages, in the order they were shown.
    QStringList questions() const {
        QStringList texts;
        for (const auto& message : prompts.messages()) {
            texts.append(message.text);
        }
        return texts;
    }

    TestCollection collection;
    VisibleNumbers numbers;
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    QWidget mainWindow;
    TestOnlineServices online;
    // Declared last, so it is built after every member it is given.
    EditDialog dialog{
        collection.database, collection.tables, numbers, prompts, online.services(), errors,
        &mainWindow};
};

TEST_F(EditDialogTest, OpensModallyWithTheFirstSelectedMediumLoaded) {
    collection.database.execSQL(
        u"UPDATE haupt SET ean = '400638133393', beschreibung = 'Zeile' WHERE nummer = 5"_s);
    collection.database.execSQL(
        u"INSERT INTO sprachen (nummer, sprache, tonformat) VALUES (5, 'Deutsch', 'DTS')"_s);
    // Kept to show that opening and closing without changes leaves the main list's query as it
    // was.
    const QStringList listStatement = collection.tables.haupt.sql();

    open({5});

    EXPECT_EQ(dialog.windowTitle(), u"Infos zur DVD ändern"_s);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.recordKey(), 5);
    EXPECT_EQ(edit(u"titel"_s).text(), u"Film 5"_s);
    // 10 + 5, the visible number the constructor gave medium 5.
    EXPECT_EQ(edit(u"numberEdit"_s).text(), u"15"_s);
    EXPECT_EQ(edit(u"ean"_s).text(), u"400638133393"_s);
    EXPECT_EQ(child<QTreeWidget>(dialog, u"sprachen"_s).topLevelItemCount(), 1);
    EXPECT_EQ(child<QLabel>(dialog, u"cover"_s).text(), u"Cover hinzufügen - hier klicken"_s);
    EXPECT_EQ(child<QAbstractButton>(dialog, u"secondPageTab"_s).text(), u"Erweitert"_s);
    // With one medium selected, there is nowhere to step.
    EXPECT_FALSE(link(u"backLink"_s).isEnabled());
    EXPECT_FALSE(link(u"forwardLink"_s).isEnabled());
    EXPECT_TRUE(link(u"readDiscLink"_s).isEnabled());
    EXPECT_TRUE(link(u"lookupLink"_s).isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &edit(u"titel"_s));

    // Leaving the loaded 12-digit code unchanged raises nothing and changes nothing.
    edit(u"ean"_s).setFocus();
    edit(u"regie"_s).setFocus();
    // A step key released with one medium selected changes nothing and raises nothing.
    releaseCtrlAlt(Qt::Key_Down);
    EXPECT_EQ(dialog.recordKey(), 5);
    EXPECT_FALSE(dialog.isModified());
    dialog.close();
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(collection.tables.haupt.sql(), listStatement);
}

TEST_F(EditDialogTest, ShowsItsFavouritesAnewEachTimeAndOpensThemWithTheTitle) {
    // Favourites with form number "2" belong to this dialog; the one with "1" must not appear.
    // %TITEL% in the path is replaced by the current title.
    const auto addFavourite = [this](const char* window, int nummer, const QString& name) {
        collection.database.execSQL(
            u"INSERT INTO favoriten (formularnummer, nummer, name, pfad, symbol) VALUES "
            u"(?, ?, ?, 'http://search.example/find?q=%TITEL%', 'WEBLINK')"_s,
            {QString::fromLatin1(window), nummer, name});
    };
    addFavourite("2", 1, u"Suche"_s);
    addFavourite("1", 2, u"Nur beim Hinzufügen"_s);
    open({5});
    const FavouritesStrip& strip = dialog.favourites();
    ASSERT_EQ(strip.entries().size(), 1);
    EXPECT_EQ(strip.entries()[0]->text(), u"Suche"_s);
    edit(u"titel"_s).setText(u"Alien"_s);
    strip.entries()[0]->click();
    edit(u"titel"_s).clear();
    strip.entries()[0]->click();
    // The empty title gives an empty query rather than skipping the call.
    EXPECT_EQ(online.browser().opened, (QList<QUrl>{QUrl(u"http://search.example/find?q=Alien"_s),
                                                    QUrl(u"http://search.example/find?q="_s)}));

    // A downward wheel delta of -240 on an entry moves the strip to offset 4.
    QWheelEvent down(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, -240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(strip.entries()[0], &down);
    EXPECT_EQ(strip.scrollOffset(), 4);

    addFavourite("2", 3, u"Abspielen"_s);
    // Discarding first lets the close happen without a change question.
    link(u"discardLink"_s).click();
    dialog.close();
    open({5});
    // Reopening rebuilds the strip from the table, so the new favourite appears and the scroll
    // offset starts again at 0.
    ASSERT_EQ(strip.entries().size(), 2);
    EXPECT_EQ(strip.entries()[0]->text(), u"Abspielen"_s);
    EXPECT_EQ(strip.scrollOffset(), 0);
}

TEST_F(EditDialogTest, StepsCyclingForwardAndStopsAtTheFirstGoingBack) {
    open({2, 5, 9});
    QSignalSpy stepped(&dialog, &EditDialog::stepped);
    ASSERT_TRUE(link(u"forwardLink"_s).isEnabled());

    link(u"forwardLink"_s).click();
    EXPECT_EQ(edit(u"titel"_s).text(), u"Film 5"_s);
    // Ctrl+Alt+Down steps when the keys are released, wherever the focus is.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Down,
                    Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog.recordKey(), 5);
    releaseCtrlAlt(Qt::Key_Down);
    // Stepping forward walks the selection in order, 2, 5 and 9, and wraps back to 2 after 9.
    EXPECT_EQ(dialog.recordKey(), 9);
    link(u"forwardLink"_s).click();
    EXPECT_EQ(dialog.recordKey(), 2);
    link(u"backLink"_s).click();
    // Going back from the first selected medium stays on 2 but still emits `stepped`.
    EXPECT_EQ(dialog.recordKey(), 2);
    link(u"forwardLink"_s).click();
    releaseCtrlAlt(Qt::Key_Up);
    EXPECT_EQ(dialog.recordKey(), 2);
    // Only exactly Ctrl and Alt count.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Down,
                      Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog.recordKey(), 2);

    std::vector<int> shown;
    for (const QList<QVariant>& call : stepped) {
        shown.push_back(call.at(0).toInt());
    }
    // One entry per step in order: forward 2→5, key 5→9, forward 9→2, back 2→2, forward 2→5, key
    // up 5→2. The Shift release adds nothing.
    EXPECT_EQ(shown, (std::vector<int>{5, 9, 2, 2, 5, 2}));
    EXPECT_TRUE(prompts.messages().empty());
}

// One answer to the change question, with the expected record, field text and stored title after
// stepping.
struct StepAnswerCase {
    const char* name;
    Answer answer;
    int recordKeyAfter;
    QString titleInField;
    QString titleStored;
};

class EditDialogStepTest : public EditDialogTest,
                           public ::testing::WithParamInterface<StepAnswerCase> {};

TEST_P(EditDialogStepTest, AChangeIsAskedForBeforeStepping) {
    const StepAnswerCase& c = GetParam();
    open({2, 5, 9});
    type(u"titel"_s, u"Geändert"_s);
    prompts.answer(c.answer);

    // Wrapped in `confirmingSaves` because a Yes answer saves and shows the confirmation.
    confirmingSaves([this] { link(u"forwardLink"_s).click(); });

    EXPECT_EQ(questions(), QStringList{kSaveQuestion});
    EXPECT_EQ(prompts.messages().at(0).buttons, Buttons::YesNoAbort);
    EXPECT_EQ(dialog.recordKey(), c.recordKeyAfter);
    EXPECT_EQ(edit(u"titel"_s).text(), c.titleInField);
    // Medium 2 was the one being edited when the question came.
    EXPECT_EQ(collection.stored(2, u"titel"_s), c.titleStored);
}

// Yes saves the change and steps, No drops it and steps, Abort stays on medium 2 with the edit
// still in the field. Each case is named by its `name` field.
INSTANTIATE_TEST_SUITE_P(
    Answers, EditDialogStepTest,
    ::testing::Values(StepAnswerCase{"Yes", Answer::Yes, 5, u"Film 5"_s, u"Geändert"_s},
                      StepAnswerCase{"No", Answer::No, 5, u"Film 5"_s, u"Film 2"_s},
                      StepAnswerCase{"Abort", Answer::Abort, 2, u"Geändert"_s, u"Film 2"_s}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EditDialogTest, ClosingAsksForAChangeAndKeepsItsPlace) {
    open({3});
    type(u"titel"_s, u"Geändert"_s);
    dialog.move(70, 90);

    // Abort keeps the dialog open with the edit intact.
    prompts.answer(Answer::Abort);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit(u"titel"_s).text(), u"Geändert"_s);

    prompts.answer(Answer::Yes);
    confirmingSaves([this] { link(u"closeLink"_s).click(); });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(collection.stored(3, u"titel"_s), u"Geändert"_s);
    EXPECT_EQ(questions(), (QStringList{kSaveQuestion, kSaveQuestion}));
    const QPoint kept = dialog.pos();
    EXPECT_EQ(collection.column(u"select *from prg"_s, u"Form3X"_s).at(0).toInt(), kept.x());
    EXPECT_EQ(collection.column(u"select *from prg"_s, u"Form3Y"_s).at(0).toInt(), kept.y());

    // "Nein" closes without storing; an unchanged record closes without a question.
    open({3});
    EXPECT_EQ(dialog.pos(), kept);
    type(u"titel"_s, u"Verworfen"_s);
    prompts.answer(Answer::No);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(collection.stored(3, u"titel"_s), u"Geändert"_s);
    open({3});
    dialog.close();
    // The two earlier questions plus the one answered No; the unchanged close adds none.
    EXPECT_EQ(prompts.messages().size(), 3U);
}

TEST_F(EditDialogTest, EscapeClosesAsTheWindowDoesWithItsChangeQuestion) {
    open({3});
    type(u"titel"_s, u"Geändert"_s);
    // Escape from a single-line field, from the genre field and from the description all raise the
    // same question.
    for (const char* field : {"titel", "genre", "beschreibung"}) {
        QWidget& control = child<QWidget>(dialog, QString::fromLatin1(field));
        control.setFocus();
        prompts.answer(Answer::Abort);
        QTest::keyClick(&control, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << field;
    }
    EXPECT_EQ(questions(), (QStringList{kSaveQuestion, kSaveQuestion, kSaveQuestion}));
    // Only Escape alone closes.
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages().size(), 3U);
    EXPECT_EQ(edit(u"titel"_s).text(), u"Geändert"_s);

    prompts.answer(Answer::No);
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(collection.stored(3, u"titel"_s), u"Film 3"_s);

    // Nothing changed: it closes without a question.
    open({3});
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Only the No answer above adds to the three Abort questions.
    EXPECT_EQ(prompts.messages().size(), 4U);
}

// Enter in the title looks it up as "MovieDB" does, and touches no other field; a lookup closed
// without a film changes nothing.
TEST_F(EditDialogTest, EnterInTheTitleOpensTheLookupWithoutTouchingOtherFields) {
    // Costumes are set so the test can show that the lookup leaves fields other than the title
    // alone.
    collection.database.execSQL(u"UPDATE haupt SET kostueme = 'Edith Head' WHERE nummer = 3"_s);
    open({3});
    QString name;
    QString term;
    // The callback runs once the lookup is shown modally; it records the lookup's name and term,
    // then closes it without choosing a film.
    whenModalOpens<LookupDialog>([&](LookupDialog& shown) {
        name = shown.objectName();
        term = shown.searchTerm();
        shown.closeLink().click();
    });
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Return);
    EXPECT_EQ(name, u"lookupForEditDialog"_s);
    EXPECT_EQ(term, u"Film 3"_s);
    EXPECT_FALSE(dialog.isModified());

    // The surrounding spaces do not count: "Up" has two characters, below the three required, so
    // the lookup is not opened.
    type(u"titel"_s, u" Up "_s);
    prompts.answer(Answer::Ok);
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Enter);
    EXPECT_EQ(prompts.lastText(),
              u"Der Suchbegriff ist zu kurz. Geben Sie mindestens 3 Zeichen ein. Auch der "
              u"Originaltitel oder der EAN-Code werden als Eingabe akzeptiert."_s);
    EXPECT_FALSE(dialog.lookupDialog().isVisible());
    EXPECT_EQ(edit(u"kostueme"_s).text(), u"Edith Head"_s);
    EXPECT_EQ(edit(u"titel"_s).text(), u" Up "_s);
    // Discarding before closing keeps the close from asking.
    link(u"discardLink"_s).click();
    dialog.close();
}

TEST_F(EditDialogTest, DiscardLoadsTheStoredRecordAgainWithoutAsking) {
    open({3});
    type(u"titel"_s, u"Geändert"_s);
    link(u"discardLink"_s).click();
    EXPECT_EQ(edit(u"titel"_s).text(), u"Film 3"_s);
    EXPECT_FALSE(dialog.isModified());
    dialog.close();
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(EditDialogTest, ChangingTheVisibleNumberFreesTheOldOne) {
    // Medium 2 holds visible number 12, and only 11, 12 and 13 are registered as taken.
    collection.database.execSQL(u"UPDATE haupt SET visiblenr = 12 WHERE nummer = 2"_s);
    numbers.clear();
    numbers.addnumber(11);
    numbers.addnumber(12);
    numbers.addnumber(13);
    open({2});
    QSignalSpy saved(&dialog, &EditDialog::saved);
    type(u"numberEdit"_s, u"15"_s);

    save();

    EXPECT_EQ(collection.stored(2, u"visiblenr"_s), u"15"_s);
    // Saving 15 frees 12, which becomes the lowest free number again.
    EXPECT_EQ(numbers.getnextfreenumber(), 12);
    ASSERT_EQ(saved.count(), 1);
    // `saved` carries the internal key of the saved medium.
    EXPECT_EQ(saved.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(dialog.isModified());
}

TEST_F(EditDialogTest, AnEmptiedAudioListDeletesItsRows) {
    for (const char* language : {"Deutsch", "Englisch"}) {
        collection.database.execSQL(
            u"INSERT INTO sprachen (nummer, sprache, tonformat) VALUES (4, ?, 'DTS')"_s,
            {QString::fromLatin1(language)});
    }
    open({4});
    auto& list = child<QTreeWidget>(dialog, u"sprachen"_s);
    // Entries are removed one by one from the top until the list is empty.
    while (list.topLevelItemCount() > 0) {
        list.setCurrentItem(list.topLevelItem(0));
        link(u"removeAudioLink"_s).click();
    }
    EXPECT_TRUE(dialog.isModified());

    save();

    // Saving an empty list deletes the medium's rows rather than leaving the old ones.
    EXPECT_TRUE(
        collection.column(u"select *from sprachen where nummer = 4"_s, u"sprache"_s).empty());
}

TEST_F(EditDialogTest, RightClickOnTheCoverEmptiesTheCoverColumnsOnSaving) {
    const QString picture = collection.filePath(u"alien.jpg"_s);
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    collection.database.execSQL(u"UPDATE haupt SET cover = ?, cover_thumb = ? WHERE nummer = 6"_s,
                                {picture, QByteArray("\xff\xd8 thumb \xff\xd9", 11)});
    open({6});
    ASSERT_EQ(child<QLabel>(dialog, u"cover"_s).text(), picture);

    // A right click removes the cover from the form and counts as a change.
    QTest::mouseClick(&child<QWidget>(dialog, u"cover"_s), Qt::RightButton);
    EXPECT_EQ(child<QLabel>(dialog, u"cover"_s).text(), u"Cover hinzufügen - hier klicken"_s);
    EXPECT_TRUE(dialog.isModified());
    save();

    EXPECT_EQ(collection.stored(6, u"cover"_s).toString(), QString());
    EXPECT_TRUE(collection.stored(6, u"cover_thumb"_s).toByteArray().isEmpty());
}

TEST_F(EditDialogTest, SavingAnUntouchedCoverKeepsItsColumns) {
    const QByteArray thumbnail("\xff\xd8 thumb \xff\xd9", 11);
    // The cover path does not exist on disk, yet saving must leave both cover columns exactly as
    // stored.
    collection.database.execSQL(
        u"UPDATE haupt SET cover = '/weg/alien.jpg', cover_thumb = ? WHERE nummer = 6"_s,
        {thumbnail});
    open({6});
    type(u"titel"_s, u"Alien"_s);
    save();
    EXPECT_EQ(collection.stored(6, u"titel"_s), u"Alien"_s);
    EXPECT_EQ(collection.stored(6, u"cover"_s), u"/weg/alien.jpg"_s);
    EXPECT_EQ(collection.stored(6, u"cover_thumb"_s).toByteArray(), thumbnail);
}

TEST_F(EditDialogTest, ARefusedEanIsPutBackWhileTheTitleChangeStillCounts) {
    collection.database.execSQL(u"UPDATE haupt SET ean = '400638133393' WHERE nummer = 7"_s);
    open({7});
    type(u"titel"_s, u"Neuer Titel"_s);
    type(u"ean"_s, u"12345"_s);
    prompts.answer(Answer::Ok);
    edit(u"regie"_s).setFocus();

    // The refused code is replaced by the loaded one, and the focus goes back to the EAN field.
    EXPECT_EQ(edit(u"ean"_s).text(), u"400638133393"_s);
    EXPECT_EQ(QApplication::focusWidget(), &edit(u"ean"_s));
    prompts.answer(Answer::No);
    // The title change still counts, so closing asks after the EAN warning.
    dialog.close();

    EXPECT_EQ(questions(), (QStringList{kInvalidEan, kSaveQuestion}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(EditDialogTest, AnEanRefusedAloneIsNoChange) {
    open({7});
    type(u"ean"_s, u"12345"_s);
    prompts.answer(Answer::Ok);
    edit(u"regie"_s).setFocus();
    // The medium had no EAN, so the refused one is put back as empty, and nothing counts as
    // changed.
    EXPECT_TRUE(edit(u"ean"_s).text().isEmpty());
    EXPECT_FALSE(dialog.isModified());
    dialog.close();
    EXPECT_EQ(questions(), QStringList{kInvalidEan});
}

TEST_F(EditDialogTest, AMediumDeletedMeanwhileIsNotSavedAndTheChangeIsKept) {
    open({8});
    QSignalSpy saved(&dialog, &EditDialog::saved);
    type(u"titel"_s, u"Geändert"_s);
    // The row is deleted behind the open dialog, so the save finds no medium.
    collection.database.execSQL(u"DELETE FROM haupt WHERE nummer = 8"_s);
    prompts.answer(Answer::Ok);

    link(u"saveLink"_s).click();

    EXPECT_EQ(questions(), QStringList{mediumGoneText()});
    EXPECT_EQ(prompts.messages().at(0).kind, MessageKind::Error);
    // Nine rows: saving did not insert the medium again.
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 9);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(dialog.isModified());
    // Closing asks again; "Ja" fails the same way and the dialog stays open.
    prompts.answer(Answer::Yes);
    prompts.answer(Answer::Ok);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 9);
    prompts.answer(Answer::No);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(EditDialogTest, LooksLikeTheAddDialogWithItsOwnLinks) {
    collection.database.execSQL(
        u"UPDATE haupt SET titel = 'Das Boot', regie = 'Wolfgang Petersen', laufzeit = '149', "
        u"darsteller = 'Jürgen Prochnow, Herbert Grönemeyer', genre = 'Kriegsfilm', "
        u"datum = '1981', ean = '400638133393', dvdtyp = 'DVD-9', "
        u"beschreibung = 'Herbst 1941: U 96 läuft aus La Rochelle aus.', "
        u"cover = '/filme/boot.jpg' WHERE nummer = 1"_s);
    for (const char* language : {"Deutsch", "Englisch"}) {
        collection.database.execSQL(
            u"INSERT INTO sprachen (nummer, sprache, tonformat) VALUES (1, ?, 'DD 5.1')"_s,
            {QString::fromLatin1(language)});
    }
    open({1, 2});
    // A screenshot is written only when this environment variable names a folder.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        dialog.grab().save(QDir(screenshots).filePath(u"zelluvo-editdialog.png"_s));
    }
    EXPECT_EQ(link(u"backLink"_s).text(), u"Zurück"_s);
    EXPECT_EQ(link(u"forwardLink"_s).text(), u"Weiter"_s);
    // Two selected media enable forward stepping.
    EXPECT_TRUE(link(u"forwardLink"_s).isEnabled());
    EXPECT_TRUE(link(u"backLink"_s).isVisible());
    dialog.close();
}

}  // namespace
