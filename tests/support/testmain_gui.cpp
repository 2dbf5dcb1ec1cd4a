#include <gtest/gtest.h>

#include "guardedapplication.h"

int main(int argc, char** argv) {
    // A screen as large as a common desktop, so that the windows fit on it as they would there.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELLUVO_OFFSCREEN_SCREEN);
    GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
