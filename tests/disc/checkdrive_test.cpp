/*
 * Checks that checkdrive accepts an existing folder and the filesystem root, and refuses a path
 * that does not exist and an empty string.
 */
#include "checkdrive.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(CheckDrive, AMountedVolumeIsReadyAndAMissingOneIsNot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(checkdrive(folder.path()));
    EXPECT_TRUE(checkdrive(u"/"_s));
    EXPECT_FALSE(checkdrive(folder.filePath(u"ausgeworfen"_s)));
    EXPECT_FALSE(checkdrive(QString()));
}

}  // namespace
