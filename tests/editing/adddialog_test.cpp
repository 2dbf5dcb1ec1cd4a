/*
 * Drives AddDialog, the window that adds media to the collection, through real widget events. The
 * fixture builds it over a test collection database, scripted prompts that record every message
 * and return preset answers, a clock fixed on a leap day and a parent main window. Helpers find
 * controls by object name, type into them, pick list entries and radio buttons, and click links.
 * Tests then check the rows in haupt, sprachen and untertitel, the internal key and visible number
 * proposed next, and the prompts shown. A save is seen through the SaveConfirmation popup, whose
 * close timer the helper fires as soon as the popup shows. Parameterised suites cover duplicate
 * titles, bad cover files, Ctrl+S in each kind of field and the title checks made before the
 * lookup opens.
 */
#include "adddialog.h"

#include "errorhandler.h"
#include "fixedclock.h"
#include "hoverlink.h"
#include "lookupdialog.h"
#include "namedchild.h"
#include "recordform.h"
#include "saveconfirmation.h"
#include "scriptedprompts.h"
#include "table.h"
#include "testcollection.h"
#include "testonlineservices.h"
#include "testprinting.h"
#include "visiblenumbers.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Compared word for word with the text the scripted prompts record when an unsaved form is closed.
const QString kCloseWarning =
    u"Sie haben Ihre Eingaben noch nicht gespeichert. Mit dem Schließen des Fensters gehen "
    u"diese Informationen unwiderbringlich verloren."_s;
const QString kDuplicateQuestion =
    u"Ein Film mit dem gleichen Titel ist bereits vorhanden. Trotzdem speichern?"_s;

// What the confirmation popup showed while a save ran.
struct Confirmation {
    bool shown = false;
    // Captured on the first turn of the event loop in which the popup is visible, before its timer
    // is fired by hand.
    QRect geometry;
    int interval = 0;
    bool timerRunning = false;
};

// Names each case of a parameterised test after the `name` of its parameter.
struct CaseName {
    // Google Test accepts only letters, digits and underscores in case names, so every name given
    // in the suites below has to keep to those.
    template <typename TestInfo>
    std::string operator()(const TestInfo& testCase) const {
        return testCase.param.name;
    }
};

// A failed decode leaves a null image, whose size matches none of the thumbnail sizes expected.
QSize jpegSize(const QByteArray& bytes) {
    QImage image;
    image.loadFromData(bytes, "JPEG");
    return image.size();
}

class AddDialogTest : public ::testing::Test {
protected:
    AddDialogTest() { mainWindow.resize(400, 300); }

    QLineEdit& edit(const QString& objectName) { return child<QLineEdit>(dialog, objectName); }
    QComboBox& pickList(const QString& objectName) { return child<QComboBox>(dialog, objectName); }
    void click(const QString& objectName) {
        QTest::mouseClick(&child<QWidget>(dialog, objectName), Qt::LeftButton);
    }

