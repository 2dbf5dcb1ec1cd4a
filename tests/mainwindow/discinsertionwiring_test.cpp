/*
 * Tests how a newly mounted DVD reaches the user. setMounts changes the fixture's mount table, the
 * main window's MountWatcher reports the optical volume, and the main window then shows the
 * DiscDialog, whose choices can fill the add dialog. The offer is held back while the edit dialog
 * or any modal window is open, and after diskomatAction is triggered. Ctrl+Alt+A asks for discs on
 * demand, from the main window and from the add dialog.
 */
#include "adddialog.h"
#include "authoreddisc.h"
#include "collectionlist.h"
#include "discdialog.h"
#include "discdialogscript.h"
#include "editdialog.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "mountwatcher.h"
#include "recordform.h"
#include "recordvalues.h"
#include "testcollection.h"
#include "whenmodalopens.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Timeout in milliseconds for waits on the watcher and dialogs, which react to mounts
// asynchronously.
constexpr int kPatience = 10000;

class DiscInsertionWiringTest : public MainWindowFixture {
protected:
    // An authored DVD, without a name in its text data, mounted where no label names its drive.
    MountedVolume dvd(const QString& name) {
        // The deque, owned by the fixture, keeps each disc alive for the whole test, and adding
        // more discs leaves earlier references valid.
        const AuthoredDisc& disc = discs.emplace_back(u"pal-wide"_s);
        // The name goes into the device path, so each call gives a distinct volume.
        return {u"/dev/sr-test-"_s + name, disc.root(), u"udf"_s};
    }

    // Closes the disc dialog when it opens and notes where it showed.
    void closeDiscDialogWhenItOpens() {
        whenModalOpens<DiscDialog>([this](DiscDialog& dialog) {
            shownDialogs << dialog.objectName();
            centre = dialog.frameGeometry().center();
            title = dialog.findChild<QLineEdit*>(u"titleEdit"_s)->text();
            dialog.findChild<QAbstractButton*>(u"closeLink"_s)->click();
        });
    }

    MountWatcher& watcher() { return *program->mainWindow()->findChild<MountWatcher*>(); }

    std::deque<AuthoredDisc> discs;
    QStringList shownDialogs;
    QPoint centre;
    // The placeholder stays only if no dialog ran, so the empty title checked later was really
    // read from the dialog.
    QString title = u"nicht gezeigt"_s;
};

TEST_F(DiscInsertionWiringTest, ANewlyMountedDvdOpensTheDiscDialogOverTheMainWindow) {
    MainWindow& window = startShown();
    closeDiscDialogWhenItOpens();

    // A root partition sits beside the DVD, yet only one disc dialog opens.
    mounts.setMounts({{u"/dev/sda1"_s, u"/"_s, u"ext4"_s}, dvd(u"FILM"_s)});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownDialogs.isEmpty(); }, kPatience));
    EXPECT_EQ(shownDialogs, QStringList{u"discDialog"_s});
    // Without a name on the disc and without a label the title is left to the user.
    EXPECT_EQ(title, QString());
    // Centred up to the window frame, which is known only once the dialog has been shown.
    EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 8);
    // Closing the disc dialog does not open the add dialog.
    EXPECT_FALSE(window.addDialog().isVisible());
}

