#include "comboboxaccessibility.h"
#include "guardedapplication.h"
#include "virtualxserver.h"
#include "webpagesupport.h"

#include <gtest/gtest.h>
#include <QThreadPool>

int main(int argc, char** argv) {
    // A real X server of the program's own, as large as a common desktop at twice the scale
    // (QT_SCALE_FACTOR=2 for a high-resolution screen still finds room for every window). It
    // outlives the application, which is its client.
    const VirtualXServer server(QStringLiteral("3200x2400x24"));
    if (server.display().isEmpty()) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    prepareWebPageSupport();
    int result = 0;
    {
        GuardedApplication app(argc, argv);
        nameComboBoxesByTheirLabels();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        QThreadPool::globalInstance()->waitForDone();
    }
    return result;
}