    // The assertion makes sure the window is active, so that the keys sent by later steps reach
    // its focused widget.
    void open() {
        dialog.openForNewMedia();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Writes straight into haupt, not through the dialog, and marks visiblenr as taken so that the
    // dialog's next free number skips it.
    void addMedium(int nummer, int visiblenr, const QString& titel) {
        collection.database.execSQL(
            u"INSERT INTO haupt (nummer, visiblenr, titel) VALUES (?, ?, ?)"_s,
            {nummer, visiblenr, titel});
        numbers.addnumber(visiblenr);
    }

    // Replaces what the field holds by typing the text into it.
    void type(const QString& objectName, const QString& text) {
        // Each kind of field is emptied its own way; any other widget, such as a spin box, gets
        // the keys on top of what it holds.
        QWidget& field = child<QWidget>(dialog, objectName);
        field.setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(&field)) {
            edit->clear();
        } else if (auto* box = qobject_cast<QComboBox*>(&field)) {
            box->clearEditText();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&field)) {
            memo->clear();
        }
        QTest::keyClicks(&field, text);
    }

    void choose(const QString& radioGroup, int position) {
        const QList<QRadioButton*> buttons =
            child<QGroupBox>(dialog, radioGroup).findChildren<QRadioButton*>();
        // On its circle: a click beside its text is no click on the button.
        QRadioButton* button = buttons.at(position);
        // At x = 8 the click lands on the indicator at mid-height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // The pickers' texts are set without typing; the link click then adds the track they describe.
    void addTrack(const QString& languagePicker, const QString& language,
                  const QString& detailPicker, const QString& detail, const QString& addLink) {
        pickList(languagePicker).setEditText(language);
        pickList(detailPicker).setEditText(detail);
        click(addLink);
    }

    // Saves a uniform grey image in the collection's folder, in the format its suffix names, and
    // returns its path.
    QString picture(const QString& fileName, QSize size) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(120);
        const QString path = collection.filePath(fileName);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The scripted answer is the path that the file chooser opened by the click on the cover label
    // will return.
    void chooseCover(const QString& path) {
        prompts.chooseFile(path);
        click(u"cover"_s);
    }

    // Clicks "Speichern"; the popup's timer runs out as soon as the popup shows.
    Confirmation save() {
        return saveBy([this] { click(u"saveLink"_s); });
    }

    // Saves the way `how` does; the popup's timer runs out as soon as the popup shows.
    Confirmation saveBy(const std::function<void()>& how) {
        // Cleared first, so a save that never shows the popup reports shown as false.
        confirmation = {};
        auto* popup = dialog.findChild<SaveConfirmation*>(u"saveConfirmation"_s);
        auto* timer = popup->findChild<QTimer*>(u"closeTimer"_s);
        // Keys reach the dialog after the events already waiting, so the popup is looked for
        // at every turn of the event loop until it shows.
        QTimer watch;
        // A zero interval makes the watch run on every pass of the event loop, including the
        // nested loops that run while the save is going on.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
            if (popup->isVisible()) {
                watch.stop();
                confirmation = {true, popup->frameGeometry(), timer->interval(), timer->isActive()};
                // Emits the close timer's timeout at once, so the popup closes without the test
                // waiting for its interval to run out.
                QMetaObject::invokeMethod(timer, "timeout");
            }
        });
        watch.start();
        how();
        watch.stop();
        // Lets events left over from the save run, then waits until the dialog is the active
        // window again, so that later key clicks reach it.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; }));
        return confirmation;
    }

    void expectStored(int nummer, const std::map<QString, QVariant>& columns) {
        // The failure message names the row and the column, since one call checks many columns.
        for (const auto& [column, value] : columns) {
            EXPECT_EQ(collection.stored(nummer, column), value)
                << "nummer " << nummer << ", " << column.toStdString();
        }
    }

    TestCollection collection;
    VisibleNumbers numbers;
    ScriptedPrompts prompts;
    // Errors go through the same scripted prompts, so they appear among prompts.messages() as
    // well.
    ErrorHandler errors{prompts};
    // A leap day, so that a date taken from anywhere but the clock shows.
    FixedClock clock{QDate(2024, 2, 29)};
    QWidget mainWindow;
    Confirmation confirmation;
    TestOnlineServices online;
    // Members are built in declaration order and destroyed in reverse, so the dialog, declared
    // last, comes after everything it is handed and goes before any of it.
    AddDialog dialog{
        collection.database, collection.tables, numbers, prompts, online.services(), errors, clock,
        &mainWindow};
};

TEST_F(AddDialogTest, OpensBesideTheMainWindowWithTheNextKeyAndTheNextFreeNumber) {
    addMedium(1, 1, u"Alien"_s);
    addMedium(2, 2, u"Heat"_s);
    addMedium(7, 5, u"Matrix"_s);
    const QStringList listStatement = collection.tables.haupt.sql();
    mainWindow.show();

    open();

    EXPECT_EQ(dialog.windowTitle(), u"DVD der Sammlung hinzufügen"_s);
    EXPECT_EQ(dialog.objectName(), u"addDialog"_s);
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(dialog.parentWidget(), &mainWindow);
    // The key is one past the highest nummer (7 gives 8), while the visible number is the lowest
    // one not taken among 1, 2 and 5, which is 3.
    EXPECT_EQ(dialog.internalKey(), 8);
    EXPECT_EQ(edit(u"numberEdit"_s).text(), u"3"_s);
    EXPECT_EQ(child<QLabel>(dialog, u"cover"_s).text(), u"Cover hinzufügen - hier klicken"_s);
    EXPECT_EQ(pickList(u"mastering"_s).currentText(), u"Original-DVD"_s);
    EXPECT_EQ(dialog.form().currentPage(), RecordForm::Page::Dvd);
    EXPECT_EQ(QApplication::focusWidget(), &edit(u"titel"_s));
    QComboBox& genre = pickList(u"genre"_s);
    // The genre list is expected to hold 39 entries, from Abenteuer to Zeichentrick, with none
    // chosen.
    ASSERT_EQ(genre.count(), 39);
    EXPECT_EQ(genre.itemText(0), u"Abenteuer"_s);
    EXPECT_EQ(genre.itemText(38), u"Zeichentrick"_s);
    EXPECT_TRUE(genre.currentText().isEmpty());
    // Opening the dialog must leave the statement of the haupt table unchanged.
    EXPECT_EQ(collection.tables.haupt.sql(), listStatement);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(AddDialogTest, AnEmptyCollectionStartsWithKeyAndNumberOne) {
    open();

    EXPECT_EQ(dialog.internalKey(), 1);
    EXPECT_EQ(edit(u"numberEdit"_s).text(), u"1"_s);
}

TEST_F(AddDialogTest, OpeningItAgainWhileItIsOpenKeepsTheEntries) {
    open();
    type(u"titel"_s, u"Alien"_s);

    dialog.openForNewMedia();

    EXPECT_EQ(edit(u"titel"_s).text(), u"Alien"_s);
}

TEST_F(AddDialogTest, TakesItsPlaceFromPrgOrCentresItself) {
    collection.database.execSQL(u"UPDATE prg SET Form2X = 30, Form2Y = 40"_s);
    open();
    EXPECT_EQ(dialog.pos(), QPoint(30, 40));
    dialog.hide();

    // With -1 for both coordinates the dialog is expected in the middle of the primary screen.
    collection.database.execSQL(u"UPDATE prg SET Form2X = -1, Form2Y = -1"_s);
    dialog.show();

    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(dialog.pos(), QPoint(desktop.width() / 2 - dialog.width() / 2,
                                   desktop.height() / 2 - dialog.height() / 2));
}

TEST_F(AddDialogTest, AKeptPlacePartlyOffTheScreenIsMovedOntoIt) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    collection.database.execSQL(
        u"UPDATE prg SET Form2X = %1, Form2Y = %2"_s.arg(available.right() - 100)
            .arg(available.bottom() - 50));
    open();
    // The stored place would push the dialog past the bottom-right corner, so it is expected flush
    // with the right and bottom edges of the available area; right() + 1 is the first column
    // outside it.
    EXPECT_EQ(dialog.pos(), QPoint(available.right() + 1 - dialog.width(),
                                   available.bottom() + 1 - dialog.height()));
}

