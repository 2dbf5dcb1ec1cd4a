#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // No display is needed to lay out and paint text, also not when the tests are listed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
