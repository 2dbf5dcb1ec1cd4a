/*
 * Tests loading, writing and listing of Excel export profiles: text files of captions, one per
 * line, in Windows-1252 with the .prf extension. profileCaptions parses raw bytes, and readProfile
 * and writeProfile work on a path built by profilePath. profileNames lists the profiles in the
 * folder that profileFolder names.
 */
#include "excelprofiles.h"

#include "filelimit.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT in a void helper returns only from this helper, so the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ExcelProfiles, LinesAreTrimmedAndEmptyOnesSkippedWhateverEndsThem) {
    // Lines end at CR, LF or CR LF in any mix, spaces and tabs around a line are trimmed, and
    // lines left empty are dropped. The garbage case passes explicit lengths to QByteArray and
    // fromUtf16, because its text begins with a NUL that would otherwise end it.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList captions;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "Titel\r\nGenre\r\n", {u"Titel"_s, u"Genre"_s}},
        {"empty line between", "Titel\r\n\r\nGenre\r\n", {u"Titel"_s, u"Genre"_s}},
        {"no end after the last", "Titel\r\nGenre", {u"Titel"_s, u"Genre"_s}},
        {"LF only", "Titel\nRegie\n", {u"Titel"_s, u"Regie"_s}},
        {"CR only", "Titel\rRegie\r\rGenre", {u"Titel"_s, u"Regie"_s, u"Genre"_s}},
        {"mixed", "\r\n\rTitel\n\r\n \t \r  Verliehen an \t\r\n", {u"Titel"_s, u"Verliehen an"_s}},
        {"Windows-1252", "Kost\xFCme\r\nPreis \x80\r\n", {u"Kostüme"_s, u"Preis €"_s}},
        // Garbage loads as what it reads as; nothing is lost or invented.
        {"garbage",
         QByteArray("\x00\x01\xFF\xFE\r\nTitel\r\n\x81\x8D junk", 20),
         {QString::fromUtf16(u"\x0000\x0001\x00FF\x00FE", 4), u"Titel"_s,
          QString::fromUtf16(u"\x0081\x008D junk")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profileCaptions(c.bytes), c.captions) << c.name;
    }
}

TEST(ExcelProfiles, TenThousandLinesLoad) {
    QByteArray bytes;
    for (int line = 0; line < 10000; ++line) {
        // Every third line ends with a lone CR and the rest with CR LF, so both endings alternate
        // through the whole file.
        bytes += "Feld " + QByteArray::number(line) + (line % 3 == 0 ? "\r" : "\r\n");
    }
    const QStringList captions = profileCaptions(bytes);
    ASSERT_EQ(captions.size(), 10000);
    EXPECT_EQ(captions.front(), u"Feld 0"_s);
    EXPECT_EQ(captions.back(), u"Feld 9999"_s);
}

TEST(ExcelProfiles, WrittenInWindows1252WithCrLfAndReadBack) {
    QTemporaryDir folder;
    const QString path = profilePath(folder.path(), u"Übersicht"_s);
    EXPECT_EQ(path, folder.filePath(u"Übersicht.prf"_s));
    const QStringList captions{u"Titel"_s, u"Kostüme"_s, u"Verliehen an"_s};
    ASSERT_TRUE(writeProfile(path, captions));
    // Each line, the last one included, ends with CR LF, and ü is written as a single byte.
    EXPECT_EQ(readBytes(path), QByteArray("Titel\r\nKost\xFCme\r\nVerliehen an\r\n"));
    EXPECT_EQ(readProfile(path), captions);
    // A missing file gives nullopt rather than a list.
    EXPECT_EQ(readProfile(folder.filePath(u"fehlt.prf"_s)), std::nullopt);
}

TEST(ExcelProfiles, AFailedWriteKeepsTheEarlierProfile) {
    QTemporaryDir folder;
    const QString path = profilePath(folder.path(), u"Liste"_s);
    writeBytes(path, "Titel\r\n");
    QStringList many;
    for (int i = 0; i < 20000; ++i) {
        many.append(u"Beschreibung"_s);
    }
    {
        // The 20,000 lines come to 280,000 bytes, far past the 4096 given to FileSizeLimit. The
        // braces end that limit before the earlier profile is read back unchanged.
        const FileSizeLimit full(4096);
        EXPECT_FALSE(writeProfile(path, many));
    }
    EXPECT_EQ(readBytes(path), QByteArray("Titel\r\n"));
    // A missing folder is also a failure.
    EXPECT_FALSE(writeProfile(folder.filePath(u"fehlt/Liste.prf"_s), {u"Titel"_s}));
}

TEST(ExcelProfiles, NamesAreThoseOfProfileFilesWithoutTheirExtension) {
    QTemporaryDir folder;
    const QString profiles = profileFolder(folder.path());
    EXPECT_EQ(profiles, folder.filePath(u"Excel-Profile"_s));
    // Before the folder exists, the list of names is empty.
    EXPECT_TRUE(profileNames(profiles).isEmpty());

    ASSERT_TRUE(QDir().mkpath(profiles));
    // Only regular files ending in .prf, in any case, count. Hidden files are listed, while
    // notiz.txt, a bare prf, Kurz.prf.bak and the folder Ordner.prf are not. The names come back
    // sorted, with the extension removed.
    for (const char* name : {"Kurz.prf", "Alles.prf", ".versteckt.prf", "GROSS.PRF", "notiz.txt",
                             "prf", "Kurz.prf.bak"}) {
        writeBytes(QDir(profiles).filePath(QString::fromUtf8(name)), "Titel\r\n");
    }
    ASSERT_TRUE(QDir(profiles).mkdir(u"Ordner.prf"_s));
    EXPECT_EQ(profileNames(profiles),
              QStringList({u".versteckt"_s, u"Alles"_s, u"GROSS"_s, u"Kurz"_s}));
}

}  // namespace
