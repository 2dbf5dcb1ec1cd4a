#pragma once

#include "clock.h"
#include "database.h"
#include "errorhandler.h"

#include <QString>
#include <QStringList>
#include <memory>

struct CollectionTables;
class MainWindow;
class MountTableSource;
class OnlineServices;
class Prompts;
class Settings;
class UrlOpener;

// The program's start: finds and opens the collection, then creates the main window on it.
// Owns the connection, the table objects and the main window for the whole run.
class Program {
public:
    // `mounts` tells the main window of discs that the system mounts; `browser` opens web
    // addresses; `clock` gives the day that new and lent media are stamped with.
    Program(Settings& settings, Prompts& prompts, MountTableSource& mounts, UrlOpener& browser,
            const Clock& clock);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False after telling the user why the program cannot start; nothing is saved then.
    // `arguments` excludes the program's own name.
    bool start(const QStringList& arguments, const QString& programFolder);

    // The main window after a successful start, else null.
    MainWindow* mainWindow() const { return window_.get(); }
    // The online services after a successful start, else null.
    OnlineServices* onlineServices() const { return online_.get(); }
    const ErrorHandler& errorHandler() const { return errors_; }

private:
    Settings& settings_;
    Prompts& prompts_;
    MountTableSource& mounts_;
    UrlOpener& browser_;
    const Clock& clock_;
    ErrorHandler errors_;
    Database database_;
    std::unique_ptr<CollectionTables> tables_;
    std::unique_ptr<OnlineServices> online_;
    std::unique_ptr<MainWindow> window_;
};

// The exit code of a program that could not start.
inline constexpr int kStartFailedExitCode = 1;
