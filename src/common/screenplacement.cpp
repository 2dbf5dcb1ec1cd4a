#include "screenplacement.h"

#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

qint64 sharedArea(const QRect& window, const QRect& screen) {
    const QRect shared = window.intersected(screen);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

const QScreen* screenShowingMostOf(const QRect& window) {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = best != nullptr ? sharedArea(window, best->geometry()) : 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 area = sharedArea(window, screen->geometry());
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

QRect fitOnScreen(const QRect& window) {
    const QScreen* screen = screenShowingMostOf(window);
    return screen != nullptr ? fitIntoArea(window, screen->availableGeometry()) : window;
}