TEST_F(AddDialogTest, SavesTwoMediaInARowWithEveryFieldTheirTracksAndCover) {
    addMedium(4, 1, u"Alien"_s);
    addMedium(5, 3, u"Heat"_s);
    open();
    QSignalSpy counts(&dialog, &AddDialog::collectionCountChanged);
    const QString cover = picture(u"pate.jpg"_s, {600, 800});
    const QString longOriginal = QString(90, u'O');

    // The first medium: every control of both pages, tracks and cover.
    EXPECT_EQ(edit(u"numberEdit"_s).text(), u"2"_s);
    type(u"titel"_s, u"Der \"Pate\""_s);
    type(u"genre"_s, u"Drama"_s);
    type(u"darsteller"_s, u"Marlon Brando, Al Pacino"_s);
    type(u"regie"_s, u"Francis Ford Coppola"_s);
    type(u"laufzeit"_s, u"170"_s);
    edit(u"originaltitel"_s).setFocus();
    // Set directly rather than typed; only the first 80 of its 90 characters are expected in the
    // database.
    edit(u"originaltitel"_s).setText(longOriginal);
    // Thirteen digits are typed, and only the first twelve are expected to be stored.
    type(u"ean"_s, u"4006381333931"_s);
    // The date is expected to be stored without its dots, as 14031972.
    type(u"datum"_s, u"14.03.1972"_s);
    type(u"beschreibung"_s, u"Die Familie Corleone."_s);
    pickList(u"dvdtyp"_s).setCurrentIndex(2);
    pickList(u"mastering"_s).setCurrentIndex(3);
    type(u"region"_s, u"1"_s);
    choose(u"bildtyp"_s, 1);
    choose(u"bildformat"_s, 0);
    type(u"dvdextras"_s, u"Making-of"_s);
    // Two steps up from the default of 1 give the 3 expected in medienanzahl.
    child<QSpinBox>(dialog, u"medienanzahl"_s).stepUp();
    child<QSpinBox>(dialog, u"medienanzahl"_s).stepUp();
    click(u"secondPageTab"_s);
    type(u"produzent"_s, u"Albert S. Ruddy"_s);
    type(u"drehbuch"_s, u"Mario Puzo"_s);
    type(u"musik"_s, u"Nino Rota"_s);
    type(u"effekte"_s, u"A. D. Flowers"_s);
    type(u"kostueme"_s, u"Anna Hill Johnstone"_s);
    type(u"fsk"_s, u"16"_s);
    // The decimal comma is expected back as a point, 12.99.
    type(u"preis"_s, u"12,99"_s);
    type(u"kommentar"_s, u"<b>Klassiker</b>"_s);
    pickList(u"wertung"_s).setCurrentIndex(10);
    addTrack(u"audioLanguagePicker"_s, u"Deutsch"_s, u"audioFormatPicker"_s, u"Dolby AC-3"_s,
             u"addAudioLink"_s);
    addTrack(u"audioLanguagePicker"_s, u"Englisch"_s, u"audioFormatPicker"_s, u"DTS"_s,
             u"addAudioLink"_s);
    addTrack(u"subtitleLanguagePicker"_s, u"Deutsch"_s, u"subtitleAttributePicker"_s,
             u"director comments/normal size char"_s, u"addSubtitleLink"_s);
    chooseCover(cover);
    edit(u"titel"_s).setFocus();
    // Screenshots are written only when this environment variable names a folder.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    const auto screenshot = [&](const QString& fileName) {
        if (!screenshots.isEmpty()) {
            dialog.grab().save(QDir(screenshots).filePath(fileName));
        }
    };
    screenshot(u"zelluvo-adddialog-movie.png"_s);
    click(u"dvdTab"_s);
    screenshot(u"zelluvo-adddialog.png"_s);

    const Confirmation first = save();

    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.interval, 800);
    EXPECT_TRUE(first.timerRunning);
    const QRect frame = dialog.frameGeometry();
    EXPECT_EQ(first.geometry,
              QRect(frame.right() + 1 - 115 - 10, frame.bottom() + 1 - 72 - 10, 115, 72));
    EXPECT_FALSE(dialog.findChild<SaveConfirmation*>(u"saveConfirmation"_s)->isVisible());
    // The form is empty for the next medium, with the next key and the next free number.
    EXPECT_EQ(dialog.internalKey(), 7);
    EXPECT_EQ(edit(u"numberEdit"_s).text(), u"4"_s);
    EXPECT_EQ(dialog.form().values(), [] {
        RecordValues empty = emptyRecord();
        empty.visibleNumber = u"4"_s;
        return empty;
    }());
    EXPECT_EQ(child<QLabel>(dialog, u"cover"_s).text(), u"Cover durch Klicken hinzufügen"_s);
    EXPECT_EQ(QApplication::focusWidget(), &edit(u"titel"_s));

    // The second medium: what the first left at its defaults, a repeated track removed, and a
    // region and a rating typed that leaving their fields replaces.
    type(u"titel"_s, u"Heat 2"_s);
    // Region 9 is expected to be replaced by 0 once the field loses focus.
    type(u"region"_s, u"9"_s);
    click(u"secondPageTab"_s);
    // A rating that is no number is expected to be stored as 0.
    type(u"wertung"_s, u"super"_s);
    // Only the first 10 characters, "FSK ab 18 ", are expected in the database.
    type(u"fsk"_s, u"FSK ab 18 Jahren"_s);
    // Moving the focus away makes the fields on the second page accept what was typed into them.
    edit(u"titel"_s).setFocus();
    addTrack(u"audioLanguagePicker"_s, u"Deutsch"_s, u"audioFormatPicker"_s, u"DTS"_s,
             u"addAudioLink"_s);
    // Clicking the link again adds the same track a second time; removing repeats leaves one, so
    // nummer 7 has a single row in sprachen.
    click(u"addAudioLink"_s);
    click(u"removeAudioRepeatsButton"_s);
    addTrack(u"subtitleLanguagePicker"_s, u"Englisch"_s, u"subtitleAttributePicker"_s,
             u"forced caption"_s, u"addSubtitleLink"_s);

    EXPECT_TRUE(save().shown);

    EXPECT_EQ(dialog.internalKey(), 8);
    EXPECT_EQ(edit(u"numberEdit"_s).text(), u"5"_s);
    EXPECT_TRUE(prompts.messages().empty()) << prompts.lastText().toStdString();
    ASSERT_EQ(counts.size(), 2);
    // The signal carries the count after each save: the 2 media added up front plus one, then plus
    // two.
    EXPECT_EQ(counts.at(0).at(0).toInt(), 3);
    EXPECT_EQ(counts.at(1).at(0).toInt(), 4);
    EXPECT_TRUE(numbers.contains(2));
    EXPECT_TRUE(numbers.contains(4));

    expectStored(6, {{u"titel"_s, u"Der \"Pate\""_s},
                     {u"visiblenr"_s, u"2"_s},
                     {u"genre"_s, u"Drama"_s},
                     {u"darsteller"_s, u"Marlon Brando, Al Pacino"_s},
                     {u"regie"_s, u"Francis Ford Coppola"_s},
                     {u"laufzeit"_s, u"170"_s},
                     {u"originaltitel"_s, longOriginal.left(80)},
                     {u"ean"_s, u"400638133393"_s},
                     {u"datum"_s, u"14031972"_s},
                     {u"beschreibung"_s, u"Die Familie Corleone."_s},
                     {u"dvdtyp"_s, u"DVD-10"_s},
                     {u"mastering"_s, u"Eigene Aufnahme"_s},
                     {u"region"_s, u"1"_s},
                     {u"bildtyp"_s, u"1"_s},
                     {u"bildformat"_s, u"0"_s},
                     {u"dvdextras"_s, u"Making-of"_s},
                     {u"medienanzahl"_s, u"3"_s},
                     {u"produzent"_s, u"Albert S. Ruddy"_s},
                     {u"buch"_s, u"Mario Puzo"_s},
                     {u"musik"_s, u"Nino Rota"_s},
                     {u"visuelle_effekte"_s, u"A. D. Flowers"_s},
                     {u"kostueme"_s, u"Anna Hill Johnstone"_s},
                     {u"fsk"_s, u"16"_s},
                     {u"preis"_s, u"12.99"_s},
                     {u"kommentar"_s, u"<b>Klassiker</b>"_s},
                     {u"wertung"_s, u"10"_s},
                     {u"cover"_s, cover},
                     {u"verliehen"_s, QVariant()},
                     {u"uploaddone"_s, QVariant()}});
    // The 600 by 800 cover becomes a thumbnail 169 high; its width keeps the ratio, 169 * 600 /
    // 800 = 126.75, rounded to 127.
    EXPECT_EQ(jpegSize(collection.stored(6, u"cover_thumb"_s).toByteArray()), QSize(127, 169));
    expectStored(7, {{u"titel"_s, u"Heat 2"_s},
                     {u"visiblenr"_s, u"4"_s},
                     {u"beschreibung"_s, QVariant()},
                     {u"dvdtyp"_s, u"DVD-9"_s},
                     {u"mastering"_s, u"Original-DVD"_s},
                     {u"region"_s, u"0"_s},
                     {u"bildtyp"_s, u"0"_s},
                     {u"bildformat"_s, u"1"_s},
                     {u"medienanzahl"_s, u"1"_s},
                     {u"fsk"_s, u"FSK ab 18 "_s},
                     {u"preis"_s, u"0"_s},
                     {u"wertung"_s, u"0"_s},
                     {u"cover"_s, QVariant()},
                     {u"cover_thumb"_s, QVariant()}});
    for (const int nummer : {6, 7}) {
        Table row(collection.database, {u"select *from haupt where nummer = %1"_s.arg(nummer)});
        row.open();
        // Both entry dates come from the fixed clock, not from the system date.
        EXPECT_EQ(row.field(u"eingabedatum"_s).asDate(), QDate(2024, 2, 29).startOfDay());
    }
    // Joins the nummer column, then sprache, then the given column, each ordered by nummer, so the
    // expected vectors list all numbers first, then all languages, then all details.
    const auto rows = [this](const QString& table, const QString& column) {
        std::vector<QVariant> values;
        for (const QString& part : {u"nummer"_s, u"sprache"_s, column}) {
            const std::vector<QVariant> read =
                collection.column(u"select *from %1 order by nummer"_s.arg(table), part);
            values.insert(values.end(), read.begin(), read.end());
        }
        return values;
    };
    EXPECT_EQ(rows(u"sprachen"_s, u"tonformat"_s),
              (std::vector<QVariant>{u"6"_s, u"6"_s, u"7"_s, u"Deutsch"_s, u"Englisch"_s,
                                     u"Deutsch"_s, u"Dolby AC-3"_s, u"DTS"_s, u"DTS"_s}));
    // The subtitle attribute is expected cut to its first 25 characters.
    EXPECT_EQ(rows(u"untertitel"_s, u"attribute"_s),
              (std::vector<QVariant>{u"6"_s, u"7"_s, u"Deutsch"_s, u"Englisch"_s,
                                     u"director comments/normal "_s, u"forced caption"_s}));
}

