/*
 * Starts the program in four steps. It finds the collection file from the stored setting, the
 * arguments and the program folder, and removes leftovers of a killed compaction or backup. It
 * then opens the file and finally creates the tables, online services and main window over it. If
 * finding or opening fails, it shows one error message and returns false before the setting
 * changes or the window exists.
 */
#include "program.h"

#include "collectionfile.h"
#include "collectiontables.h"
#include "databaselocation.h"
#include "leftovers.h"
#include "mainwindow.h"
#include "onlineservices.h"
#include "prompts.h"
#include "settings.h"

#include <QFileInfo>
#include <exception>

Program::Program(Settings& settings, Prompts& prompts, MountTableSource& mounts, UrlOpener& browser,
                 const Clock& clock)
    : settings_(settings),
      prompts_(prompts),
      mounts_(mounts),
      browser_(browser),
      clock_(clock),
      errors_(prompts) {}

Program::~Program() = default;

bool Program::start(const QStringList& arguments, const QString& programFolder) {
    // The same key is read to find the file and written back after a successful open.
    const QString databaseSetting = QStringLiteral("Database");
    const std::optional<DatabaseLocation> location =
        resolveDatabasePath(settings_.value(databaseSetting), arguments, programFolder);
    if (!location) {
        prompts_.message(MessageKind::Error, missingDatabaseText(), Buttons::Ok);
        return false;
    }
    // A compaction or backup that was killed has left a partial copy.
    Leftovers::inSettingsFolder(settings_.folder()).removeAfterKill(location->path);
    try {
        openCollection(database_, location->path);
    } catch (const std::exception& error) {
        // The text names the file and says what is wrong with it.
        prompts_.message(MessageKind::Error, QString::fromUtf8(error.what()), Buttons::Ok);
        return false;
    }
    // A path given on the command line is used for this run only; the stored setting stays as it
    // was.
    if (!location->fromCommandLine) {
        // The path is stored as absolute, so a later start from another working directory still
        // names the same file.
        settings_.setValue(databaseSetting, QFileInfo(location->path).absoluteFilePath());
        settings_.sync();
    }
    // The main window takes the tables and the online services by reference, so both are created
    // before it. Because window_ is declared after them, it is also destroyed first.
    tables_ = std::make_unique<CollectionTables>(database_);
    online_ = std::make_unique<OnlineServices>(settings_, browser_);
    window_ = std::make_unique<MainWindow>(database_, *tables_, settings_, prompts_, errors_,
                                           clock_, mounts_, *online_, programFolder);
    return true;
}
