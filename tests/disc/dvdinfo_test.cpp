/*
 * Tests ReadDVDInfo, which reads a title set's IFO file into audio and subtitle tracks, picture
 * attributes, running time and a disc type taken from the size of the volume that holds the file.
 * Each test builds an IFO byte image with TitleSetImage, writes it into a temporary folder and
 * reads it back. The read is given a volume-size function, so the disc type can be fixed or
 * observed. The pure helpers playbackMinutes and discTypeOfVolume are checked on their own.
 * Damaged or missing files must throw DiscReadError naming the file or carrying the system's error
 * text.
 */
#include "dvdinfo.h"
#include "discreaderror.h"
#include "ifoimage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// A volume of a DVD-9's size, so that the disc type says nothing unless a test asks for it.
std::optional<std::uint64_t> dvd9Volume(const QString&) {
    // 8.5 billion bytes lies above the 4.7 billion bound checked in DiscTypeTest, so every read
    // through this function yields disc type 1.
    return 8'500'000'000ULL;
}

class DVDInfoTest : public ::testing::Test {
protected:
    // Every call reuses the same file name, so each image overwrites the previous one and error
    // texts can be checked for that name.
    QString write(const QByteArray& bytes) {
        const QString path = folder_.filePath(QStringLiteral("VTS_01_0.IFO"));
        writeFile(path, bytes);
        return path;
    }

    DVDInfo read(const TitleSetImage& image) {
        return ReadDVDInfo(write(image.bytes()), dvd9Volume);
    }

    // The error text of reading these bytes; empty when the read succeeded.
    QString errorOf(const QByteArray& bytes) {
        // Only DiscReadError is caught, so any other exception fails the test instead of passing
        // as an error text.
        try {
            ReadDVDInfo(write(bytes), dvd9Volume);
        } catch (const DiscReadError& error) {
            return QString::fromStdString(error.what());
        }
        return {};
    }

    QTemporaryDir folder_;
};

TEST_F(DVDInfoTest, ListsAudioInStreamOrderWithLanguageAndCoding) {
    TitleSetImage image;
    // The coding bytes differ only in their upper four bits. "\0\0" stands for no language, and
    // "DE" shows that an uppercase code is not found in the table but passed through as written.
    image.audio = {{0x00, "de"}, {0xC0, "en"}, {0x10, "fr"}, {0x00, "\0\0"},
                   {0x80, "xx"}, {0x40, "DE"}, {0x60, "cs"}, {0xE0, "it"}};
    const DVDInfo info = read(image);
    // The tracks follow stream order, not language order. 0xC0 maps to DTS and 0x10 to unused, and
    // a missing language becomes "not specified" while its track is kept.
    const std::vector<DVDTrack> expected{{"Deutsch", "Dolby-AC3"},
                                         {"Englisch", "DTS"},
                                         {QString::fromUtf8("Französisch"), "unused"},
                                         {"not specified", "Dolby-AC3"},
                                         {"xx", "Linear PCM"},
                                         {"DE", "MPEG-1"},
                                         {"Czech (Ceske)", "MPEG2-ext"},
                                         {"Italienisch", "SDDS"}};
    EXPECT_EQ(info.audioTracks, expected);
}

TEST_F(DVDInfoTest, LeavesOutSubtitlesWithoutLanguageAndNamesTheirKind) {
    TitleSetImage image;
    // "\0\0" has no language and must vanish from the list. Extension 9 names a forced caption,
    // and 0x2F keeps only its low four bits, 15.
    image.subpictures = {{"de", 1}, {"\0\0", 1}, {"en", 9}, {"tr", 4}, {"nl", 0x2F}};
    const DVDInfo info = read(image);
    const std::vector<DVDTrack> expected{{"Deutsch", "caption/normal size char"},
                                         {"Englisch", "forced caption"},
                                         {QString::fromUtf8("Türkish"), "unused"},
                                         {"Nederlands", "director comments for children"}};
    EXPECT_EQ(info.subtitleTracks, expected);
}

struct VideoCase {
    std::uint8_t attributes;
    int aspectRatio;
    int pictureSystem;
};