TEST_F(AddDialogTest, AnEmptyTitleSavesNothingAndSaysNothing) {
    open();
    type(u"regie"_s, u"Scott"_s);

    // With no title the popup never shows, no message appears and the form is kept.
    EXPECT_FALSE(save().shown);

    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(edit(u"regie"_s).text(), u"Scott"_s);
}

TEST_F(AddDialogTest, AnEmptyNumberIsRefusedBeforeAnythingIsWritten) {
    addMedium(1, 1, u"Alien"_s);
    open();
    type(u"titel"_s, u"Alien"_s);
    addTrack(u"audioLanguagePicker"_s, u"Deutsch"_s, u"audioFormatPicker"_s, u"DTS"_s,
             u"addAudioLink"_s);
    edit(u"numberEdit"_s).clear();
    // The Ok answer closes the error message that the empty number brings up.
    prompts.answer(Answer::Ok);

    EXPECT_FALSE(save().shown);

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), u"Bitte geben Sie eine Nummer ein."_s);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 1);
    EXPECT_EQ(collection.rowCount(u"sprachen"_s), 0);
    EXPECT_EQ(edit(u"titel"_s).text(), u"Alien"_s);
    // The key stays at 2 because nothing was written, not even the audio track.
    EXPECT_EQ(dialog.internalKey(), 2);
}

