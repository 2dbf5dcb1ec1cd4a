/*
 * Starts xcompmgr as a child process and watches, through the X selection a compositing manager
 * owns, whether it has taken over the screen and whether it has let go again after being
 * terminated.
 */
#include "x11compositor.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QTest>

#include <cstdlib>
#include <cstring>

X11Compositor::X11Compositor() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started without waiting; waitUntilActive is where a test learns whether it came up.
    process_.start(QStringLiteral("xcompmgr"), {});
}

X11Compositor::~X11Compositor() {
    process_.terminate();
    process_.waitForFinished();
    // The screen is drawn by the windows themselves again once the manager has let go of it.
    if (!QTest::qWaitFor([] { return !isCompositingActive(); })) {
        qWarning("The compositing manager did not let go of the screen.");
    }
}

bool X11Compositor::waitUntilActive() {
    if (!process_.waitForStarted()) {
        return false;
    }
    // qWaitFor keeps processing events while it polls, up to its default timeout.
    return QTest::qWaitFor([] { return isCompositingActive(); });
}

bool isCompositingActive() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when the application does not run on the xcb platform.
    if (x11 == nullptr) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    // A compositing manager owns the selection _NET_WM_CM_S<screen> (freedesktop's rule).
    const char* name = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    if (atom == nullptr) {
        return false;
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool owned = owner != nullptr && owner->owner != XCB_NONE;
    // xcb replies are allocated with malloc and belong to the caller; free on a null reply does
    // nothing.
    std::free(owner);
    std::free(atom);
    return owned;
}
