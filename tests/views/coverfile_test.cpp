/*
 * Checks resolveCoverFile against real files in a temporary folder. A stored path that exists
 * wins; otherwise a file of the same name in the cover folder is used; otherwise the stored path
 * comes back unchanged, and an empty path stays empty.
 */
#include "coverfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void touch(const QString& path) {
    QFile file(path);
    // The file is only created, left empty; it must exist but is never read as a picture.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class CoverFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Only "here.jpg" and "covers/moved.jpg" exist; every "old/..." path used below is missing
        // on purpose.
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("covers")));
        touch(dir_.filePath(QStringLiteral("here.jpg")));
        touch(dir_.filePath(QStringLiteral("covers/moved.jpg")));
    }

    QString path(const char* relative) const {
        return dir_.filePath(QString::fromLatin1(relative));
    }

    QTemporaryDir dir_;
};

TEST_F(CoverFileTest, PrefersTheStoredFileThenTheCoverFolderThenTheStoredPath) {
    const QString folder = path("covers");
    EXPECT_EQ(resolveCoverFile(path("here.jpg"), folder), path("here.jpg"));
    EXPECT_EQ(resolveCoverFile(path("old/moved.jpg"), folder), path("covers/moved.jpg"));
    // A Windows path with backslashes still yields the name "moved.jpg" for the lookup in the
    // cover folder.
    EXPECT_EQ(resolveCoverFile(QStringLiteral("C:\\Bilder\\moved.jpg"), folder),
              path("covers/moved.jpg"));
    EXPECT_EQ(resolveCoverFile(path("old/gone.jpg"), folder), path("old/gone.jpg"));
    // Without a cover folder, there is nowhere else to look, so the missing stored path is
    // returned as it was.
    EXPECT_EQ(resolveCoverFile(path("old/moved.jpg"), QString()), path("old/moved.jpg"));
    EXPECT_EQ(resolveCoverFile(QString(), folder), QString());
}

}  // namespace