struct DuplicateCase {
    // The name becomes the test's name; titel is typed into the form, and answer is given to the
    // duplicate question.
    const char* name;
    const char16_t* titel;
    Answer answer;
};

// Makes Google Test print the case by its name instead of the struct's raw bytes.
void PrintTo(const DuplicateCase& c, std::ostream* out) {
    *out << c.name;
}

class DuplicateTitleTest : public AddDialogTest,
                           public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateTitleTest, AsksAndStoresOnlyOnYes) {
    const QString titel = QString::fromUtf16(GetParam().titel);
    // The existing title is stored in upper case, so the duplicate question must come up whatever
    // the case.
    addMedium(1, 1, titel.toUpper());
    open();
    type(u"titel"_s, titel);
    prompts.answer(GetParam().answer);

    const Confirmation seen = save();

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().text, kDuplicateQuestion);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Confirmation);
    EXPECT_EQ(prompts.messages().front().buttons, Buttons::YesNo);
    const bool stored = GetParam().answer == Answer::Yes;
    EXPECT_EQ(seen.shown, stored);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), stored ? 2 : 1);
    EXPECT_EQ(edit(u"titel"_s).text(), stored ? QString() : titel);
    // Only a Yes answer stores the record, empties the form and moves the key on to 3.
    EXPECT_EQ(dialog.internalKey(), stored ? 3 : 2);
}

// The titles with a double and a single quote must still be recognised as duplicates.
INSTANTIATE_TEST_SUITE_P(
    Titles, DuplicateTitleTest,
    ::testing::Values(DuplicateCase{"NoKeepsTheForm", u"Alien", Answer::No},
                      DuplicateCase{"YesStoresASecond", u"Alien", Answer::Yes},
                      DuplicateCase{"DoubleQuotes", u"Der \"Pate\"", Answer::Yes},
                      DuplicateCase{"SingleQuote", u"Ocean's Eleven", Answer::No}),
    CaseName());

