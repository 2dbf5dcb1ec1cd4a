#include <gtest/gtest.h>

#include "comboboxaccessibility.h"
#include "guardedapplication.h"

int main(int argc, char** argv) {
    // A screen as large as a common desktop, so that the windows fit on it as they would there.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELLUVO_OFFSCREEN_SCREEN);
    GuardedApplication app(argc, argv);
    // Screen readers see the fields as the program shows them.
    nameComboBoxesByTheirLabels();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
