/*
 * Tests the flow that reacts to a mounted DVD, as the tests expect it. It stops when the toggle
 * action is off, a modal window is open, there is no mount point or no VIDEO_TS folder; otherwise
 * it reads the disc name from the IFO, shows the disc dialog and emits additionRequested with the
 * answers. The fixture builds a temporary folder standing for /dev and /media and feeds mounts
 * through a FakeMountTable into a MountWatcher. It also passes a name reader that records each IFO
 * path and returns discName or throws nameError. A QSignalSpy catches the emissions, and
 * requested() turns them back into Request values.
 */
#include "discinsertion.h"

#include "discdialog.h"
#include "discdialogscript.h"
#include "errorhandler.h"
#include "fakemounttable.h"
#include "mountwatcher.h"
#include "namedchild.h"
#include "scriptedprompts.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds to wait for the watcher's signal and for the emitted request before a test fails.
constexpr int kPatience = 10000;

// One additionRequested emission, its five arguments in signal order: drive root, title, cover
// path, mastering item and lookup flag.
struct Request {
    QString root;
    QString title;
    QString coverPath;
    int mastering;
    bool lookUp;

    // Defaulted equality lets whole vectors of requests be compared in one assertion.
    bool operator==(const Request&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup and uses it to show Requests readably in
// failure messages.
void PrintTo(const Request& request, std::ostream* out) {
    *out << '(' << request.root.toStdString() << ", " << request.title.toStdString() << ", "
         << request.coverPath.toStdString() << ", " << request.mastering << ", " << request.lookUp
         << ')';
}

// A folder that stands for /dev and /media: disc drives, their labels and their mount points.
class DiscInsertionTest : public testing::Test {
protected:
    // by-label is created up front because start() hands it to the flow as the label folder, even
    // when no disc has a label. The toggle starts checked, so the flow runs unless a case clears
    // it.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(u"dev/disk/by-label"_s));
        mainWindow.resize(800, 600);
        diskomat.setCheckable(true);
        diskomat.setChecked(true);
    }

    QString path(const QString& relative) const { return folder.filePath(relative); }

    // A mounted disc: its drive, its mount point with the given folders, its label.
    MountedVolume disc(const QString& drive, const QString& name, const QStringList& folders,
                       const QByteArray& label = {}, const QString& fileSystem = u"udf"_s) {
        // An empty file takes the device node's place; opening it for writing creates it.
        const QString device = path(u"dev/"_s + drive);
        QFile node(device);
        EXPECT_TRUE(node.open(QIODevice::WriteOnly));
        const QString mountPoint = path(u"media/"_s + name);
        EXPECT_TRUE(QDir().mkpath(mountPoint));
        for (const QString& sub : folders) {
            EXPECT_TRUE(QDir(mountPoint).mkpath(sub));
        }
        // Labels are symlinks in dev/disk/by-label named by the label bytes as given. The relative
        // target ../../sr0 resolves from by-label back to dev/sr0.
        if (!label.isEmpty()) {
            EXPECT_TRUE(QFile::link(u"../../"_s + drive,
                                    path(u"dev/disk/by-label/"_s) + QFile::decodeName(label)));
        }
        // Field order is device, mount point, file system; udf unless a case asks for iso9660 or
        // vfat.
        return {device, mountPoint, fileSystem};
    }

    // The flow over the mounts the table holds now.
    DiscInsertion& start(const std::vector<MountedVolume>& mounts = {}) {
        // Mounts are set before the watcher is created, so they are present when it starts. Each
        // call replaces the previous watcher, flow and spy.
        table.setMounts(mounts);
        watcher = std::make_unique<MountWatcher>(table);
        // The reader reads discName and nameError at call time, so a test may set them after
        // start().
        insertion =
            std::make_unique<DiscInsertion>(DiscSources{*watcher,
                                                        [this](const QString& ifo) {
                                                            namesRead << ifo;
                                                            if (nameError) {
                                                                throw std::runtime_error(nameError);
                                                            }
                                                            return discName;
                                                        },
                                                        path(u"dev/disk/by-label"_s)},
                                            diskomat, prompts, errors, mainWindow);
        // Created together with the flow, so the spy only sees this flow's emissions.
        requests = std::make_unique<QSignalSpy>(insertion.get(), &DiscInsertion::additionRequested);
        return *insertion;
    }

    std::vector<Request> requested() const {
        std::vector<Request> found;
        // Each spy entry holds the arguments of one emission, converted back in Request field
        // order.
        for (const QList<QVariant>& arguments : *requests) {
            found.push_back({arguments[0].toString(), arguments[1].toString(),
                             arguments[2].toString(), arguments[3].toInt(), arguments[4].toBool()});
        }
        return found;
    }

    // Picks a mastering item by its index among the group's radio buttons and clicks it, as a user
    // would.
    static void chooseMastering(DiscDialog& dialog, int item) {
        child<QGroupBox>(dialog, u"masteringGroup"_s)
            .findChildren<QRadioButton*>()
            .at(item)
            ->click();
    }
    static void add(DiscDialog& dialog) { child<QAbstractButton>(dialog, u"addLink"_s).click(); }
    static void cancel(DiscDialog& dialog) {
        child<QAbstractButton>(dialog, u"closeLink"_s).click();
    }

    QTemporaryDir folder;
    QWidget mainWindow;
    QAction diskomat;
    ScriptedPrompts prompts;
    // Built on prompts, so errors it reports show up in prompts.messages().
    ErrorHandler errors{prompts};
    FakeMountTable table;
    QString discName;
    // When non-null, the name reader throws a runtime_error with this text.
    const char* nameError = nullptr;
    QStringList namesRead;
    std::unique_ptr<MountWatcher> watcher;
    std::unique_ptr<DiscInsertion> insertion;
    std::unique_ptr<QSignalSpy> requests;
};

TEST_F(DiscInsertionTest, AddingAsksForTheDiscWithTitleCoverAndMastering) {
    const MountedVolume volume = disc(u"sr0"_s, u"FILM"_s, {u"VIDEO_TS"_s}, "FILM\\x20LABEL");
    DiscInsertion& flow = start({volume});
    discName = u"Der Film"_s;
    QString proposed;
    // Made before the insertion call, because shell1MediaInserted shows the dialog and the action
    // runs in that showing.
    const DiscDialogScript script(flow.dialog(), [&](DiscDialog& dialog) {
        proposed = child<QLineEdit>(dialog, u"titleEdit"_s).text();
        chooseMastering(dialog, 2);
        child<QLineEdit>(dialog, u"filenameedit"_s).setText(u"/bilder/film.jpg"_s);
        child<QCheckBox>(dialog, u"lookupBox"_s).setChecked(false);
        add(dialog);
    });

    // Returns only after the dialog was left, so the checks below see the finished flow.
    flow.shell1MediaInserted(volume);

    EXPECT_EQ(script.showings(), 1);
    EXPECT_EQ(proposed, u"Der Film"_s);
    // The name is read from VIDEO_TS/VIDEO_TS.IFO below the mount point. The requested root is the
    // mount point with a trailing slash.
    EXPECT_EQ(namesRead, QStringList{volume.mountPoint + u"/VIDEO_TS/VIDEO_TS.IFO"_s});
    EXPECT_EQ(requested(), (std::vector<Request>{{volume.mountPoint + u'/', u"Der Film"_s,
                                                  u"/bilder/film.jpg"_s, 2, false}}));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(DiscInsertionTest, TheTitleIsTheDiscNameOrElseTheTrimmedLabel) {
    // A name read from the disc is used as it is, spaces included. Only a label is trimmed, after
    // its escapes became spaces, as the third case expects.
    const struct {
        const char* name;
        const char16_t* discName;
        QByteArray label;
        const char16_t* title;
    } cases[] = {
        {"disc name before label", u"Der Film", "FILM_LABEL", u"Der Film"},
        {"disc name kept as read", u" Der Film ", "ANDERES_LABEL", u" Der Film "},
        {"label without disc name", u"", "\\x20\\x20MEIN\\x20FILM\\x20", u"MEIN FILM"},
        {"neither", u"", {}, u""},
    };
    // Each case gets its own drive sr0, sr1 and so on, so its label link does not clash with
    // earlier ones in the shared by-label folder.
    int drive = 0;
    for (const auto& c : cases) {
        const QString name = u"sr"_s + QString::number(drive++);
        const MountedVolume volume = disc(name, name, {u"VIDEO_TS"_s}, c.label);
        // start replaces the flow and the spy, so requested() holds only this case's requests.
        DiscInsertion& flow = start({volume});
        discName = QString::fromUtf16(c.discName);
        QString proposed;
        const DiscDialogScript script(flow.dialog(), [&](DiscDialog& dialog) {
            proposed = child<QLineEdit>(dialog, u"titleEdit"_s).text();
            // Without "MovieDB" an empty title may be added too.
            child<QCheckBox>(dialog, u"lookupBox"_s).setChecked(false);
            add(dialog);
        });
        flow.shell1MediaInserted(volume);
        EXPECT_EQ(proposed, QString::fromUtf16(c.title)) << c.name;
        ASSERT_EQ(requested().size(), 1U) << c.name;
        EXPECT_EQ(requested()[0].title, QString::fromUtf16(c.title)) << c.name;
    }
}

TEST_F(DiscInsertionTest, DoesNothingWhereTheFlowMustStop) {
    const MountedVolume dvd = disc(u"sr0"_s, u"DVD"_s, {u"VIDEO_TS"_s});
    const MountedVolume audioCd = disc(u"sr1"_s, u"AUDIO"_s, {u"AUDIO_TS"_s});
    // Both windows are children of the main window; either one stops the flow while it is shown.
    QDialog modalDialog{&mainWindow};
    modalDialog.setModal(true);
    QMessageBox messageBox{QMessageBox::Information, u"Information"_s, u"Bitte warten"_s,
                           QMessageBox::Ok, &mainWindow};
    const struct {
        const char* why;
        MountedVolume volume;
        bool diskomatOn;
        QWidget* modalWindow;
    } cases[] = {
        {"Diskomat off", dvd, false, nullptr},
        {"no VIDEO_TS folder", audioCd, true, nullptr},
        {"a modal dialog is open", dvd, true, &modalDialog},
        {"a message box is open", dvd, true, &messageBox},
        {"no mount point", {dvd.device, QString(), u"udf"_s}, true, nullptr},
    };
    // Every case starts a fresh flow over both discs, and the action would add at once. Any
    // showing, request or name read therefore fails the checks.
    for (const auto& c : cases) {
        DiscInsertion& flow = start({dvd, audioCd});
        diskomat.setChecked(c.diskomatOn);
        if (c.modalWindow != nullptr) {
            c.modalWindow->show();
        }
        const DiscDialogScript script(flow.dialog(), [](DiscDialog& dialog) { add(dialog); });
        flow.shell1MediaInserted(c.volume);
        EXPECT_EQ(script.showings(), 0) << c.why;
        EXPECT_TRUE(requested().empty()) << c.why;
        EXPECT_TRUE(namesRead.isEmpty()) << c.why;
        // Hidden again so the next case starts without a modal window.
        if (c.modalWindow != nullptr) {
            c.modalWindow->hide();
        }
    }
    EXPECT_TRUE(prompts.messages().empty());
}

// A child dialog shown without setModal does not count as a modal window.
TEST_F(DiscInsertionTest, AWindowThatIsNotModalLetsTheFlowRun) {
    const MountedVolume volume = disc(u"sr0"_s, u"DVD"_s, {u"VIDEO_TS"_s});
    DiscInsertion& flow = start({volume});
    discName = u"Der Film"_s;
    // As the add dialog, which takes the disc.
    QDialog besideTheMainWindow{&mainWindow};
    besideTheMainWindow.show();
    const DiscDialogScript script(flow.dialog(), [](DiscDialog& dialog) { add(dialog); });
    flow.shell1MediaInserted(volume);
    EXPECT_EQ(script.showings(), 1);
    EXPECT_EQ(requested().size(), 1U);
}

TEST_F(DiscInsertionTest, AnIso9660VolumeMayShowItsFoldersInLowerCase) {
    // On iso9660 the folder and IFO names are lower case, and the name reader must get that real
    // path.
    const MountedVolume volume = disc(u"sr0"_s, u"FILM"_s, {u"video_ts"_s}, "FILM", u"iso9660"_s);
    // An empty IFO file makes the lower-case path exist.
    QFile ifo(volume.mountPoint + u"/video_ts/video_ts.ifo"_s);
    ASSERT_TRUE(ifo.open(QIODevice::WriteOnly));
    DiscInsertion& flow = start({volume});
    const DiscDialogScript script(flow.dialog(), [](DiscDialog& dialog) { add(dialog); });
    flow.shell1MediaInserted(volume);
    EXPECT_EQ(namesRead, QStringList{ifo.fileName()});
    EXPECT_EQ(requested().size(), 1U);
}

TEST_F(DiscInsertionTest, ClosingTheDialogAddsNothing) {
    const MountedVolume volume = disc(u"sr0"_s, u"FILM"_s, {u"VIDEO_TS"_s}, "FILM");
    DiscInsertion& flow = start({volume});
    const DiscDialogScript script(flow.dialog(), [](DiscDialog& dialog) { cancel(dialog); });
    flow.shell1MediaInserted(volume);
    // The first script stays installed, so the second showing queues both actions. The first
    // script's count of 2 covers both insertions.
    const DiscDialogScript closeButton(flow.dialog(), [](DiscDialog& dialog) { dialog.close(); });
    flow.shell1MediaInserted(volume);
    EXPECT_EQ(script.showings(), 2);
    EXPECT_TRUE(requested().empty());
}

TEST_F(DiscInsertionTest, ADiscNameThatCannotBeReadIsReportedAndEndsTheFlow) {
    const MountedVolume volume = disc(u"sr0"_s, u"FILM"_s, {u"VIDEO_TS"_s}, "FILM");
    DiscInsertion& flow = start({volume});
    // Set after start(): the reader throws when called, and the queued Ok answers the error
    // message.
    nameError = "Eingabe-/Ausgabefehler";
    prompts.answer(Answer::Ok);
    const DiscDialogScript script(flow.dialog(), [](DiscDialog& dialog) { add(dialog); });
    flow.shell1MediaInserted(volume);
    // A failed name read ends the flow before the dialog; the exception's text becomes the error
    // message.
    EXPECT_EQ(script.showings(), 0);
    EXPECT_TRUE(requested().empty());
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.messages()[0].text, u"Eingabe-/Ausgabefehler"_s);
}

TEST_F(DiscInsertionTest, LookingForDiscsRunsTheFlowForEachReadyDvdInMountOrder) {
    const MountedVolume second = disc(u"sr1"_s, u"ZWEI"_s, {u"VIDEO_TS"_s}, "ZWEI");
    const MountedVolume first = disc(u"sr0"_s, u"EINS"_s, {u"VIDEO_TS"_s}, "EINS");
    const MountedVolume audioCd = disc(u"sr2"_s, u"AUDIO"_s, {}, "AUDIO");
    const MountedVolume stick = disc(u"sdb1"_s, u"STICK"_s, {u"VIDEO_TS"_s}, "STICK", u"vfat"_s);
    // Still in the table, but its mount point is gone: not ready.
    const MountedVolume gone{path(u"dev/sr3"_s), path(u"media/WEG"_s), u"udf"_s};
    // Table order sets the order of showings. Only sr1 and sr0 count as ready DVDs; the vfat stick
    // is passed over despite its VIDEO_TS, as are the audio CD and the vanished mount.
    DiscInsertion& flow = start({stick, second, audioCd, gone, first});
    QStringList proposed;
    const DiscDialogScript script(flow.dialog(), [&](DiscDialog& dialog) {
        proposed << child<QLineEdit>(dialog, u"titleEdit"_s).text();
        add(dialog);
    });

    // Runs the flow for each ready DVD in turn, each showing ending before the next begins.
    flow.lookForDiscs();

    // discName is empty, so the titles come from the labels.
    EXPECT_EQ(proposed, (QStringList{u"ZWEI"_s, u"EINS"_s}));
    // "MovieDB" is ticked at first: the add dialog is to look the titles up.
    EXPECT_EQ(requested(),
              (std::vector<Request>{{second.mountPoint + u'/', u"ZWEI"_s, {}, 0, true},
                                    {first.mountPoint + u'/', u"EINS"_s, {}, 0, true}}));

    // With the toggle off a new search shows nothing, so the count stays at 2.
    diskomat.setChecked(false);
    flow.lookForDiscs();
    EXPECT_EQ(script.showings(), 2);
}

TEST_F(DiscInsertionTest, ANewlyMountedDvdOpensTheDialogAndOneMountedMeanwhileIsIgnored) {
    const MountedVolume first = disc(u"sr0"_s, u"EINS"_s, {u"VIDEO_TS"_s}, "EINS");
    const MountedVolume second = disc(u"sr1"_s, u"ZWEI"_s, {u"VIDEO_TS"_s}, "ZWEI");
    // Started with no mounts, so the flow learns of discs only through the watcher's signals.
    DiscInsertion& flow = start();
    QSignalSpy mounted(watcher.get(), &MountWatcher::opticalVolumeMounted);
    QStringList proposed;
    const DiscDialogScript script(flow.dialog(), [&](DiscDialog& dialog) {
        proposed << child<QLineEdit>(dialog, u"titleEdit"_s).text();
        // The second disc arrives while the dialog is open: the flow sees it and lets it be.
        table.setMounts({first, second});
        // Waiting spins an event loop inside the dialog's, so the watcher can report the second
        // disc; processEvents lets the flow handle that report before the dialog is left.
        ASSERT_TRUE(mounted.wait(kPatience));
        QCoreApplication::processEvents();
        add(dialog);
    });

    // Mounting the first disc from outside starts the flow through the watcher, with no direct
    // call from the test.
    table.setMounts({first});

    // The dialog now opens from the event loop rather than inside a direct call, so the test waits
    // for the request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests->isEmpty(); }, kPatience));
    QCoreApplication::processEvents();
    // Two mounts were reported but there was only one showing: the disc mounted while the dialog
    // was open got no dialog of its own.
    EXPECT_EQ(mounted.size(), 2);
    EXPECT_EQ(script.showings(), 1);
    EXPECT_EQ(proposed, QStringList{u"EINS"_s});
    EXPECT_EQ(requested(),
              (std::vector<Request>{{first.mountPoint + u'/', u"EINS"_s, {}, 0, true}}));
}

}  // namespace