struct BadCoverCase {
    const char* name;
    // A function rather than bytes, so the file content is made when the test runs, not when the
    // suite is set up.
    QByteArray (*bytes)();
    bool stored;
};

void PrintTo(const BadCoverCase& c, std::ostream* out) {
    *out << c.name;
}

QByteArray notAPicture() {
    return "Das ist kein Bild, nur Text.\n";
}

QByteArray truncatedJpeg() {
    QImage image(400, 560, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // Keeps the first half of the encoded bytes, so the file starts as a JPEG but cannot be read
    // to the end.
    return buffer.data().left(buffer.data().size() / 2);
}

QByteArray hugeJpeg() {
    // A 10000 by 10000 image is large but readable, and its case is expected to be stored.
    QImage image(10000, 10000, QImage::Format_Grayscale8);
    image.fill(90);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}

class BadCoverTest : public AddDialogTest, public ::testing::WithParamInterface<BadCoverCase> {};

TEST_P(BadCoverTest, StoresAWholeRecordOrNothing) {
    const QString path = collection.filePath(u"cover.jpg"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes());
    file.close();
    open();
    type(u"titel"_s, u"Alien"_s);
    addTrack(u"audioLanguagePicker"_s, u"Deutsch"_s, u"audioFormatPicker"_s, u"DTS"_s,
             u"addAudioLink"_s);
    chooseCover(path);
    if (!GetParam().stored) {
        // The Ok answer closes the error that an unreadable cover brings up.
        prompts.answer(Answer::Ok);
    }

    const Confirmation seen = save();

    EXPECT_EQ(seen.shown, GetParam().stored);
    if (GetParam().stored) {
        EXPECT_TRUE(prompts.messages().empty());
        // A square cover gives a square thumbnail, 169 by 169.
        EXPECT_EQ(jpegSize(collection.stored(1, u"cover_thumb"_s).toByteArray()), QSize(169, 169));
        EXPECT_EQ(collection.rowCount(u"sprachen"_s), 1);
        return;
    }
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Error);
    EXPECT_TRUE(prompts.lastText().contains(u"cover.jpg"_s)) << prompts.lastText().toStdString();
    // No row is written in either table, and the visible number stays free, so a failed cover
    // leaves the collection unchanged.
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);
    EXPECT_EQ(collection.rowCount(u"sprachen"_s), 0);
    EXPECT_FALSE(numbers.contains(1));
    EXPECT_EQ(edit(u"titel"_s).text(), u"Alien"_s);
    // The form keeps the chosen cover path after the failure.
    EXPECT_EQ(dialog.form().values().coverPath, path);
    EXPECT_EQ(dialog.internalKey(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, BadCoverTest,
                         ::testing::Values(BadCoverCase{"NotAPicture", notAPicture, false},
                                           BadCoverCase{"TruncatedJpeg", truncatedJpeg, false},
                                           BadCoverCase{"HugeJpeg", hugeJpeg, true}),
                         CaseName());

TEST_F(AddDialogTest, ACoverFileGoneBySaveTimeIsNotStored) {
    const QString cover = picture(u"alien.jpg"_s, {300, 400});
    open();
    type(u"titel"_s, u"Alien"_s);
    chooseCover(cover);
    // The file is gone between choosing and saving: the save still goes ahead, and both cover
    // columns stay empty.
    QFile::remove(cover);

    EXPECT_TRUE(save().shown);

    EXPECT_FALSE(collection.stored(1, u"cover"_s).isValid());
    EXPECT_FALSE(collection.stored(1, u"cover_thumb"_s).isValid());
}

TEST_F(AddDialogTest, DiscardEmptiesTheFormAndProposesTheNextFreeNumber) {
    addMedium(1, 1, u"Alien"_s);
    open();
    type(u"titel"_s, u"Heat"_s);
    // Even after a number is typed by hand, discarding proposes the next free number, 2, again.
    edit(u"numberEdit"_s).setText(u"17"_s);
    chooseCover(picture(u"heat.jpg"_s, {300, 400}));
    addTrack(u"audioLanguagePicker"_s, u"Deutsch"_s, u"audioFormatPicker"_s, u"DTS"_s,
             u"addAudioLink"_s);
    type(u"ean"_s, u"4006381333931"_s);

    click(u"discardLink"_s);

    RecordValues expected = emptyRecord();
    expected.visibleNumber = u"2"_s;
    EXPECT_EQ(dialog.form().values(), expected);
    EXPECT_EQ(child<QLabel>(dialog, u"cover"_s).text(), u"Cover durch Klicken hinzufügen"_s);
    EXPECT_TRUE(pickList(u"audioLanguagePicker"_s).currentText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &edit(u"titel"_s));
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 1);
}

