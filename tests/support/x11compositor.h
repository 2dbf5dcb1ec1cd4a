#pragma once

#include <QProcess>

// A compositing manager (xcompmgr) on the application's X display while the object lives. On a
// composited display every window is drawn off screen and the manager puts the picture together,
// so what the screen shows can differ from what the program painted.
class X11Compositor {
public:
    X11Compositor();
    ~X11Compositor();
    X11Compositor(const X11Compositor&) = delete;
    X11Compositor& operator=(const X11Compositor&) = delete;

    // Waits until the manager has taken over the screen; false when it does not.
    bool waitUntilActive();

private:
    QProcess process_;
};

// True while a compositing manager owns the application's default X screen.
bool isCompositingActive();
