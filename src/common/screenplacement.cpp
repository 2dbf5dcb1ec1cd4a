/*
 * Places windows on the screens Qt reports. The screen that shares the largest area with a
 * rectangle is chosen, and the rectangle is fitted into that screen's available area; moves and
 * kept positions both pass through this fit. When there is no primary screen and no screen
 * overlaps the rectangle, the rectangle is returned unchanged.
 */
#include "screenplacement.h"

#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

qint64 sharedArea(const QRect& window, const QRect& screen) {
    const QRect shared = window.intersected(screen);
    // Widened to 64 bits before multiplying, so that large rectangles cannot overflow int.
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

const QScreen* screenShowingMostOf(const QRect& window) {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = best != nullptr ? sharedArea(window, best->geometry()) : 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qint64 area = sharedArea(window, screen->geometry());
        // Only a strictly larger overlap replaces the primary screen, so ties and rectangles that
        // lie on no screen stay with it.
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

void moveOnScreen(QWidget& window, QPoint topLeft) {
    window.move(fitOnScreen(QRect(topLeft, window.size())).topLeft());
}

void placeAtKeptPosition(QWidget& window, const std::optional<QPoint>& kept) {
    // A position on a screen that is gone would put the window out of reach.
    if (kept && QGuiApplication::screenAt(*kept) != nullptr) {
        moveOnScreen(window, *kept);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        moveOnScreen(window, desktop.topLeft() + centredPosition(desktop.size(), window.size()));
    }
}
