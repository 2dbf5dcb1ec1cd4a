#include "clock.h"
#include "comboboxaccessibility.h"
#include "desktopurlopener.h"
#include "guardedapplication.h"
#include "mainwindow.h"
#include "processenvironment.h"
#include "procmounttable.h"
#include "program.h"
#include "programicon.h"
#include "qtgermantexts.h"
#include "qtprompts.h"
#include "settings.h"
#include "shortcutnames.h"
#include "webpagesupport.h"

#include <QTranslator>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    prepareWebPageSupport();
    GuardedApplication application(argc, argv);
    useGermanSystemTexts();
    QApplication::setApplicationName(QStringLiteral("Zelluvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelluvo"));
    // Task bars and window switchers find the icon and the desktop entry by these.
    QApplication::setWindowIcon(programIcon());
    QApplication::setDesktopFileName(QStringLiteral("zelluvo"));
    QTranslator qtTexts;
    installQtGermanTexts(qtTexts);
    // Installed last, so it is asked first: the keys keep the names of a German keyboard even
    // where Qt's translation is missing.
    GermanShortcutNames shortcutNames;
    QApplication::installTranslator(&shortcutNames);
    nameComboBoxesByTheirLabels();

    QtPrompts prompts;
    const std::unique_ptr<Settings> settings = Settings::openUserSettings();
    ProcMountTable mounts;
    DesktopUrlOpener browser;
    SystemClock clock;
    Program program(*settings, prompts, mounts, browser, clock);
    if (!program.start(QApplication::arguments().mid(1), QApplication::applicationDirPath())) {
        return kStartFailedExitCode;
    }
    prompts.setParentWindow(program.mainWindow());
    application.setErrorHandler(&program.errorHandler());
    program.mainWindow()->show();
    return QApplication::exec();
}
