#include "guardedapplication.h"
#include "mainwindow.h"
#include "program.h"
#include "qtprompts.h"
#include "settings.h"
#include "shortcutnames.h"

int main(int argc, char** argv) {
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelluvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelluvo"));
    GermanShortcutNames shortcutNames;
    QApplication::installTranslator(&shortcutNames);

    QtPrompts prompts;
    const std::unique_ptr<Settings> settings = Settings::openUserSettings();
    Program program(*settings, prompts);
    if (!program.start(QApplication::arguments().mid(1), QApplication::applicationDirPath())) {
        return kStartFailedExitCode;
    }
    prompts.setParentWindow(program.mainWindow());
    application.setErrorHandler(&program.errorHandler());
    program.mainWindow()->show();
    return QApplication::exec();
}
