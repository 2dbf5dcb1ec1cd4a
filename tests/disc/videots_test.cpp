/*
 * Tests findVideoTs, which looks in a root folder for a VIDEO_TS directory in any letter case and
 * returns an empty string when there is none. It also tests videoManagerFile, which names the IFO
 * file inside such a folder in the case found on disc. The fixture creates folders and empty files
 * inside one temporary directory.
 */
#include "videots.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class VideoTsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Creates the path with any missing parents and returns its full path.
    QString make(const QString& path) {
        EXPECT_TRUE(QDir(folder.path()).mkpath(path));
        return folder.filePath(path);
    }
    // Creates an empty file; its parent folder must already exist.
    void touch(const QString& path) {
        QFile file(folder.filePath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
};

TEST_F(VideoTsTest, IsFoundWhateverTheCaseOfItsName) {
    for (const QString& name : {u"VIDEO_TS"_s, u"video_ts"_s, u"Video_TS"_s}) {
        // Each spelling gets a fresh root, so only one candidate folder exists at a time.
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkdir(name));
        EXPECT_EQ(findVideoTs(root.path()), root.filePath(name)) << name.toStdString();
    }
}

TEST_F(VideoTsTest, AFileOrAnotherFolderIsNoVideoTs) {
    make(u"AUDIO_TS"_s);
    make(u"VIDEO_TS.BAK"_s);
    touch(u"VIDEO_TS.IFO"_s);
    EXPECT_EQ(findVideoTs(folder.path()), QString());
    // A root that does not exist gives an empty string as well.
    EXPECT_EQ(findVideoTs(folder.filePath(u"fehlt"_s)), QString());
}

TEST_F(VideoTsTest, TheVideoManagerFileKeepsTheCaseOnTheDisc) {
    const QString lower = make(u"video_ts"_s);
    touch(u"video_ts/video_ts.ifo"_s);
    touch(u"video_ts/video_ts.bup"_s);
    // The lower-case file on disc is returned as it is, and the .bup file next to it is not
    // chosen.
    EXPECT_EQ(videoManagerFile(lower), lower + u"/video_ts.ifo"_s);

    const QString empty = make(u"leer/VIDEO_TS"_s);
    // With no file in the folder the upper-case name is still returned, so the result is a path
    // even when nothing exists there.
    EXPECT_EQ(videoManagerFile(empty), empty + u"/VIDEO_TS.IFO"_s);
}

}  // namespace
