/*
 * Drives the setup wizard through scripted prompts, a settings file and a generated setup program,
 * all kept in a temporary folder, and checks the wizard's texts, layout, accessibility and the
 * installation it performs. The fixture builds a current collection and packs it with a small
 * shell script into a setup program of version 2.25. It creates the wizard only on first use, so
 * each test can set settings and scripted answers beforehand. open() follows the real setup's
 * order: read the archive, show the window, then confirm an update. Installation runs when the
 * start link is clicked after a folder has been chosen through the browse button.
 */
#include "setupwizard.h"
#include "archiveheader.h"
#include "hoverlink.h"
#include "installfiles.h"
#include "namedchild.h"
#include "scriptedprompts.h"
#include "setupfiles.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The program packed into every setup file. Tests compare the installed file's bytes with it, and
// its size counts toward the shown installation size.
const QByteArray kProgram = "#!/bin/sh\necho Zelluvo\n";
// Expected texts of the error, completion and update-question messages, compared with what the
// scripted prompts recorded.
const QString kDamaged = QStringLiteral("Der Installer ist beschädigt, Setup wird beendet.");
const QString kFinished = QStringLiteral(
    "Die Installation wurde erfolgreich durchgeführt. Vielen Dank für Ihr Vertrauen in unser "
    "Produkt.");
const QString kUpdateQuestion = QStringLiteral(
    "Die installierte Programmversion ist auf dem neuesten Stand, das Update ist nicht "
    "erforderlich. Wollen Sie das Update trotzdem durchführen?");

// Set in the run at twice the scale that a test starts of itself.
constexpr char kScaledRun[] = "ZELLUVO_SETUP_SCALED_RUN";

