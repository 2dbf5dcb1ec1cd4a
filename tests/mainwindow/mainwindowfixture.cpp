/*
 * Builds a temporary folder for each main-window test, holding a program folder, a collection of
 * three media and a settings file that points at that collection. start() builds the Program over
 * these settings with scripted prompts, a fake mount table, a recording browser and a fixed clock.
 * setSetting writes and syncs at once, so values set before start() are in the file when the
 * program starts. The list and window helpers reach the main window through program, so start()
 * must have run before they are called.
 */
#include "mainwindowfixture.h"

#include "collectionlist.h"
#include "editdialog.h"
#include "mainwindow.h"
#include "saveconfirmation.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <stdexcept>

void MainWindowFixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    // start() hands programFolder to the program, so the folder is created here before any test
    // starts it.
    QDir(folder.path()).mkdir(QStringLiteral("programm"));
    createCollection(collectionPath, threeMedia());
    settings = settingsInFile(settingsPath);
    // Points the program at the collection just created; a test can override it with setSetting
    // before start().
    setSetting("Database", collectionPath);
}

void MainWindowFixture::TearDown() {
    // Closing windows may still ask; the prompts report what nobody expected when they go.
    program.reset();
}

void MainWindowFixture::setSetting(const char* name, const QString& value) {
    settings->setValue(QString::fromLatin1(name), value);
    // Syncing writes the value to the settings file at once, so a program started afterwards finds
    // it there.
    settings->sync();
}

QString MainWindowFixture::setting(const char* name) const {
    return settings->value(QString::fromLatin1(name));
}

MainWindow& MainWindowFixture::start(const QStringList& arguments) {
    // Each call builds a new Program over the shared fakes; assigning to the unique_ptr destroys
    // any earlier one.
    program = std::make_unique<Program>(*settings, prompts, mounts, browser, clock);
    if (!program->start(arguments, programFolder)) {
        // The exception carries the last prompt text, so a failed start shows what the program
        // last told the user.
        throw std::runtime_error("the program did not start: " + prompts.lastText().toStdString());
    }
    return *program->mainWindow();
}

MainWindow& MainWindowFixture::startShown() {
    MainWindow& window = start();
    window.show();
    window.activateWindow();
    // Waits until the window is exposed, so key clicks and positions in the tests act on a window
    // that is really on screen.
    if (!QTest::qWaitForWindowExposed(&window)) {
        throw std::runtime_error("the main window was not shown");
    }
    return window;
}

void MainWindowFixture::selectRows(const std::vector<int>& rows) {
    CollectionList& list = program->mainWindow()->collectionList();
    // Clearing first makes the selection exactly the given rows, and Select with Rows adds whole
    // rows: {2, 0} selects rows 0 and 2, and an empty list leaves nothing selected.
    list.clearSelection();
    for (const int row : rows) {
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void MainWindowFixture::saveConfirmed(EditDialog& dialog) {
    auto* popup = dialog.findChild<SaveConfirmation*>(QStringLiteral("saveConfirmation"));
    // A zero-interval timer fires from the event loop that runs while the modal confirmation is
    // open, and accepts the confirmation once it is visible; keyClick returns after that, and the
    // timer is then stopped.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, popup, [popup] {
        if (popup->isVisible()) {
            popup->accept();
        }
    });
    watch.start();
    QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
    watch.stop();
}

void MainWindowFixture::closeWindow() {
    program->mainWindow()->close();
}