TEST_F(AddDialogTest, ClosingWithATitleWarnsAndAbortKeepsItOpen) {
    open();
    QSignalSpy closed(&dialog, &AddDialog::closed);
    type(u"titel"_s, u"Alien"_s);
    // Abort keeps the dialog open with what was typed, and the closed signal is not emitted.
    prompts.answer(Answer::Abort);

    click(u"closeLink"_s);

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().text, kCloseWarning);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Warning);
    EXPECT_EQ(prompts.messages().front().buttons, Buttons::OkAbort);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_EQ(edit(u"titel"_s).text(), u"Alien"_s);

    prompts.answer(Answer::Ok);
    // With Ok the window closes, emits closed once and stores nothing.
    dialog.close();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);
}

TEST_F(AddDialogTest, EscapeInAnyFieldClosesAsTheWindowDoesWithItsWarning) {
    open();
    QSignalSpy closed(&dialog, &AddDialog::closed);
    type(u"titel"_s, u"Alien"_s);
    for (const char* field : {"titel", "genre", "beschreibung"}) {
        QWidget& control = child<QWidget>(dialog, QString::fromLatin1(field));
        control.setFocus();
        // Each Escape brings up the warning once, and Abort keeps the dialog open each time.
        prompts.answer(Answer::Abort);
        QTest::keyClick(&control, Qt::Key_Escape);
        EXPECT_EQ(prompts.lastText(), kCloseWarning) << field;
        EXPECT_TRUE(dialog.isVisible()) << field;
    }
    // Only Escape alone closes.
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Escape, Qt::ShiftModifier);
    // Shift+Escape adds no message, so the three come only from the loop.
    EXPECT_EQ(prompts.messages().size(), 3U);
    EXPECT_EQ(edit(u"titel"_s).text(), u"Alien"_s);
    EXPECT_TRUE(closed.isEmpty());

    prompts.answer(Answer::Ok);
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);

    // An empty form closes without a word.
    open();
    QTest::keyClick(&edit(u"titel"_s), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // The fourth message is the one answered with Ok; Escape on the empty form adds none.
    EXPECT_EQ(prompts.messages().size(), 4U);
}

TEST_F(AddDialogTest, ClosingRightAfterASaveAsksNothingAndKeepsThePosition) {
    open();
    QSignalSpy closed(&dialog, &AddDialog::closed);
    type(u"titel"_s, u"Alien"_s);
    save();
    // The dialog is moved after the save; the new place is expected in prg, stored as text.
    dialog.move(70, 90);

    click(u"closeLink"_s);

    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(collection.column(u"select *from prg"_s, u"Form2X"_s),
              std::vector<QVariant>{u"70"_s});
    EXPECT_EQ(collection.column(u"select *from prg"_s, u"Form2Y"_s),
              std::vector<QVariant>{u"90"_s});
}