// The label's text wrapped into the label as it stands, and the label inside the window.
void expectShownWhole(const QLabel& label) {
    // contentsRect excludes frame and margins, so the text must fit the area it is actually drawn
    // in.
    const QRect room = label.contentsRect();
    // Measures the text wrapped at word boundaries, with the label's own alignment, inside that
    // area. A width or height above the area's means part of the sentence would be cut off.
    const QRect needed = label.fontMetrics().boundingRect(
        room, static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    EXPECT_LE(needed.width(), room.width()) << label.text().toStdString();
    EXPECT_LE(needed.height(), room.height()) << label.text().toStdString();
    // Also checks the height the label itself asks for at its current width, which is what a
    // layout would give it.
    EXPECT_LE(label.heightForWidth(label.width()), label.height());
    const QWidget* window = label.window();
    // The label's rectangle, mapped to window coordinates, must lie inside the window. A label
    // whose text fits but which sticks out of the window still fails.
    EXPECT_TRUE(window->rect().contains(QRect(label.mapTo(window, QPoint()), label.size())));
}

class SetupWizardTest : public testing::Test {
protected:
    // Runs before each test, and a failing ASSERT here skips the test body. The collection is
    // written to a file and read back as bytes, so tests can compute the expected installation
    // size from it.
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        const QString carried = temp.filePath(QStringLiteral("carried.mdb"));
        makeCurrentCollection(carried);
        collection = readFile(carried);
        setupFile = makeSetupProgram(temp, QStringLiteral("2.25"), collection, kProgram);
        // An empty path means the setup program could not be built.
        ASSERT_FALSE(setupFile.isEmpty());
        // The target folder exists from the start, so choosing it enables the start link.
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // The wizard is built on first use and kept until wizard_ is reset. This lets a test change
    // settings and scripted answers before construction, and loops reset it to get a fresh window
    // for each case.
    SetupWizard& wizard() {
        if (!wizard_) {
            wizard_ = std::make_unique<SetupWizard>(prompts, *settings, setupFile, folders);
        }
        return *wizard_;
    }

    // The wizard as the setup program opens it: archive read, window shown, update confirmed.
    bool open() {
        // A false return means the setup stopped on a damaged archive, and the window is then
        // never shown.
        if (!wizard().readArchive()) {
            return false;
        }
        wizard().show();
        // Returns false when an installed version is up to date and the scripted answer declines.
        // Tests that expect the question must script the answer before calling.
        return wizard().confirmUpdate();
    }

    QString statusText() { return child<QLabel>(wizard(), "statusPanel").text(); }

    void chooseFolder(const QString& chosen) {
        // The answer is queued before the click, because the click consumes it and the test reads
        // the folder field right afterward.
        prompts.chooseFolderAnswer(chosen);
        child<QToolButton>(wizard(), "browseFolderButton").click();
    }

    void startInstallation() {
        // Scripts the acknowledgement of whichever message ends the installation, either the
        // completion notice or an error.
        prompts.answer(Answer::Ok);
        child<HoverLink>(wizard(), "startLink").click();
    }

    QTemporaryDir temp;
    // Declared after temp, so the temporary folder exists when this path and the following ones
    // are built from it.
    QString folder = temp.filePath(QStringLiteral("Mein Zelluvo"));
    // The desktop, menu and launcher folders all lie inside the temporary folder.
    ShortcutFolders folders{temp.filePath(QStringLiteral("Desktop")),
                            temp.filePath(QStringLiteral("applications")),
                            temp.filePath(QStringLiteral("bin"))};
    QByteArray collection;
    QString setupFile;
    // The settings file lives under the temporary folder. The damaged-trailer test expects its
    // folder to be absent until something is written.
    std::unique_ptr<Settings> settings =
        settingsInFile(temp.filePath(QStringLiteral("config/Zelluvo.conf")));
    ScriptedPrompts prompts;
    // Declared last, so it is destroyed before the prompts and settings it was constructed with.
    std::unique_ptr<SetupWizard> wizard_;
};

TEST_F(SetupWizardTest, ShowsItsTextsAndTheCarriedProgram) {
    // Without an installed version no question is asked, so open() needs no scripted answer.
    ASSERT_TRUE(open());

    EXPECT_EQ(wizard().windowTitle(), QStringLiteral("Tessaloft Setup Wizard"));
    EXPECT_EQ(wizard().size(), QSize(503, 331));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(wizard().minimumSize(), wizard().maximumSize());
    QStringList labels;
    for (const QLabel* label : wizard().findChildren<QLabel*>()) {
        labels << label->text();
    }
    for (const QString& text :
         {QStringLiteral("Willkommen!"),
          QStringLiteral("Der Tessaloft Installations-Assistent wird\n"
                         "Sie    bei     der    Einrichtung    Ihrer    Software\n"
                         "unterstützen."),
          QStringLiteral("Programm:"), QStringLiteral("Zelluvo - Version 2.25 (built 230105)"),
          QStringLiteral("Größe der Installation:"),
          QStringLiteral("%1 KBytes").arg((collection.size() + kProgram.size()) / 1024),
          QStringLiteral("Zielordner:")}) {
        EXPECT_TRUE(labels.contains(text)) << text.toStdString();
    }
    QStringList groups;
    for (const QGroupBox* group : wizard().findChildren<QGroupBox*>()) {
        groups << group->title();
    }
    // Compared as a list, so the three group boxes must also appear in this order.
    EXPECT_EQ(groups,
              QStringList({QStringLiteral("Programmdetails"), QStringLiteral("Installation"),
                           QStringLiteral("Verknüpfungen")}));
    const struct {
        const char* name;
        const char* text;
        bool checked;
    } boxes[] = {{"desktopShortcut", "Desktop", false},
                 {"startMenuShortcut", "Startmenü", true},
                 {"quickLaunchShortcut", "Quicklaunch", false}};
    for (const auto& box : boxes) {
        const auto* check = &child<QCheckBox>(wizard(), box.name);
        EXPECT_EQ(check->text(), QString::fromUtf8(box.text));
        EXPECT_EQ(check->isChecked(), box.checked) << box.name;
    }
    EXPECT_TRUE(child<QLineEdit>(wizard(), "folderEdit").isReadOnly());
    EXPECT_EQ(child<HoverLink>(wizard(), "startLink").text(), QStringLiteral("Starten"));
    // Disabled at first, because no existing folder has been chosen yet.
    EXPECT_FALSE(child<HoverLink>(wizard(), "startLink").isEnabled());
    EXPECT_EQ(child<QLabel>(wizard(), "statusPanel").width(), 380);
    EXPECT_FALSE(child<QLabel>(wizard(), "noticePanel").text().isEmpty());

    // Screenshots are written only when the environment variable names a folder.
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) {
        ASSERT_TRUE(wizard().grab().save(
            QDir(screenshots).filePath(QStringLiteral("zelluvo-setupwizard.png"))));
    }
}

