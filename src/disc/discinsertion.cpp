#include "discinsertion.h"

#include "checkdrive.h"
#include "discdialog.h"
#include "errorhandler.h"
#include "mountwatcher.h"
#include "screenplacement.h"
#include "videots.h"
#include "volumelabel.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

DiscInsertion::DiscInsertion(DiscSources sources, const QAction& diskomat, Prompts& prompts,
                             const ErrorHandler& errors, QWidget& mainWindow)
    : QObject(&mainWindow),
      sources_(std::move(sources)),
      diskomat_(diskomat),
      errors_(errors),
      mainWindow_(mainWindow),
      dialog_(new DiscDialog(prompts, &mainWindow)) {
    connect(&sources_.watcher, &MountWatcher::opticalVolumeMounted, this,
            [this](const MountedVolume& volume) {
                // Run once the watcher is done, so that a disc mounted while the dialog is open
                // is noticed, and ignored, as any other.
                QMetaObject::invokeMethod(
                    this, [this, volume] { shell1MediaInserted(volume); }, Qt::QueuedConnection);
            });
}

void DiscInsertion::shell1MediaInserted(const MountedVolume& volume) {
    // Whatever modal window shows, the user is busy with it: the disc dialog must not open
    // over it.
    if (!diskomat_.isChecked() || volume.mountPoint.isEmpty() ||
        QApplication::activeModalWidget() != nullptr) {
        return;
    }
    const QString root =
        volume.mountPoint.endsWith(u'/') ? volume.mountPoint : QString(volume.mountPoint + u'/');
    const QString videoTs = findVideoTs(root);
    if (videoTs.isEmpty()) {
        return;
    }
    QString title;
    if (!errors_.guard([&] { title = sources_.readName(videoManagerFile(videoTs)); })) {
        return;
    }
    if (title.isEmpty()) {
        title = volumeLabel(volume.device, sources_.labelFolder).trimmed();
    }
    dialog_->prepare(title);
    centreDialog();
    const int result = dialog_->exec();
    if (result != DiscDialog::kAdd && result != DiscDialog::kAddAndLookUp) {
        return;
    }
    Q_EMIT additionRequested(root, dialog_->title(), dialog_->coverPath(), dialog_->mastering(),
                             result == DiscDialog::kAddAndLookUp);
}

void DiscInsertion::lookForDiscs() {
    // A copy: the table may be read again while a dialog of the flow is open.
    const std::vector<MountedVolume> volumes = sources_.watcher.opticalVolumes();
    for (const MountedVolume& volume : volumes) {
        if (checkdrive(volume.mountPoint) && !findVideoTs(volume.mountPoint).isEmpty()) {
            shell1MediaInserted(volume);
        }
    }
}

void DiscInsertion::centreDialog() {
    QRect place(QPoint(), dialog_->frameGeometry().size());
    place.moveCenter(mainWindow_.frameGeometry().center());
    dialog_->move(fitOnScreen(place).topLeft());
}
