// "Einlesen" in the add and the edit dialog, and the add dialog's part of the disc insertion
// flow, on discs authored by dvdauthor.

#include "adddialog.h"
#include "authoreddisc.h"
#include "dvdinfo.h"
#include "editdialog.h"
#include "errorhandler.h"
#include "fielddomains.h"
#include "fixedclock.h"
#include "ifoimage.h"
#include "recordform.h"
#include "saveconfirmation.h"
#include "scriptedprompts.h"
#include "testcollection.h"
#include "testonlineservices.h"
#include "visiblenumbers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The two warnings differ only in "welcher/s" against "welcher", so each dialog is checked for its
// own text.
const QString kAddNoDiscWarning =
    u"Der angegebene Ordner enthält keine DVD-Informationen. Wählen Sie dasjenige "
    u"Laufwerk/denjenigen Ordner, welcher/s den Unterordner VIDEO_TS enthält."_s;
const QString kEditNoDiscWarning =
    u"Der angegebene Ordner enthält keine DVD-Informationen. Wählen Sie dasjenige "
    u"Laufwerk/denjenigen Ordner, welcher den Unterordner VIDEO_TS enthält."_s;

// The tracks the reader finds on the "pal-wide" authored disc, in disc order.
const std::vector<TrackEntry> kPalAudio{{u"Deutsch"_s, u"Dolby-AC3"_s},
                                        {u"Englisch"_s, u"MPEG-1"_s}};
const std::vector<TrackEntry> kPalSubtitles{{u"Deutsch"_s, u"unspecified caption"_s},
                                            {u"Englisch"_s, u"unspecified caption"_s}};

// The "Typ:" item the reader chooses for a disc in this folder, by the size of its volume.
QString discTypeOf(const QString& folder) {
    // A volume size that cannot be determined counts as 0 when choosing the expected type.
    return dvdTypes().at(discTypeOfVolume(systemVolumeSize(folder).value_or(0)));
}

// A record unlike the PAL disc in everything the reader sets.
RecordValues ntscRecord(const QString& laufzeit) {
    // Every field the reader sets differs from what a PAL disc yields, so an unchanged field shows
    // that reading skipped it; the title "Vorher" is expected to survive reading.
    RecordValues values;
    values.visibleNumber = u"2"_s;
    values.titel = u"Vorher"_s;
    values.laufzeit = laufzeit;
    values.bildtyp = 1;
    values.bildformat = 0;
    values.dvdtyp = u"DVD-10"_s;
    values.mastering = masteringKinds().at(0);
    values.audioTracks = {{u"Spanisch"_s, u"DTS"_s}};
    values.subtitles = {{u"Spanisch"_s, u"forced caption"_s}};
    return values;
}

// A disc whose VIDEO_TS.IFO is there but no title set: reading fails on VTS_00_0.IFO.
QString discWithoutTitleSets(const QString& root) {
    // 2048 zero bytes stand as VIDEO_TS.IFO, so the folder is accepted as a disc, but opening the
    // title set fails. The returned native path is the one the error message must name.
    QDir().mkpath(root + u"/VIDEO_TS"_s);
    writeFile(root + u"/VIDEO_TS/VIDEO_TS.IFO"_s, QByteArray(2048, '\0'));
    return QDir::toNativeSeparators(root + u"/VIDEO_TS/VTS_00_0.IFO"_s);
}

class AddDialogDiscTest : public ::testing::Test {
protected:
    // Medium 4 already exists, so a newly added medium gets internal key 5, which later tests read
    // back; visible number 1 is registered as taken.
    AddDialogDiscTest() {
        mainWindow.resize(400, 300);
        collection.database.execSQL(
            u"INSERT INTO haupt (nummer, visiblenr, titel) VALUES (4, 1, 'Alien')"_s);
        numbers.addnumber(1);
    }