TEST_F(DiscInsertionWiringTest, AddingTheInsertedDvdFillsTheAddDialogFromTheDisc) {
    MainWindow& window = startShown();
    whenModalOpens<DiscDialog>([](DiscDialog& dialog) {
        dialog.findChild<QLineEdit*>(u"titleEdit"_s)->setText(u"Heat"_s);
        // The second radio button, picked by position, and the unchecked lookup box choose what is
        // taken. With them the add dialog gets the typed title, "Kopie (1:1)", both audio tracks
        // and a running time of 2.
        dialog.findChildren<QRadioButton*>().at(1)->click();
        dialog.findChild<QCheckBox*>(u"lookupBox"_s)->setChecked(false);
        dialog.findChild<QAbstractButton*>(u"addLink"_s)->click();
    });

    mounts.setMounts({dvd(u"FILM"_s)});

    ASSERT_TRUE(QTest::qWaitFor([&] { return window.addDialog().isVisible(); }, kPatience));
    const RecordValues taken = window.addDialog().form().values();
    EXPECT_EQ(taken.titel, u"Heat"_s);
    EXPECT_EQ(taken.mastering, u"Kopie (1:1)"_s);
    const std::vector<TrackEntry> audio{{u"Deutsch"_s, u"Dolby-AC3"_s},
                                        {u"Englisch"_s, u"MPEG-1"_s}};
    EXPECT_EQ(taken.audioTracks, audio);
    EXPECT_EQ(taken.laufzeit, u"2"_s);
    // No message was raised along the way.
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(DiscInsertionWiringTest, ADvdMountedWhileTheEditDialogIsOpenOrDiskomatIsOffIsIgnored) {
    MainWindow& window = startShown();
    // The watcher's own signal shows that a disc was seen; the script's showings show whether it
    // was offered.
    QSignalSpy mounted(&watcher(), &MountWatcher::opticalVolumeMounted);
    // DiscDialogScript counts how often the dialog shows and rejects it each time, so an
    // unexpected showing does not block the test.
    const DiscDialogScript script(child<DiscDialog>(window, "discDialog"),
                                  [](DiscDialog& dialog) { dialog.reject(); });
    const MountedVolume first = dvd(u"EINS"_s);
    const MountedVolume second = dvd(u"ZWEI"_s);

    // A disc mounted while the edit dialog is shown is seen but not offered.
    window.editDialog().show();
    mounts.setMounts({first});
    ASSERT_TRUE(mounted.wait(kPatience));
    // The flow runs once the watcher is done.
    QCoreApplication::processEvents();
    EXPECT_EQ(script.showings(), 0);
    window.editDialog().hide();

    // After diskomatAction the first volume stays mounted and only the second is new. The spy's
    // two signals show that both discs were seen, yet neither was offered.
    child<QAction>(window, "diskomatAction").trigger();
    mounts.setMounts({first, second});
    ASSERT_TRUE(mounted.wait(kPatience));
    QCoreApplication::processEvents();
    EXPECT_EQ(script.showings(), 0);
    EXPECT_EQ(mounted.size(), 2);
}

TEST_F(DiscInsertionWiringTest, ADvdMountedWhileAModalWindowShowsIsIgnored) {
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString cover = folder.filePath(u"alien.jpg"_s);
    ASSERT_TRUE(picture.save(cover, "JPEG"));
    // Alien, the first row, gets a cover to print.
    setMediumField(collectionPath, 2, u"cover"_s, cover);
    MainWindow& window = startShown();
    CollectionList& list = window.collectionList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(0, 1)).center());
    QSignalSpy mounted(&watcher(), &MountWatcher::opticalVolumeMounted);
    const DiscDialogScript script(child<DiscDialog>(window, "discDialog"),
                                  [](DiscDialog& dialog) { dialog.reject(); });
    std::vector<MountedVolume> volumes;
    // Each call adds one more distinct volume, keeps the earlier ones in the list, and waits until
    // the watcher reports it.
    const auto mountAnother = [&] {
        volumes.push_back(dvd(QString::number(volumes.size())));
        mounts.setMounts(volumes);
        ASSERT_TRUE(mounted.wait(kPatience));
        // The flow runs once the watcher is done.
        QCoreApplication::processEvents();
    };
    QStringList held;
    // Sets a handler for the next modal dialog of any kind that notes its name, mounts a disc
    // while it is open and then rejects it, and after that opens the dialog.
    const auto mountWhileOpen = [&](const std::function<void()>& open) {
        whenModalOpens<QDialog>([&](QDialog& dialog) {
            held << dialog.objectName();
            mountAnother();
            dialog.reject();
        });
        open();
    };
    const auto trigger = [&window](const char* action) {
        return [&window, action] { child<QAction>(window, action).trigger(); };
    };

    // The list print is tried twice, with expert printing toggled between the tries, which reaches
    // both the options dialog and the layout window.
    mountWhileOpen(trigger("printListAction"));
    child<QAction>(window, "expertPrintingAction").trigger();
    mountWhileOpen(trigger("printListAction"));
    child<QAction>(window, "expertPrintingAction").trigger();
    mountWhileOpen(trigger("printCoverAction"));
    mountWhileOpen(trigger("excelExportAction"));
    mountWhileOpen(trigger("proxySetupAction"));
    // The add dialog stays open to the end. The final mount shows that it does not hold the offer
    // back.
    window.addDialog().openForNewMedia();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.addDialog()));
    mountWhileOpen(
        [&window] { child<QAbstractButton>(window.addDialog(), "editCommentButton").click(); });

    // Each modal window opened in this order, and none of the six mounts made during them led to
    // an offer.
    EXPECT_EQ(held,
              (QStringList{u"printOptionsDialog"_s, u"printLayoutWindow"_s, u"coverTargetDialog"_s,
                           u"excelExportDialog"_s, u"proxySetupDialog"_s, u"commentEditor"_s}));
    EXPECT_EQ(script.showings(), 0);
    // With no modal window left, the next disc is offered, the add dialog open beside it.
    mountAnother();
    EXPECT_EQ(script.showings(), 1);
}

TEST_F(DiscInsertionWiringTest, CtrlAltALooksForDiscsFromTheMainWindowAndTheAddDialog) {
    mounts.setMounts({dvd(u"FILM"_s)});
    MainWindow& window = startShown();

    closeDiscDialogWhenItOpens();
    // Ctrl+Alt+A offers the disc that was mounted before the window started, without a new mount
    // event.
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shownDialogs, QStringList{u"discDialog"_s});

    window.addDialog().openForNewMedia();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.addDialog()));
    closeDiscDialogWhenItOpens();
    QTest::keyClick(window.addDialog().windowHandle(), Qt::Key_A,
                    Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shownDialogs, (QStringList{u"discDialog"_s, u"discDialog"_s}));
    // The add dialog is still open after the disc dialog has closed.
    EXPECT_TRUE(window.addDialog().isVisible());
    // Ctrl+A alone selects the field's text, as everywhere.
    QTest::keyClick(window.addDialog().windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(shownDialogs.size(), 2);
}

}  // namespace