TEST_F(SetupWizardTest, TheStatusLineShowsItsWholeSentenceAtOneAndTwiceTheScale) {
    // This variable is set only in the child run started at the end of this test, which runs at
    // twice the scale.
    const bool scaled = qEnvironmentVariableIsSet(kScaledRun);
    const QString screenshots = qEnvironmentVariable("ZELLUVO_SCREENSHOT_DIR");
    // An empty text means no installed version. "2.25" equals the carried version, so the update
    // question appears and is scripted to be answered Yes.
    for (const char* installed : {"", "2.25"}) {
        SCOPED_TRACE(installed);
        // A new window for each case, so the status line is computed from that case's settings.
        wizard_.reset();
        if (*installed != '\0') {
            settings->setValue(QStringLiteral("Version"), QString::fromLatin1(installed));
            prompts.answer(Answer::Yes);
        }
        ASSERT_TRUE(open());
        // Waits until the window is on screen, so sizes and the pixel ratio are those of a shown
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard()));
        EXPECT_EQ(wizard().devicePixelRatio(), scaled ? 2 : 1);
        const auto* status = &child<QLabel>(wizard(), "statusPanel");
        // Both status sentences end this way: the fresh one and the one naming the installed
        // version.
        EXPECT_TRUE(statusText().endsWith(QStringLiteral("auf Ihrem System installiert.")));
        EXPECT_EQ(status->width(), 380);
        // The label keeps its width in both cases, so the longer sentence with the version must
        // wrap within it.
        expectShownWhole(*status);
        EXPECT_EQ(wizard().size(), QSize(503, 331));
        if (!screenshots.isEmpty()) {
            ASSERT_TRUE(wizard().grab().save(
                QDir(screenshots)
                    .filePath(QStringLiteral("zelluvo-setupwizard-status-%1-%2x.png")
                                  .arg(*installed != '\0' ? QStringLiteral("installed")
                                                          : QStringLiteral("fresh"))
                                  .arg(scaled ? 2 : 1))));
        }
    }
    // The child run must not start another child.
    if (scaled) {
        return;
    }
    // The device pixel ratio is fixed when the application starts: the same test again at 2x.
    QProcess twice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kScaledRun), QStringLiteral("1"));
    // QT_SCALE_FACTOR 2 doubles the device pixel ratio in the child process.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    twice.setProcessEnvironment(environment);
    twice.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo* self = testing::UnitTest::GetInstance()->current_test_info();
    // Runs the same test binary with a filter naming only this test, so the child repeats exactly
    // this test.
    twice.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(self->test_suite_name()),
                          QString::fromLatin1(self->name()))});
    // The child gets up to 60 seconds; a hang fails the assertion.
    ASSERT_TRUE(twice.waitForFinished(60000));
    const QByteArray output = twice.readAll();
    EXPECT_EQ(twice.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(twice.exitCode(), 0) << output.toStdString();
    // A filter matching no test also exits with 0, so the output must report one passed test.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(SetupWizardTest, ScreenReadersNameTheShortcutGroup) {
    ASSERT_TRUE(open());
    // All three check boxes must share one parent, the widget a screen reader announces as their
    // group.
    const QCheckBox* desktop = &child<QCheckBox>(wizard(), "desktopShortcut");
    QWidget* group = desktop->parentWidget();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, child<QCheckBox>(wizard(), "startMenuShortcut").parentWidget());
    EXPECT_EQ(group, child<QCheckBox>(wizard(), "quickLaunchShortcut").parentWidget());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(group);
    ASSERT_NE(accessible, nullptr);
    // A grouping role named after the group's title lets a screen reader say which group the check
    // boxes belong to.
    EXPECT_EQ(accessible->role(), QAccessible::Grouping);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Verknüpfungen"));
    QStringList members;
    // The children's names must match the check box texts, in order.
    for (int i = 0; i < accessible->childCount(); ++i) {
        members << accessible->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(members, QStringList({QStringLiteral("Desktop"), QStringLiteral("Startmenü"),
                                    QStringLiteral("Quicklaunch")}));
}

