// The reader on discs authored by dvdauthor (tests/fixtures/dvd/make-discs), checked against
// known values and, independently, against what lsdvd reads from the same files.

#include "authoreddisc.h"
#include "dvdgeneralname.h"
#include "dvdinfo.h"
#include "dvdlanguages.h"
#include "dvdtitleset.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Reports 4,000,000,000 bytes for any path. ReadDVDInfo takes it as the volume size source, and
// both discs are then expected to read discType 0.
std::optional<std::uint64_t> dvd5Volume(const QString&) {
    return 4'000'000'000ULL;
}

// One fixture disc and what it was authored with. Picture system is 0 for PAL and 1 otherwise,
// aspect ratio 1 for 16/9, and running time is in whole minutes.
struct Expected {
    const char* disc;
    const char* mainTitleSet;
    int titleSetNumber;
    std::vector<DVDTrack> audio;
    std::vector<DVDTrack> subtitles;
    int pictureSystem;
    int aspectRatio;
    int runningTime;
};

class AuthoredDiscTest : public ::testing::TestWithParam<Expected> {};

TEST_P(AuthoredDiscTest, ReadsWhatTheDiscWasAuthoredWith) {
    const Expected& expected = GetParam();
    const AuthoredDisc disc(QString::fromLatin1(expected.disc));
    // The reader must find the main title set itself; for ntsc-two-sets that is the second set,
    // VTS_02_0.IFO.
    const std::optional<QString> ifo = FindMainTitleSet(disc.root());
    ASSERT_EQ(ifo, disc.file(QString::fromLatin1(expected.mainTitleSet)));
    const DVDInfo info = ReadDVDInfo(*ifo, dvd5Volume);
    EXPECT_EQ(info.audioTracks, expected.audio);
    EXPECT_EQ(info.subtitleTracks, expected.subtitles);
    EXPECT_EQ(info.pictureSystem, expected.pictureSystem);
    EXPECT_EQ(info.aspectRatio, expected.aspectRatio);
    EXPECT_EQ(info.runningTime, expected.runningTime);
    EXPECT_EQ(info.discType, 0);
    // dvdauthor writes no text data.
    EXPECT_EQ(ReadDVDGeneralName(disc.file(QStringLiteral("VIDEO_TS.IFO"))), QString());
}

// What lsdvd reports for one title set, in the reader's terms.
struct LsdvdTitle {
    std::vector<DVDTrack> audio;
    std::vector<QString> subtitleLanguages;
    // -1 marks a value lsdvd's output did not give. seconds stays negative when no matching track
    // was found, which the test asserts against.
    int pictureSystem = -1;
    int aspectRatio = -1;
    double seconds = -1;
};

// lsdvd's code for a stream without language is "xx".
QString languageOf(const QString& langcode) {
    if (langcode == QLatin1String("xx")) {
        return DVDLanguageName(0, 0);
    }
    // Two-letter codes go in as their two Latin-1 bytes, e.g. "de" as 'd' and 'e'.
    return DVDLanguageName(langcode.at(0).toLatin1(), langcode.at(1).toLatin1());
}

QString codingOf(const QString& lsdvdFormat) {
    static const QHash<QString, QString> codings{{"ac3", "Dolby-AC3"},   {"mpeg1", "MPEG-1"},
                                                 {"mpeg2", "MPEG2-ext"}, {"lpcm", "Linear PCM"},
                                                 {"dts", "DTS"},         {"sdds", "SDDS"}};
    // The format is trimmed for the lookup. An unknown one comes back as "?" plus the format as
    // given, e.g. "pcm" gives "?pcm", which equals no coding the reader uses.
    return codings.value(lsdvdFormat.trimmed(), QStringLiteral("?") + lsdvdFormat);
}

