#include "programicon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

TEST(ProgramIconTest, IsCompiledInAndDrawn) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage drawn = icon.pixmap(QSize(64, 64)).toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), QSize(64, 64));
    // The reel fills the middle; the corner above the film stays clear.
    EXPECT_GT(qAlpha(drawn.pixel(10, 32)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(63, 0)), 0);
}

}  // namespace
