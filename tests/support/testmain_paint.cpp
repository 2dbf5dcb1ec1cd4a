#include <gtest/gtest.h>

#include "processenvironment.h"
#include "testfont.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // No display is needed to lay out and paint text, also not when the tests are listed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ignoreFileSizeSignal();
    QGuiApplication app(argc, argv);
    // The tests see the texts the program shows.
    useGermanSystemTexts();
    if (!useTestFont()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
