#include "mainwindow.h"
#include "program.h"
#include "qtprompts.h"
#include "settings.h"
#include "shortcutnames.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
    program.mainWindow()->show();
    return QApplication::exec();
}
