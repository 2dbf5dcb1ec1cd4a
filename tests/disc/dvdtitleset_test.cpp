/*
 * Tests FindMainTitleSet, which looks for VIDEO_TS.IFO in a folder or in its video_ts subfolder.
 * It returns the path of the VTS_nn_0.IFO whose title VOBs, numbered from 1, are largest in total.
 * Files are made sparse with writeSparseFile, so gigabyte sizes cost no disc space. The search
 * walks title sets from 01 upward and stops at the first missing one. With no title set at all it
 * still returns VTS_00_0.IFO, which ReadDVDInfo then fails on.
 */
#include "dvdtitleset.h"
#include "discreaderror.h"
#include "dvdinfo.h"
#include "ifoimage.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMegabyte = 1'000'000;
constexpr std::int64_t kGigabyte = 1'000'000'000;

class FindMainTitleSetTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    void file(const QString& name, std::int64_t size = 0) { writeSparseFile(path(name), size); }

    QTemporaryDir folder_;
};

TEST_F(FindMainTitleSetTest, AFolderWithoutDVDFilesGivesNothing) {
    // An empty folder gives nothing, and so does one with title-set files but no VIDEO_TS.IFO.
    EXPECT_FALSE(FindMainTitleSet(folder_.path()).has_value());
    file(QStringLiteral("VTS_01_0.IFO"));
    file(QStringLiteral("VTS_01_1.VOB"), kMegabyte);
    EXPECT_FALSE(FindMainTitleSet(folder_.path()).has_value());
    // A folder called VIDEO_TS.IFO is no DVD either.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("VIDEO_TS.IFO")));
    EXPECT_FALSE(FindMainTitleSet(folder_.path()).has_value());
}

TEST_F(FindMainTitleSetTest, ChoosesTheTitleSetWithTheMostTitleBytesAsSparse64BitSizes) {
    file(QStringLiteral("VIDEO_TS.IFO"));
    for (const char* name : {"VTS_01_0.IFO", "VTS_02_0.IFO", "VTS_03_0.IFO"}) {
        file(QString::fromLatin1(name));
    }
    file(QStringLiteral("VTS_01_1.VOB"), 200 * kMegabyte);
    // VTS_02 and VTS_03 both total 4 billion bytes here, and the tie goes to the lower number.
    file(QStringLiteral("VTS_02_1.VOB"), 4 * kGigabyte);
    file(QStringLiteral("VTS_03_1.VOB"), 4 * kGigabyte);
    // The menu VOB is no part of the feature, however large.
    file(QStringLiteral("VTS_01_0.VOB"), 5 * kGigabyte);
    EXPECT_EQ(FindMainTitleSet(folder_.path()), path(QStringLiteral("VTS_02_0.IFO")));

    // Several VOBs add up beyond 32 bits.
    file(QStringLiteral("VTS_03_2.VOB"), 1);
    // VTS_03 now totals 4,000,000,001 bytes, one more than VTS_02, and takes the lead; both totals
    // lie beyond what 32 bits hold.
    EXPECT_EQ(FindMainTitleSet(folder_.path()), path(QStringLiteral("VTS_03_0.IFO")));
}

TEST_F(FindMainTitleSetTest, MatchesNamesWithoutRegardToCaseAndLooksIntoVideoTs) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("video_ts")));
    file(QStringLiteral("video_ts/video_ts.ifo"));
    file(QStringLiteral("video_ts/vts_01_0.ifo"));
    file(QStringLiteral("video_ts/Vts_01_1.Vob"), kMegabyte);
    file(QStringLiteral("video_ts/VTS_02_0.IFO"));
    file(QStringLiteral("video_ts/vts_02_1.vob"), 2 * kMegabyte);
    // The trailing slash is accepted, and the result keeps each name's case as it is on disk.
    EXPECT_EQ(FindMainTitleSet(folder_.path() + QLatin1Char('/')),
              path(QStringLiteral("video_ts/VTS_02_0.IFO")));
}

TEST_F(FindMainTitleSetTest, StopsAtTheFirstMissingTitleSet) {
    file(QStringLiteral("VIDEO_TS.IFO"));
    file(QStringLiteral("VTS_01_0.IFO"));
    file(QStringLiteral("VTS_01_1.VOB"), kMegabyte);
    file(QStringLiteral("VTS_03_0.IFO"));
    // VTS_03 is never reached because VTS_02_0.IFO is missing, even though its VOB is a thousand
    // times larger.
    file(QStringLiteral("VTS_03_1.VOB"), kGigabyte);
    EXPECT_EQ(FindMainTitleSet(folder_.path()), path(QStringLiteral("VTS_01_0.IFO")));
}

TEST_F(FindMainTitleSetTest, WithoutATitleSetReadingFailsOnVts00) {
    file(QStringLiteral("VIDEO_TS.IFO"));
    const std::optional<QString> found = FindMainTitleSet(folder_.path());
    ASSERT_EQ(found, path(QStringLiteral("VTS_00_0.IFO")));
    try {
        ReadDVDInfo(*found);
        FAIL() << "read a title set that does not exist";
    } catch (const DiscReadError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what())
                        .startsWith(QStringLiteral("Die Datei %1 kann nicht gelesen werden: ")
                                        .arg(QDir::toNativeSeparators(*found))))
            << error.what();
    }
    // Title sets without title VOBs never win either.
    file(QStringLiteral("VTS_01_0.IFO"));
    file(QStringLiteral("VTS_01_1.VOB"), 0);
    // A total of zero bytes does not displace the VTS_00 result.
    EXPECT_EQ(FindMainTitleSet(folder_.path()), path(QStringLiteral("VTS_00_0.IFO")));
}

TEST_F(FindMainTitleSetTest, HandlesFiveHundredTitleSets) {
    file(QStringLiteral("VIDEO_TS.IFO"));
    for (int number = 1; number <= 500; ++number) {
        // Width 2 pads 1 to 01 but leaves a three-digit number such as 432 as it is, so the search
        // must go on past 99.
        const QString prefix = QStringLiteral("VTS_%1_").arg(number, 2, 10, QLatin1Char('0'));
        file(prefix + QStringLiteral("0.IFO"));
        file(prefix + QStringLiteral("1.VOB"), number == 432 ? 2 * kGigabyte : kMegabyte);
    }
    EXPECT_EQ(FindMainTitleSet(folder_.path()), path(QStringLiteral("VTS_432_0.IFO")));
}

}  // namespace
