/*
 * Shares OpenGL contexts and, when the effective user is root, turns off the browser sandbox.
 */
#include "webpagesupport.h"

#include <unistd.h>
#include <QCoreApplication>

void prepareWebPageSupport() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}
