#pragma once

#include "archiveheader.h"
#include "errorhandler.h"
#include "shortcutfolders.h"

#include <QMainWindow>

class HoverLink;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class Prompts;
class Settings;

// The setup program's window: shows the version it carries and whether one is installed, lets
// the user choose the installation folder and the shortcuts, and installs on "Starten".
class SetupWizard : public QMainWindow {
    Q_OBJECT

public:
    // `setupFile` is the setup program carrying the archive, normally the running program itself.
    SetupWizard(Prompts& prompts, Settings& settings, QString setupFile,
                ShortcutFolders shortcutFolders, QWidget* parent = nullptr);

    // Reads the installed version and the archive's header. False after telling the user that
    // the archive is damaged: the setup program ends then.
    bool readArchive();
    // Asks whether to install anyway when the installed version is as new as the carried one.
    // False when the user declines: the setup program ends then.
    bool confirmUpdate();

    const ErrorHandler& errorHandler() const { return errors_; }

private:
    void chooseFolder();
    void install();
    void endWithDamagedArchive();

    Prompts& prompts_;
    Settings& settings_;
    ErrorHandler errors_;
    QString setupFile_;
    ShortcutFolders shortcutFolders_;
    ArchiveHeader archive_;
    QString installedVersion_;

    QLabel* product_;
    QLabel* size_;
    QLineEdit* folder_;
    QToolButton* browse_;
    QCheckBox* desktop_;
    QCheckBox* startMenu_;
    QCheckBox* quickLaunch_;
    HoverLink* start_;
    QLabel* status_;
};
