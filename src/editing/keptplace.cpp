#include "keptplace.h"

#include "screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeFromPrg(QWidget& dialog, Table& prg, const DialogPositionColumns& columns) {
    const std::optional<QPoint> kept = readDialogPosition(prg, columns);
    // A position on a screen that is gone would put the dialog out of reach.
    if (kept && QGuiApplication::screenAt(*kept) != nullptr) {
        dialog.move(fitOnScreen(QRect(*kept, dialog.size())).topLeft());
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        const QRect centred(desktop.topLeft() + centredPosition(desktop.size(), dialog.size()),
                            dialog.size());
        dialog.move(fitOnScreen(centred).topLeft());
    }
}