TEST_F(SetupWizardTest, AFreshSystemIsToldSoAndNotAsked) {
    ASSERT_TRUE(open());
    // With no version in the settings, the status says "not installed" and no message box appears.
    EXPECT_EQ(statusText(),
              QStringLiteral("Das Programm ist noch nicht auf Ihrem System installiert."));
    EXPECT_TRUE(prompts.messages().empty());
    EXPECT_TRUE(wizard().isVisible());
}

TEST_F(SetupWizardTest, AnInstalledVersionAsNewAsTheCarriedOneAsksFirst) {
    // Versions compare as decimal numbers. 2.3 is above 2.25 and counts as up to date, so the user
    // is asked; 2.24 is below, so setup proceeds without a question and the Ok answer is never
    // scripted. Answering No stops the setup and hides the window.
    const struct {
        const char* installed;
        bool asked;
        Answer answer;
        bool goesOn;
    } cases[] = {{"2.25", true, Answer::Yes, true},
                 {"2.25", true, Answer::No, false},
                 {"2.3", true, Answer::No, false},
                 {"2.24", false, Answer::Ok, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        wizard_.reset();
        settings->setValue(QStringLiteral("Version"), QString::fromLatin1(c.installed));
        // A fresh prompts object per case, so message counts start at zero.
        ScriptedPrompts asked;
        if (c.asked) {
            asked.answer(c.answer);
        }
        // Built directly rather than through wizard(), so the window is destroyed at the end of
        // each iteration.
        SetupWizard window(asked, *settings, setupFile, folders);
        ASSERT_TRUE(window.readArchive());
        window.show();
        EXPECT_EQ(window.confirmUpdate(), c.goesOn);
        EXPECT_EQ(window.isVisible(), c.goesOn);
        EXPECT_EQ(asked.messages().size(), c.asked ? 1U : 0U);
        if (c.asked) {
            EXPECT_EQ(asked.lastText(), kUpdateQuestion);
            EXPECT_EQ(asked.messages().back().buttons, Buttons::YesNo);
        }
        // The status names the installed version whether or not the update goes on.
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("statusPanel"))->text(),
                  QStringLiteral("Eine Version des Programms (%1) ist auf Ihrem System "
                                 "installiert.")
                      .arg(QString::fromLatin1(c.installed)));
    }
}

TEST_F(SetupWizardTest, AProgramThatRanWithoutARecordedVersionCountsAsNotInstalled) {
    // The main program writes its settings without "Version" when it was never installed.
    settings->setValue(QStringLiteral("Database"), temp.filePath(QStringLiteral("movies.mdb")));
    // Absent, empty and blank versions must all read as "not installed", even though a settings
    // file with a database entry exists.
    for (const char* recorded : std::initializer_list<const char*>{nullptr, "", "  ", "\t "}) {
        SCOPED_TRACE(recorded == nullptr ? "none" : recorded);
        wizard_.reset();
        if (recorded != nullptr) {
            settings->setValue(QStringLiteral("Version"), QString::fromLatin1(recorded));
        }
        // Written to disk so that the file exists, which means the wizard cannot judge by a
        // missing settings file.
        settings->sync();
        ASSERT_TRUE(settings->exists());

        ASSERT_TRUE(open());

        EXPECT_EQ(statusText(),
                  QStringLiteral("Das Programm ist noch nicht auf Ihrem System installiert."));
        EXPECT_TRUE(prompts.messages().empty());
    }
}

