#include <gtest/gtest.h>

#include "processenvironment.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    // The tests see the texts the program shows.
    useGermanSystemTexts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