    // Waiting for activation lets the keyboard shortcuts reach the focused widget.
    void open() {
        dialog.openForNewMedia();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QLineEdit& titel() { return *dialog.form().controls().titel; }

    // The folder answer has to be scripted before Ctrl+E, because the shortcut asks for the folder
    // at once.
    void readDisc(const QString& folder) {
        prompts.chooseFolderAnswer(folder);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    }

    TestCollection collection;
    VisibleNumbers numbers;
    ScriptedPrompts prompts;
    // Errors go through `prompts`, so their kind and text are recorded with the other messages.
    ErrorHandler errors{prompts};
    FixedClock clock{QDate(2024, 2, 29)};
    QWidget mainWindow;
    TestOnlineServices online;
    // Declared last, so every dependency passed in here is already constructed.
    AddDialog dialog{
        collection.database, collection.tables, numbers, prompts, online.services(), errors, clock,
        &mainWindow};
};

TEST_F(AddDialogDiscTest, ReadsADiscFolderAndSavesItsTracksAndPicture) {
    const AuthoredDisc disc(u"pal-wide"_s);
    open();
    dialog.form().setValues(ntscRecord(QString()));
    // Focus starts on regie so the test can show that reading moves it to the title.
    dialog.form().controls().regie->setFocus();

    readDisc(disc.root());

    EXPECT_EQ(prompts.folderTitles(), QStringList{u"DVD-Quelle suchen"_s});
    EXPECT_TRUE(prompts.messages().empty());
    RecordValues read = dialog.form().values();
    EXPECT_EQ(read.audioTracks, kPalAudio);
    EXPECT_EQ(read.subtitles, kPalSubtitles);
    // An empty running time is filled from the disc.
    EXPECT_EQ(read.laufzeit, u"2"_s);
    EXPECT_EQ(read.bildtyp, kPalIndex);
    EXPECT_EQ(read.bildformat, kWidescreenIndex);
    EXPECT_EQ(read.dvdtyp, discTypeOf(disc.root()));
    EXPECT_EQ(read.titel, u"Vorher"_s);
    EXPECT_EQ(QApplication::focusWidget(), &titel());

    auto* popup = dialog.findChild<SaveConfirmation*>(u"saveConfirmation"_s);
    // Queued to run when saving turns the event loop; it fires the popup's close timer so the
    // confirmation does not hold the test up.
    QTimer::singleShot(0, &dialog, [popup] {
        QMetaObject::invokeMethod(popup->findChild<QTimer*>(u"closeTimer"_s), "timeout");
    });
    QTest::keyClick(&titel(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(collection.stored(5, u"laufzeit"_s), u"2"_s);
    EXPECT_EQ(collection.stored(5, u"bildtyp"_s), u"0"_s);
    EXPECT_EQ(collection.stored(5, u"bildformat"_s), u"1"_s);
    EXPECT_EQ(collection.stored(5, u"dvdtyp"_s), discTypeOf(disc.root()));
    EXPECT_EQ(collection.column(u"select *from sprachen where nummer = 5"_s, u"sprache"_s),
              (std::vector<QVariant>{u"Deutsch"_s, u"Englisch"_s}));
    EXPECT_EQ(collection.column(u"select *from sprachen where nummer = 5"_s, u"tonformat"_s),
              (std::vector<QVariant>{u"Dolby-AC3"_s, u"MPEG-1"_s}));
    EXPECT_EQ(collection.column(u"select *from untertitel where nummer = 5"_s, u"sprache"_s),
              (std::vector<QVariant>{u"Deutsch"_s, u"Englisch"_s}));
    EXPECT_EQ(collection.column(u"select *from untertitel where nummer = 5"_s, u"attribute"_s),
              (std::vector<QVariant>{u"unspecified caption"_s, u"unspecified caption"_s}));
}

TEST_F(AddDialogDiscTest, KeepsARunningTimeAlreadyEnteredEvenZero) {
    const AuthoredDisc disc(u"ntsc-two-sets"_s);
    open();
    // Unlike the edit dialog, which replaces a "0", the add dialog keeps any running time already
    // typed, even "0".
    for (const QString& laufzeit : {u"95"_s, u"0"_s}) {
        dialog.form().setValues(ntscRecord(laufzeit));
        readDisc(disc.root());
        EXPECT_EQ(dialog.form().values().laufzeit, laufzeit);
        // The main title set, not the first.
        EXPECT_EQ(dialog.form().values().audioTracks,
                  (std::vector<TrackEntry>{{u"Englisch"_s, u"Dolby-AC3"_s},
                                           {u"not specified"_s, u"Dolby-AC3"_s}}));
    }
}

TEST_F(AddDialogDiscTest, AFolderWithoutDiscWarnsAndAnUnreadableOneLeavesTheFormAsItWas) {
    open();
    dialog.form().setValues(ntscRecord(u"95"_s));
    const RecordValues before = dialog.form().values();

    // The OK answer is queued before the warning it closes is raised.
    prompts.answer(Answer::Ok);
    // The collection's own folder has no VIDEO_TS, which produces the warning rather than an
    // error.
    readDisc(collection.folder.path());
    EXPECT_EQ(prompts.lastText(), kAddNoDiscWarning);
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Warning);
    EXPECT_EQ(dialog.form().values(), before);

    const QString missing = discWithoutTitleSets(collection.filePath(u"disc"_s));
    prompts.answer(Answer::Ok);
    readDisc(collection.filePath(u"disc"_s));
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Error);
    // The error names the missing title set file and the system text for "no such file".
    EXPECT_EQ(prompts.lastText(), u"Die Datei %1 kann nicht gelesen werden: %2"_s.arg(
                                      missing, QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_EQ(dialog.form().values(), before);

    // Cancelling the folder choice does nothing at all.
    prompts.chooseFolderAnswer(std::nullopt);
    QTest::keyClick(&titel(), Qt::Key_E, Qt::ControlModifier);
    // The count stays at the two earlier messages, so cancelling raised nothing.
    EXPECT_EQ(prompts.messages().size(), 2U);
    EXPECT_EQ(dialog.form().values(), before);
}

TEST_F(AddDialogDiscTest, TakesAnInsertedDiscAndShowsItself) {
    const AuthoredDisc disc(u"pal-wide"_s);
    QImage cover(20, 30, QImage::Format_RGB32);
    cover.fill(Qt::red);
    const QString coverPath = collection.filePath(u"cover.jpg"_s);
    ASSERT_TRUE(cover.save(coverPath));
    // Kept to show that taking a disc leaves the main list's query unchanged.
    const QStringList listStatement = collection.tables.haupt.sql();
    ASSERT_FALSE(dialog.isVisible());

    // The fourth argument picks the mastering: 2 here gives `masteringKinds().at(2)`, and 1 in the
    // next test gives `at(1)`.
    dialog.takeInsertedDisc(disc.root(), u"PAL_WIDE"_s, coverPath, 2, false);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(prompts.folderTitles().isEmpty());
    EXPECT_TRUE(prompts.messages().empty());
    // One past the existing medium 4.
    EXPECT_EQ(dialog.internalKey(), 5);
    EXPECT_EQ(collection.tables.haupt.sql(), listStatement);
    const RecordValues taken = dialog.form().values();
    EXPECT_EQ(taken.titel, u"PAL_WIDE"_s);
    EXPECT_EQ(taken.visibleNumber, u"2"_s);
    EXPECT_EQ(taken.audioTracks, kPalAudio);
    EXPECT_EQ(taken.subtitles, kPalSubtitles);
    EXPECT_EQ(taken.laufzeit, u"2"_s);
    EXPECT_EQ(taken.coverPath, coverPath);
    // A taken cover makes the remove button visible.
    EXPECT_TRUE(dialog.findChild<QToolButton*>(u"coverentfernen"_s)->isVisibleTo(&dialog));
    // Showing keeps the flow's mastering.
    EXPECT_EQ(taken.mastering, masteringKinds().at(2));

    // "Einlesen" reads the inserted disc again without asking, until the user opens the dialog.
    dialog.form().setValues(ntscRecord(QString()));
    QTest::keyClick(&titel(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialog.form().values().audioTracks, kPalAudio);
    EXPECT_TRUE(prompts.folderTitles().isEmpty());
    // Opening the dialog for new media ends the reuse of the inserted disc, so the next Ctrl+E
    // asks for a folder again.
    dialog.openForNewMedia();
    prompts.chooseFolderAnswer(std::nullopt);
    QTest::keyClick(&titel(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(prompts.folderTitles(), QStringList{u"DVD-Quelle suchen"_s});
}

TEST_F(AddDialogDiscTest, AnInsertedDiscWithoutDVDFilesIsTakenSilently) {
    // A folder without DVD files raises no warning, and a cover path that does not exist ends up
    // as an empty cover.
    dialog.takeInsertedDisc(collection.folder.path(), u"DATEN"_s, u"/nicht/da.jpg"_s, 1, false);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(prompts.messages().empty());
    const RecordValues taken = dialog.form().values();
    EXPECT_EQ(taken.titel, u"DATEN"_s);
    EXPECT_TRUE(taken.coverPath.isEmpty());
    EXPECT_EQ(taken.mastering, masteringKinds().at(1));
}

TEST_F(AddDialogDiscTest, AnUnreadableInsertedDiscIsReportedAndNotShown) {
    discWithoutTitleSets(collection.filePath(u"disc"_s));
    prompts.answer(Answer::Ok);

    // An unreadable title set is reported once as an error, and the dialog stays hidden.
    dialog.takeInsertedDisc(collection.filePath(u"disc"_s), u"KAPUTT"_s, QString(), 0, false);

    EXPECT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Error);
    EXPECT_FALSE(dialog.isVisible());
}

class EditDialogDiscTest : public ::testing::Test {
protected:
    EditDialogDiscTest() {
        mainWindow.resize(400, 300);
        collection.database.execSQL(
            u"INSERT INTO haupt (nummer, visiblenr, titel, laufzeit) VALUES (3, 7, 'Heat', '0')"_s);
        numbers.addnumber(7);
    }

    void open() {
        dialog.openForMedia({3});
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void readDisc(const QString& folder) {
        prompts.chooseFolderAnswer(folder);
        // The edit dialog is driven through its link instead of the shortcut.
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(u"readDiscLink"_s), Qt::LeftButton);
    }

    TestCollection collection;
    VisibleNumbers numbers;
    ScriptedPrompts prompts;
    ErrorHandler errors{prompts};
    QWidget mainWindow;
    TestOnlineServices online;
    EditDialog dialog{
        collection.database, collection.tables, numbers, prompts, online.services(), errors,
        &mainWindow};
};

TEST_F(EditDialogDiscTest, FillsAZeroRunningTimeAndMarksTheMediumChanged) {
    const AuthoredDisc disc(u"pal-wide"_s);
    open();
    dialog.form().controls().regie->setFocus();
    ASSERT_FALSE(dialog.isModified());

    readDisc(disc.root());

    EXPECT_EQ(prompts.folderTitles(), QStringList{u"DVD-Quelle suchen"_s});
    const RecordValues read = dialog.form().values();
    EXPECT_EQ(read.laufzeit, u"2"_s);
    EXPECT_EQ(read.audioTracks, kPalAudio);
    EXPECT_EQ(read.subtitles, kPalSubtitles);
    EXPECT_EQ(read.bildtyp, kPalIndex);
    EXPECT_EQ(read.bildformat, kWidescreenIndex);
    EXPECT_TRUE(dialog.isModified());
    EXPECT_EQ(QApplication::focusWidget(), dialog.form().controls().titel);

    // A running time that is not "0" stays.
    dialog.form().controls().laufzeit->setText(u"118"_s);
    readDisc(disc.root());
    EXPECT_EQ(dialog.form().values().laufzeit, u"118"_s);
}

TEST_F(EditDialogDiscTest, WarnsWithItsOwnTextAndLeavesAnUnreadableDiscUnchanged) {
    open();
    const RecordValues before = dialog.form().values();

    prompts.answer(Answer::Ok);
    readDisc(collection.folder.path());
    EXPECT_EQ(prompts.lastText(), kEditNoDiscWarning);

    discWithoutTitleSets(collection.filePath(u"disc"_s));
    prompts.answer(Answer::Ok);
    readDisc(collection.filePath(u"disc"_s));
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Error);
    // Only the end of the message is checked; the path part is covered by the add dialog test.
    EXPECT_TRUE(prompts.lastText().endsWith(QString::fromLocal8Bit(std::strerror(ENOENT))));
    EXPECT_EQ(dialog.form().values(), before);
    // A failed read neither changes the form nor marks the medium changed.
    EXPECT_FALSE(dialog.isModified());
}

}  // namespace
