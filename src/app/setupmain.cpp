// The setup program: installs the files carried in the archive appended to its own file.

#include "guardedapplication.h"
#include "processenvironment.h"
#include "programicon.h"
#include "qtgermantexts.h"
#include "qtprompts.h"
#include "settings.h"
#include "setupwizard.h"
#include "shortcutfolders.h"

#include <QTranslator>

namespace {

constexpr int kDamagedExitCode = 1;

}  // namespace

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    GuardedApplication application(argc, argv);
    useGermanSystemTexts();
    QApplication::setApplicationName(QStringLiteral("setupwizard"));
    QApplication::setApplicationDisplayName(QStringLiteral("Setup Wizard"));
    QApplication::setWindowIcon(programIcon());
    QTranslator qtTexts;
    installQtGermanTexts(qtTexts);

    QtPrompts prompts;
    // Values under the old key move as the main program moves them; nothing else is written
    // before the installation records itself.
    const std::unique_ptr<Settings> settings = Settings::openUserSettings();
    SetupWizard wizard(prompts, *settings, QCoreApplication::applicationFilePath(),
                       userShortcutFolders());
    prompts.setParentWindow(&wizard);
    application.setErrorHandler(&wizard.errorHandler());
    if (!wizard.readArchive()) {
        return kDamagedExitCode;
    }
    wizard.show();
    if (!wizard.confirmUpdate()) {
        return 0;
    }
    return QApplication::exec();
}