class DVDVideoAttributesTest : public DVDInfoTest,
                               public ::testing::WithParamInterface<VideoCase> {};

TEST_P(DVDVideoAttributesTest, TakesPictureFromTheTitlesVideoAttributes) {
    TitleSetImage image;
    image.videoAttributes = GetParam().attributes;
    QByteArray bytes = image.bytes();
    // The menus' attributes must not count: give them the opposite picture.
    bytes[0x100] = static_cast<char>(~GetParam().attributes & 0x1C);
    // With 0x5C the menu byte becomes ~0x5C & 0x1C = 0x00, whose expected values are 0 and 1
    // instead of 1 and 0, so a reader that took 0x100 instead of 0x200 would fail.
    const DVDInfo info = ReadDVDInfo(write(bytes), dvd9Volume);
    EXPECT_EQ(info.aspectRatio, GetParam().aspectRatio);
    EXPECT_EQ(info.pictureSystem, GetParam().pictureSystem);
}

INSTANTIATE_TEST_SUITE_P(Bytes, DVDVideoAttributesTest,
                         ::testing::Values(VideoCase{0x5C, 1, 0}, VideoCase{0x4C, 1, 1},
                                           VideoCase{0x50, 0, 0}, VideoCase{0x48, 0, 1},
                                           VideoCase{0x14, 0, 0}, VideoCase{0x00, 0, 1}));

// Each nibble is a decimal digit: 0x01583012 reads as hours 01 and minutes 58, giving 60 + 58 =
// 118. Seconds and the last byte are dropped, which is why 0x00015999 gives only 1.
TEST(PlaybackMinutesTest, ReadsHoursAndMinutesAsBcdAndDropsTheRest) {
    EXPECT_EQ(playbackMinutes(0x01583012), 118);
    EXPECT_EQ(playbackMinutes(0x00015999), 1);
    EXPECT_EQ(playbackMinutes(0x02000000), 120);
    EXPECT_EQ(playbackMinutes(0x99590000), 99 * 60 + 59);
}

TEST_F(DVDInfoTest, RunningTimeComesFromTheFirstProgramChain) {
    TitleSetImage image;
    image.playbackTime = 0x01583012;
    // The minutes come from the chain that the image places at offset 16 of the table in sector 1.
    EXPECT_EQ(read(image).runningTime, 118);
}

