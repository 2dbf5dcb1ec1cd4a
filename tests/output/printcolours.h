#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>

// Colours as the page rasteriser gives them back, a step of rounding apart at most.
inline ::testing::AssertionResult closeTo(const QColor& actual, const QColor& expected) {
    if (std::abs(actual.red() - expected.red()) <= 2 &&
        std::abs(actual.green() - expected.green()) <= 2 &&
        std::abs(actual.blue() - expected.blue()) <= 2) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual.name().toStdString() << " is not " << expected.name().toStdString();
}
