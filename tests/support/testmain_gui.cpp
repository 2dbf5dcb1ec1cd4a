#include <gtest/gtest.h>

#include "comboboxaccessibility.h"
#include "guardedapplication.h"
#include "processenvironment.h"
#include "testfont.h"
#include "webpagesupport.h"

#include <QThreadPool>

int main(int argc, char** argv) {
    // A screen as large as a common desktop, so that the windows fit on it as they would there.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELLUVO_OFFSCREEN_SCREEN);
    prepareWebPageSupport();
    ignoreFileSizeSignal();
    GuardedApplication app(argc, argv);
    // The tests see the texts the program shows.
    useGermanSystemTexts();
    if (!useTestFont()) {
        return 1;
    }
    // Screen readers see the fields as the program shows them.
    nameComboBoxesByTheirLabels();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Qt paints large areas on threads of its global pool, which stay idle for a while. Joining
    // them while the application still exists keeps the leak check at exit from meeting threads
    // on their way out, which made its tracer fail now and then on a busy machine.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