TEST(DiscTypeTest, FollowsTheVolumesTotalSize) {
    // The upper bound is strict: one byte over 4.7 billion gives 1 and exactly 4.7 billion still
    // gives 0. Anything below 700 million, zero included, gives 4.
    EXPECT_EQ(discTypeOfVolume(8'500'000'000ULL), 1);
    EXPECT_EQ(discTypeOfVolume(4'700'000'001ULL), 1);
    EXPECT_EQ(discTypeOfVolume(4'700'000'000ULL), 0);
    EXPECT_EQ(discTypeOfVolume(700'000'000ULL), 0);
    EXPECT_EQ(discTypeOfVolume(699'999'999ULL), 4);
    EXPECT_EQ(discTypeOfVolume(0), 4);
}

TEST_F(DVDInfoTest, AsksTheVolumeOfTheFileForTheDiscType) {
    const QString path = write(TitleSetImage{}.bytes());
    QString asked;
    const auto volume = [&asked](const QString& of) -> std::optional<std::uint64_t> {
        asked = of;
        return 4'000'000'000ULL;
    };
    // 4 billion bytes gives type 0, and the function must be asked about the very path that was
    // read.
    EXPECT_EQ(ReadDVDInfo(path, volume).discType, 0);
    EXPECT_EQ(asked, path);
    const auto unknown = [](const QString&) -> std::optional<std::uint64_t> { return {}; };
    // A volume whose size is unknown is treated like a small one, type 4.
    EXPECT_EQ(ReadDVDInfo(path, unknown).discType, 4);
    // The real query knows the size of the volume the test folder lies on.
    EXPECT_TRUE(systemVolumeSize(path).has_value());
}

TEST_F(DVDInfoTest, CountsAboveTheFormatsLimitsAreCutToThem) {
    const struct {
        int audioCount;
        int subpictureCount;
        std::size_t audioTracks;
        std::size_t subtitleTracks;
    } cases[] = {
        {8, 32, 8, 32},
        {9, 33, 8, 32},
        {255, 255, 8, 32},
        {3, 5, 3, 5},
    };
    TitleSetImage image;
    // The image always holds 9 audio and 33 subpicture records and only the written counts change.
    // The cases show 9 and 255 cut down to 8 audio and 32 subtitle tracks, while 3 and 5 are taken
    // as written.
    image.audio.assign(9, AudioStream{0x00, "en"});
    image.subpictures.assign(33, SubpictureStream{"fr", 1});
    for (const auto& c : cases) {
        image.audioCount = c.audioCount;
        image.subpictureCount = c.subpictureCount;
        const DVDInfo info = read(image);
        EXPECT_EQ(info.audioTracks.size(), c.audioTracks) << c.audioCount;
        EXPECT_EQ(info.subtitleTracks.size(), c.subtitleTracks) << c.subpictureCount;
    }
}

TEST_F(DVDInfoTest, LanguageBytesThatAreNoCodeNameNoLanguage) {
    TitleSetImage image;
    // Audio tracks whose bytes are not two letters stay in the list as "not specified". Subtitles
    // with such bytes, "1e" and " d" included, are left out, so only "de" remains.
    image.audio = {{0x00, "\x01\x1F"}, {0x00, "d\0"}, {0x00, "\x7F\xFF"}, {0x00, "en"}};
    image.subpictures = {{"\x01\x1F", 1}, {"1e", 1}, {" d", 1}, {"de", 1}};
    const DVDInfo info = read(image);
    const std::vector<DVDTrack> audio{{"not specified", "Dolby-AC3"},
                                      {"not specified", "Dolby-AC3"},
                                      {"not specified", "Dolby-AC3"},
                                      {"Englisch", "Dolby-AC3"}};
    EXPECT_EQ(info.audioTracks, audio);
    const std::vector<DVDTrack> subtitles{{"Deutsch", "caption/normal size char"}};
    EXPECT_EQ(info.subtitleTracks, subtitles);
}

TEST_F(DVDInfoTest, TruncatedOrDamagedFilesFailWithTheFileName) {
    const QByteArray whole = TitleSetImage{}.bytes();
    QByteArray pastTheEnd = whole;
    // 0xCC holds the sector of the program chain table, which the image sets to 1; 0xFFFFFFFF
    // points it far past the file.
    writeBigEndian32(pastTheEnd, 0xCC, 0xFFFFFFFF);
    QByteArray chainPastTheEnd = whole;
    // The search pointer's offset of the first chain, normally 16, is pushed near the top of the
    // 32-bit range.
    writeBigEndian32(chainPastTheEnd, 2048 + 12, 0xFFFFFFF0);
    // The cuts end the file before the menu attributes, before the first audio record, inside the
    // search pointer and inside the chain's playback time, which starts at 2048 + 20.
    for (const QByteArray& bytes :
         {QByteArray(), whole.left(0x100), whole.left(0x204), whole.left(2048 + 12),
          whole.left(2048 + 16 + 6), pastTheEnd, chainPastTheEnd}) {
        const QString error = errorOf(bytes);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Die Datei ")) &&
                    error.contains(QStringLiteral("VTS_01_0.IFO kann nicht gelesen werden: ")))
            << bytes.size() << ": " << error.toStdString();
    }
}

TEST_F(DVDInfoTest, AMissingFileFailsWithTheSystemsText) {
    try {
        // VTS_00_0.IFO is never written into the folder.
        ReadDVDInfo(folder_.filePath(QStringLiteral("VTS_00_0.IFO")), dvd9Volume);
        FAIL() << "read a file that does not exist";
    } catch (const DiscReadError& error) {
        // The expected text is the C library's own message for a missing file, decoded from the
        // local 8-bit encoding.
        const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        EXPECT_TRUE(QString::fromStdString(error.what()).endsWith(QStringLiteral(": ") + reason))
            << error.what();
    }
}

}  // namespace
