#pragma once

#include "mounttable.h"

#include <QObject>
#include <QString>
#include <functional>

class DiscDialog;
class ErrorHandler;
class MountWatcher;
class Prompts;
class QAction;
class QWidget;

// Reads the disc's own name from the text data of its VIDEO_TS.IFO, possibly empty; throws
// with the system's text when the file cannot be read.
using DiscNameReader = std::function<QString(const QString& videoTsIfo)>;

// Where the insertion flow finds discs and their names.
struct DiscSources {
    MountWatcher& watcher;
    DiscNameReader readName;
    // The folder of links named after volume labels.
    QString labelFolder;
};

// Offers a DVD for the collection when the system mounts it, or when the user asks with
// Ctrl+Alt+A: "DVD eingelegt" proposes a title and asks for the mastering and a cover, then
// the add dialog is asked to take the disc.
class DiscInsertion : public QObject {
    Q_OBJECT

public:
    // Nothing happens while the "Diskomat" option is off or a modal window of the program
    // shows (the disc dialog itself, message boxes and file dialogs included); the add dialog
    // is not modal and takes the disc.
    DiscInsertion(DiscSources sources, const QAction& diskomat, Prompts& prompts,
                  const ErrorHandler& errors, QWidget& mainWindow);

    // The insertion flow for one mounted volume.
    void shell1MediaInserted(const MountedVolume& volume);
    // The flow for each mounted optical volume that is ready and holds a VIDEO_TS folder, in
    // mount order.
    void lookForDiscs();

    DiscDialog& dialog() const { return *dialog_; }

Q_SIGNALS:
    // The user wants the disc added: the add dialog is to read it from `root` (which ends with
    // a separator) and take the title, the cover picture (empty for none) and the mastering
    // item (0 "Original-DVD", 1 "Kopie (1:1)", 2 "Kopie (re-authered)"); with `lookUp` it
    // looks the title up online first.
    void additionRequested(const QString& root, const QString& title, const QString& coverPath,
                           int mastering, bool lookUp);

private:
    void centreDialog();

    DiscSources sources_;
    const QAction& diskomat_;
    const ErrorHandler& errors_;
    QWidget& mainWindow_;
    DiscDialog* dialog_;
};