TEST_F(AddDialogTest, KeysCountOnlyWithExactlyTheirModifiers) {
    open();
    QLineEdit& titel = edit(u"titel"_s);
    type(u"titel"_s, u"Alien"_s);

    // Ctrl+S with Shift or Alt added must save nothing.
    QTest::keyClick(&titel, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&titel, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);

    // Ctrl+E ("Einlesen") asks for the disc's folder; cancelling leaves the caret where it is.
    titel.setCursorPosition(1);
    // No folder is chosen, as when the folder prompt is cancelled.
    prompts.chooseFolderAnswer(std::nullopt);
    QTest::keyClick(&titel, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(prompts.folderTitles(), QStringList{u"DVD-Quelle suchen"_s});
    EXPECT_EQ(titel.cursorPosition(), 1);
    // Ctrl+Shift+E must not ask for a folder a second time.
    QTest::keyClick(&titel, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prompts.folderTitles().size(), 1);

    bool popupShown = false;
    // The single shot can run only if the save turns the event loop while the popup shows, and it
    // closes the popup by firing its timer.
    QTimer::singleShot(0, &dialog, [this, &popupShown] {
        auto* popup = dialog.findChild<SaveConfirmation*>(u"saveConfirmation"_s);
        popupShown = popup->isVisible();
        QMetaObject::invokeMethod(popup->findChild<QTimer*>(u"closeTimer"_s), "timeout");
    });
    QTest::keyClick(&titel, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 1);
}

struct FieldCase {
    const char* name;
    const char16_t* objectName;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveKeyTest : public AddDialogTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SaveKeyTest, CtrlSSavesWhileTheFieldHasTheFocus) {
    open();
    type(u"titel"_s, u"Alien"_s);
    // The field taken from the case's object name must hold the focus when Ctrl+S is pressed.
    QWidget& field = child<QWidget>(dialog, QString::fromUtf16(GetParam().objectName));
    field.setFocus();
    ASSERT_TRUE(field.hasFocus());

    // As the user types it: the key arrives at the dialog's window first.
    const Confirmation seen =
        saveBy([this] { QTest::keyClick(dialog.windowHandle(), Qt::Key_S, Qt::ControlModifier); });

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 1);
    EXPECT_EQ(collection.stored(1, u"titel"_s), u"Alien"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SaveKeyTest,
    ::testing::Values(FieldCase{"TextField", u"titel"}, FieldCase{"EditablePickList", u"genre"},
                      FieldCase{"PickList", u"dvdtyp"}, FieldCase{"TextArea", u"beschreibung"},
                      FieldCase{"Counter", u"medienanzahl"}, FieldCase{"Link", u"discardLink"}),
    CaseName());

struct LookupCase {
    const char* name;
    // Put into the title field as it is, with any blanks around it.
    QString titel;
    // The message that refuses the title; none when the lookup opens.
    QString refusal;
};

const QString kNoTitle = u"Bitte füllen Sie das Feld TITEL aus."_s;
const QString kTooShort =
    u"Der Suchbegriff ist zu kurz. Geben Sie mindestens 3 Zeichen ein. Auch der Originaltitel "
    u"oder der EAN-Code werden als Eingabe akzeptiert."_s;

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

class LookupTest : public AddDialogTest, public ::testing::WithParamInterface<LookupCase> {};

// Every way to "MovieDB" (the link, Ctrl+M, Enter in the title) checks the title, and a title
// that passes opens "MovieDB" modally over the dialog with the title as it was typed. Enter in
// the title empties the costumes first.
TEST_P(LookupTest, OpensTheLookupForATitleOfAtLeastThreeCharacters) {
    const LookupCase& c = GetParam();
    const struct {
        const char* name;
        std::function<void(QLineEdit&)> start;
        bool emptiesCostumes;
    } ways[] = {
        {"link", [this](QLineEdit&) { click(u"lookupLink"_s); }, false},
        {"Ctrl+M",
         [](QLineEdit& titel) { QTest::keyClick(&titel, Qt::Key_M, Qt::ControlModifier); }, false},
        {"Return", [](QLineEdit& titel) { QTest::keyClick(&titel, Qt::Key_Return); }, true},
        {"Enter", [](QLineEdit& titel) { QTest::keyClick(&titel, Qt::Key_Enter); }, true},
    };
    open();
    // All the ways run in one open dialog, and the costumes are filled again each time, because
    // Return and Enter in the title empty them.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        click(u"secondPageTab"_s);
        type(u"kostueme"_s, u"Anna Hill Johnstone"_s);
        click(u"dvdTab"_s);
        QLineEdit& titel = edit(u"titel"_s);
        titel.setFocus();
        titel.setText(c.titel);
        // Counted beforehand, so each way is checked only for the messages it adds.
        const std::size_t asked = prompts.messages().size();
        struct {
            bool shown = false;
            QString name;
            QString term;
            bool modal = false;
            bool searchStarting = false;
            QPoint centreOffset;
        } lookup;
        if (!c.refusal.isEmpty()) {
            prompts.answer(Answer::Ok);
        } else {
            // Runs once the modal lookup shows, records what it looked like, and closes it through
            // its close link so that the call which opened it can return.
            whenModalOpens<LookupDialog>([&](LookupDialog& shown) {
                lookup = {true,
                          shown.objectName(),
                          shown.searchTerm(),
                          shown.isModal(),
                          shown.startTimer().isActive(),
                          shown.frameGeometry().center() - dialog.frameGeometry().center()};
                shown.closeLink().click();
            });
        }

        way.start(titel);

        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return lookup.shown; }));
            EXPECT_EQ(lookup.name, u"lookupForAddDialog"_s);
            EXPECT_EQ(lookup.term, c.titel);
            EXPECT_TRUE(lookup.modal);
            EXPECT_TRUE(lookup.searchStarting);
            // The lookup is expected centred over the dialog, within two pixels.
            EXPECT_LE(lookup.centreOffset.manhattanLength(), 2);
            EXPECT_EQ(prompts.messages().size(), asked);
        } else {
            ASSERT_EQ(prompts.messages().size(), asked + 1);
            EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
            EXPECT_EQ(prompts.messages().back().text, c.refusal);
        }
        // Once it is closed, the lookup must not be shown, and its start timer must not be
        // running.
        EXPECT_FALSE(dialog.lookupDialog().isVisible());
        EXPECT_FALSE(dialog.lookupDialog().startTimer().isActive());
        EXPECT_EQ(edit(u"kostueme"_s).text(),
                  way.emptiesCostumes ? QString() : u"Anna Hill Johnstone"_s);
        EXPECT_EQ(titel.text(), c.titel);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(collection.rowCount(u"haupt"_s), 0);
}

// Blanks around the title are not counted towards the three characters, so " Up " is refused,
// while "  abc " passes and is searched with its blanks kept.
INSTANTIATE_TEST_SUITE_P(
    Titles, LookupTest,
    ::testing::Values(LookupCase{"Empty", u""_s, kNoTitle},
                      LookupCase{"TwoCharacters", u"ab"_s, kTooShort},
                      LookupCase{"ThreeBlanks", u"   "_s, kTooShort},
                      LookupCase{"TwoLettersAfterBlanks", u"  ab"_s, kTooShort},
                      LookupCase{"UpWithBlanksAround", u" Up "_s, kTooShort},
                      LookupCase{"ThreeLetters", u"abc"_s, QString()},
                      LookupCase{"ThreeLettersKeepTheirBlanks", u"  abc "_s, QString()}),
    CaseName());

}  // namespace