TEST_F(SetupWizardTest, ADamagedTrailerEndsTheSetupBeforeAnythingIsWritten) {
    QByteArray bytes = readFile(setupFile);
    // Overwrites five bytes starting twelve bytes before the end, inside the trailer, so the
    // archive can no longer be read.
    bytes.replace(bytes.size() - 12, 5, "LASTX");
    setupFile = writeFile(temp, QStringLiteral("damaged"), bytes);
    // Acknowledges the error message.
    prompts.answer(Answer::Ok);

    EXPECT_FALSE(wizard().readArchive());

    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Error);
    EXPECT_EQ(prompts.lastText(), kDamaged);
    EXPECT_FALSE(wizard().isVisible());
    // Nothing was written; not even the settings folder was created.
    EXPECT_FALSE(QFileInfo::exists(settings->folder()));
}

TEST_F(SetupWizardTest, StartenIsEnabledOnlyForAnExistingFolder) {
    ASSERT_TRUE(open());
    const auto* start = &child<HoverLink>(wizard(), "startLink");

    chooseFolder(temp.filePath(QStringLiteral("gibt es nicht")));
    EXPECT_EQ(child<QLineEdit>(wizard(), "folderEdit").text(),
              temp.filePath(QStringLiteral("gibt es nicht/")));
    // The folder does not exist, so installing stays disabled.
    EXPECT_FALSE(start->isEnabled());

    chooseFolder(folder);
    EXPECT_EQ(child<QLineEdit>(wizard(), "folderEdit").text(), folder + QLatin1Char('/'));
    EXPECT_TRUE(start->isEnabled());

    // Cancelling keeps the folder.
    prompts.chooseFolderAnswer(std::nullopt);
    child<QToolButton>(wizard(), "browseFolderButton").click();
    EXPECT_EQ(child<QLineEdit>(wizard(), "folderEdit").text(), folder + QLatin1Char('/'));
    EXPECT_TRUE(start->isEnabled());

    // Three clicks gave three folder requests, each with the same title and an empty start folder,
    // even after a folder was chosen.
    EXPECT_EQ(prompts.folderTitles(), QStringList(3, QStringLiteral("Ordner suchen")));
    EXPECT_EQ(prompts.folderStarts(), QStringList(3, QString()));
}

TEST_F(SetupWizardTest, StartenInstallsCreatesTheChosenShortcutsAndCloses) {
    ASSERT_TRUE(open());
    chooseFolder(folder);
    child<QCheckBox>(wizard(), "desktopShortcut").setChecked(true);
    child<QCheckBox>(wizard(), "quickLaunchShortcut").setChecked(true);

    startInstallation();

    EXPECT_EQ(prompts.lastText(), kFinished);
    // Completion is reported as an information message, and the window then closes.
    EXPECT_EQ(prompts.messages().back().kind, MessageKind::Information);
    EXPECT_FALSE(wizard().isVisible());
    const QString installed = folder + QLatin1Char('/');
    EXPECT_EQ(readFile(installed + QStringLiteral("zelluvo")), kProgram);
    // The carried collection is installed as movies.mdb in the chosen folder, and the settings
    // point to that copy.
    EXPECT_TRUE(hasGenres(installed + QStringLiteral("movies.mdb")));
    EXPECT_EQ(settings->value(QStringLiteral("Version")), QStringLiteral("2.25"));
    EXPECT_EQ(settings->value(QStringLiteral("Database")),
              installed + QStringLiteral("movies.mdb"));
    EXPECT_EQ(filesBelow(temp.filePath(QStringLiteral("Desktop"))),
              QStringList({QStringLiteral("Zelluvo.desktop")}));
    // The menu entry goes into a subfolder, so both the subfolder and the file are listed.
    EXPECT_EQ(
        filesBelow(temp.filePath(QStringLiteral("applications"))),
        QStringList({QStringLiteral("Tessaloft"), QStringLiteral("Tessaloft/Zelluvo.desktop")}));
    EXPECT_EQ(filesBelow(temp.filePath(QStringLiteral("bin"))),
              QStringList({QStringLiteral("zelluvo")}));
}