// The first track lsdvd lists for the title set.
LsdvdTitle lsdvdTitle(const QByteArray& xml, int titleSet) {
    QXmlStreamReader reader(xml);
    LsdvdTitle title;
    // vts of the track being read, reset at each new track.
    int trackSet = 0;
    QString stream;  // "audio", "subp" or empty for the track's own elements
    QString langcode;
    QString format;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.name().toString();
        // track starts a fresh title, and audio and subp open a stream. Every other element except
        // the root is read for its text; format, aspect, length and vts describe the track itself
        // only outside a stream.
        if (reader.isStartElement()) {
            if (name == u"track") {
                title = LsdvdTitle{};
                trackSet = 0;
            } else if (name == u"audio" || name == u"subp") {
                stream = name;
            } else if (name != u"lsdvd") {
                // readElementText consumes the element up to its end, so these leaf elements never
                // reach the end-element branch.
                const QString text = reader.readElementText();
                if (name == u"langcode") {
                    langcode = text;
                } else if (name == u"format" && !stream.isEmpty()) {
                    format = text;
                } else if (name == u"format") {
                    // A format outside a stream is the video format: PAL gives 0, anything else 1.
                    title.pictureSystem = text == u"PAL" ? 0 : 1;
                } else if (name == u"aspect" && stream.isEmpty()) {
                    title.aspectRatio = text == u"16/9" ? 1 : 0;
                } else if (name == u"length" && stream.isEmpty()) {
                    title.seconds = text.toDouble();
                } else if (name == u"vts" && stream.isEmpty()) {
                    trackSet = text.toInt();
                }
            }
        } else if (reader.isEndElement()) {
            // A stream is stored at its end, once its own langcode and format elements have been
            // read.
            if (name == u"audio") {
                title.audio.push_back({languageOf(langcode), codingOf(format)});
                stream.clear();
            } else if (name == u"subp") {
                title.subtitleLanguages.push_back(languageOf(langcode));
                stream.clear();
            } else if (name == u"track" && trackSet == titleSet) {
                return title;
            }
        }
    }
    // No matching track: the empty title keeps seconds at -1.
    return {};
}

TEST_P(AuthoredDiscTest, AgreesWithLsdvd) {
    const QString lsdvd = QStandardPaths::findExecutable(QStringLiteral("lsdvd"));
    // Without lsdvd on the PATH the comparison is skipped, not failed.
    if (lsdvd.isEmpty()) {
        GTEST_SKIP() << "lsdvd is not installed (scripts/install-deps installs it)";
    }
    const Expected& expected = GetParam();
    const AuthoredDisc disc(QString::fromLatin1(expected.disc));
    QProcess process;
    // stderr is discarded, so only lsdvd's XML output is read from stdout.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(lsdvd, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-v"),
                          QStringLiteral("-Ox"), disc.root()});
    ASSERT_TRUE(process.waitForFinished(30'000));
    const QByteArray output = process.readAllStandardOutput();
    // Anything before the XML declaration is cut off, so the parser starts at the document.
    const LsdvdTitle title =
        lsdvdTitle(output.mid(output.indexOf("<?xml")), expected.titleSetNumber);
    ASSERT_GE(title.seconds, 0) << output.toStdString();

    const DVDInfo info = ReadDVDInfo(*FindMainTitleSet(disc.root()), dvd5Volume);
    EXPECT_EQ(info.audioTracks, title.audio);
    std::vector<QString> subtitleLanguages;
    for (const DVDTrack& track : info.subtitleTracks) {
        subtitleLanguages.push_back(track.language);
    }
    EXPECT_EQ(subtitleLanguages, title.subtitleLanguages);
    EXPECT_EQ(info.pictureSystem, title.pictureSystem);
    EXPECT_EQ(info.aspectRatio, title.aspectRatio);
    // lsdvd gives seconds and the reader whole minutes; e.g. 150.4 s becomes 150 and then 2.
    EXPECT_EQ(info.runningTime, static_cast<int>(title.seconds) / 60);
}

// Each Expected runs both tests. Instances are named from the disc with '-' replaced by '_',
// because gtest names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Discs, AuthoredDiscTest,
    ::testing::Values(Expected{"pal-wide",
                               "VTS_01_0.IFO",
                               1,
                               {{"Deutsch", "Dolby-AC3"}, {"Englisch", "MPEG-1"}},
                               {{"Deutsch", "unspecified caption"},
                                {"Englisch", "unspecified caption"}},
                               0,
                               1,
                               2},
                      Expected{"ntsc-two-sets",
                               "VTS_02_0.IFO",
                               2,
                               {{"Englisch", "Dolby-AC3"}, {"not specified", "Dolby-AC3"}},
                               {},
                               1,
                               0,
                               1}),
    [](const ::testing::TestParamInfo<Expected>& param) {
        std::string name = param.param.disc;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