TEST_F(SetupWizardTest, WithNoShortcutCheckedTheRestStillRuns) {
    ASSERT_TRUE(open());
    chooseFolder(folder);
    // Unchecking the only default shortcut leaves none chosen.
    child<QCheckBox>(wizard(), "startMenuShortcut").setChecked(false);

    startInstallation();

    EXPECT_EQ(prompts.lastText(), kFinished);
    EXPECT_EQ(settings->value(QStringLiteral("Version")), QStringLiteral("2.25"));
    // No shortcut folder is created at all when nothing is chosen.
    for (const char* shortcutFolder : {"Desktop", "applications", "bin"}) {
        EXPECT_FALSE(QFileInfo::exists(temp.filePath(QString::fromLatin1(shortcutFolder))))
            << shortcutFolder;
    }
}

TEST_F(SetupWizardTest, ADamagedRecordEndsTheSetupKeepingTheFilesBeforeIt) {
    // The wizard has already read the archive; the damage is made afterward, so only the
    // installation meets it.
    ASSERT_TRUE(open());
    QByteArray bytes = readFile(setupFile);
    // Finds the second occurrence of the record marker. Changing its first byte damages the second
    // record and leaves the first intact.
    const qsizetype second = bytes.indexOf("FILEC", bytes.indexOf("FILEC") + 1);
    ASSERT_GT(second, 0);
    bytes[second] = 'X';
    writeFile(temp, QStringLiteral("setupwizard"), bytes);
    chooseFolder(folder);
    prompts.answer(Answer::Ok);

    child<HoverLink>(wizard(), "startLink").click();

    EXPECT_EQ(prompts.lastText(), kDamaged);
    EXPECT_FALSE(wizard().isVisible());
    // The record before the damaged one was written and stays, and no version is recorded.
    EXPECT_EQ(filesBelow(folder), QStringList({QStringLiteral("movies.mdb")}));
    EXPECT_FALSE(settings->contains(QStringLiteral("Version")));
}

TEST_F(SetupWizardTest, AFailingStepIsShownAndTheWindowStaysOpen) {
    // 1500 bytes of text that are not a database, set as the existing collection's path.
    const QString notACollection =
        writeFile(temp, QStringLiteral("kaputt.mdb"), QByteArray("keine Datenbank").repeated(100));
    settings->setValue(QStringLiteral("Database"), notACollection);
    ASSERT_TRUE(open());
    chooseFolder(folder);

    startInstallation();

    // Exactly one error message and no completion notice; the window stays open.
    ASSERT_EQ(prompts.messages().size(), 1U);
    EXPECT_EQ(prompts.messages().front().kind, MessageKind::Error);
    EXPECT_NE(prompts.lastText(), kFinished);
    EXPECT_TRUE(wizard().isVisible());
}

TEST_F(SetupWizardTest, TheControlsAreReachedByTabInTheirOrder) {
    ASSERT_TRUE(open());
    // The start link can only take focus once it is enabled, which needs an existing folder.
    chooseFolder(folder);
    wizard().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard()));
    child<QLineEdit>(wizard(), "folderEdit").setFocus();
    QStringList order;
    // Six names: the focused widget is recorded before each Tab, starting from the folder field.
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order,
              QStringList({QStringLiteral("folderEdit"), QStringLiteral("browseFolderButton"),
                           QStringLiteral("desktopShortcut"), QStringLiteral("startMenuShortcut"),
                           QStringLiteral("quickLaunchShortcut"), QStringLiteral("startLink")}));
    // The browse button's accessible name is the title of the folder request.
    EXPECT_EQ(child<QToolButton>(wizard(), "browseFolderButton").accessibleName(),
              QStringLiteral("Ordner suchen"));
}

}  // namespace
