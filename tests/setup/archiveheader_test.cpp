/*
 * Tests readArchiveHeader, which finds an archive appended after a setup executable through a
 * 12-byte trailer at the file end and reads its 68-byte header. It also tests archiveHeaderText,
 * which turns a fixed-width header field into text. Inputs are built with rawSetupProgram and
 * written by the fixture into a temporary folder before being read back. Each damaged case patches
 * a single field of a valid program, so every check in the reader fails on its own. The trailer
 * magic, header offset, entry count and total size are checked, but the header magic is not.
 */
#include "archiveheader.h"
#include "archivewriter.h"
#include "setupfiles.h"

#include <gtest/gtest.h>

namespace {

class ArchiveHeaderTest : public ::testing::Test {
protected:
    // Writes the bytes to a file named setup in folder_ and reads from that path, so each test
    // goes through the real file reader.
    std::optional<ArchiveHeader> read(const QByteArray& setup) {
        return readArchiveHeader(writeFile(folder_, QStringLiteral("setup"), setup));
    }

    // Lives as long as the fixture, so each test gets its own folder.
    QTemporaryDir folder_;
};

TEST_F(ArchiveHeaderTest, ReadsTextsCountsAndWhereTheEntriesStart) {
    const QByteArray executable = setupExecutable();
    const std::vector<RawEntry> entries = {
        {"movies.mdb", 0, archiverecords::deflated("collection")},
        {"Zelluvo.exe", 1, archiverecords::deflated("program")}};
    QByteArray setup =
        rawSetupProgram(executable, "Zelluvo - Version 2.25 (built 230105)", "2.25", entries);
    // The total size of the files lies at offset 64 of the header.
    setup[executable.size() + 64] = '\x11';
    // Bytes 0x11 and 0x01 at offsets 64 and 65 give the little-endian total 0x111 (273) that is
    // expected below.
    setup[executable.size() + 65] = '\x01';

    const std::optional<ArchiveHeader> header = read(setup);

    ASSERT_TRUE(header);
    EXPECT_EQ(header->productText, QStringLiteral("Zelluvo - Version 2.25 (built 230105)"));
    EXPECT_EQ(header->versionText, QStringLiteral("2.25"));
    EXPECT_EQ(header->entryCount, 2);
    // The header starts where the executable image ends and is 68 bytes long, so the first entry
    // record follows at image size plus 68.
    EXPECT_EQ(header->firstEntryOffset, executable.size() + 68);
    EXPECT_EQ(header->totalSize, 0x111);
}

TEST_F(ArchiveHeaderTest, ReadsAProductTextOfExactlyFiftyBytesWhole) {
    // Exactly 50 bytes fills the product field with no zero after it, so the reader must stop at
    // the field width rather than at a terminator.
    const QByteArray product = "Zelluvo Filmverwaltung - Version 2.25 (Build 2301)";
    ASSERT_EQ(product.size(), 50);

    const std::optional<ArchiveHeader> header =
        read(rawSetupProgram(setupExecutable(), product, "2.25", {}));

    ASSERT_TRUE(header);
    EXPECT_EQ(header->productText, QString::fromLatin1(product));
    EXPECT_EQ(header->versionText, QStringLiteral("2.25"));
}

TEST_F(ArchiveHeaderTest, DecodesTheTextsAsWindows1252) {
    // Bytes 0xFC, 0x80, 0x84 and 0x93 must come out as the characters in the expected string; 0x80
    // to 0x9F are where Windows-1252 differs from Latin-1.
    const std::optional<ArchiveHeader> header =
        read(rawSetupProgram(setupExecutable(), "F\xFCr Sammler \x80 \x84gut\x93", "2.3", {}));

    ASSERT_TRUE(header);
    EXPECT_EQ(header->productText, QStringLiteral("Für Sammler € „gut“"));
}

// Raw field bytes and the text archiveHeaderText should make of them; name becomes the test name.
struct TrimCase {
    const char* name;
    QByteArray field;
    QString expected;
};

class HeaderTextTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(HeaderTextTest, TrimsEverythingUpToCode32FromBothEnds) {
    EXPECT_EQ(archiveHeaderText(GetParam().field), GetParam().expected);
}

// Bytes up to code 32 are stripped only at the ends, 0x7F and 0xA0 stay as text, and an inner zero
// ends the text, after which the trailing blank is trimmed too; a field of padding only gives a
// null QString.
INSTANTIATE_TEST_SUITE_P(
    Fields, HeaderTextTest,
    ::testing::Values(
        TrimCase{"ZeroPadding", QByteArray("2.25\0\0\0\0", 8), QStringLiteral("2.25")},
        TrimCase{"BlanksAndControls", QByteArray(" \t\r\n\x01Zelluvo 2\x1F \x7F"),
                 QStringLiteral("Zelluvo 2\x1F \x7F")},
        TrimCase{"LeadingZeros", QByteArray("\0\0 2.3", 6), QStringLiteral("2.3")},
        TrimCase{"InnerBlanksStay", QByteArray("  Zelluvo  Version  "),
                 QStringLiteral("Zelluvo  Version")},
        TrimCase{"CutAtAnInnerZero", QByteArray("Zelluvo \0Rest", 13), QStringLiteral("Zelluvo")},
        TrimCase{"OnlyPadding", QByteArray("\0 \x1F\0", 4), QString()},
        TrimCase{"HighBytesAreNotPadding", QByteArray("\xA0x\xA0"),
                 QStringLiteral("\u00A0x\u00A0")}),
    [](const ::testing::TestParamInfo<TrimCase>& tested) {
        // The name becomes the parameter suffix, so each name must be unique and made only of
        // letters, digits and underscores.
        return std::string(tested.param.name);
    });

// One way of breaking an otherwise valid setup program, named for the test output.
struct DamagedCase {
    const char* name;
    // Spoils a setup program of one entry whose executable image is `imageSize` bytes.
    void (*spoil)(QByteArray& setup, qsizetype imageSize);
};

// Derives from the fixture so the parameterized tests can use read() and folder_.
class DamagedHeaderTest : public ArchiveHeaderTest,
                          public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedHeaderTest, ReportsTheArchiveAsDamaged) {
    const QByteArray executable = setupExecutable();
    QByteArray setup = rawSetupProgram(executable, "Zelluvo", "2.25",
                                       {{"movies.mdb", 0, archiverecords::deflated("x")}});
    // Checks the unspoiled program first, so a failed read afterwards can only come from the
    // spoil.
    ASSERT_TRUE(read(setup));
    GetParam().spoil(setup, executable.size());
    EXPECT_FALSE(read(setup));
}

// The trailer is the last 12 bytes: a 5-byte magic at its start (size - 12 + 4 is the magic's last
// byte) and the header offset in its final 4 bytes. The entry count sits at header offset 60 and
// the total size at 64.
INSTANTIATE_TEST_SUITE_P(
    Archives, DamagedHeaderTest,
    ::testing::Values(
        DamagedCase{"TrailerMagicChanged",
                    [](QByteArray& setup, qsizetype) { setup[setup.size() - 12 + 4] = 'X'; }},
        DamagedCase{"TrailerMissing", [](QByteArray& setup, qsizetype) { setup.chop(12); }},
        DamagedCase{"TrailerAlone", [](QByteArray& setup, qsizetype) { setup = setup.right(12); }},
        DamagedCase{"Empty", [](QByteArray& setup, qsizetype) { setup.clear(); }},
        DamagedCase{"HeaderOffsetNegative",
                    [](QByteArray& setup, qsizetype) { putInt32(setup, setup.size() - 4, -1); }},
        DamagedCase{"HeaderOffsetIntoTheTrailer",
                    [](QByteArray& setup, qsizetype) {
                        // An offset of size minus 68 makes the 68-byte header end exactly at the
                        // file end, so it overlaps the trailer.
                        putInt32(setup, setup.size() - 4, static_cast<qint32>(setup.size() - 68));
                    }},
        DamagedCase{
            "HeaderOffsetBeyondTheFile",
            [](QByteArray& setup, qsizetype) { putInt32(setup, setup.size() - 4, 0x7FFFFFFF); }},
        DamagedCase{"EntryCountNegative",
                    [](QByteArray& setup, qsizetype image) { putInt32(setup, image + 60, -2); }},
        DamagedCase{"MoreEntriesThanRecordsFit",
                    [](QByteArray& setup, qsizetype image) { putInt32(setup, image + 60, 2); }},
        DamagedCase{
            "EntryCountHuge",
            [](QByteArray& setup, qsizetype image) { putInt32(setup, image + 60, 0x7FFFFFFF); }},
        DamagedCase{"TotalSizeNegative",
                    [](QByteArray& setup, qsizetype image) { putInt32(setup, image + 64, -1); }}),
    [](const ::testing::TestParamInfo<DamagedCase>& tested) {
        return std::string(tested.param.name);
    });

// Overwrites the first five header bytes, the magic, and still expects a header.
TEST_F(ArchiveHeaderTest, DoesNotCheckTheHeaderMagic) {
    const QByteArray executable = setupExecutable();
    QByteArray setup = rawSetupProgram(executable, "Zelluvo", "2.25", {});
    setup.replace(executable.size(), 5, "XXXXX");

    const std::optional<ArchiveHeader> header = read(setup);

    ASSERT_TRUE(header);
    EXPECT_EQ(header->productText, QStringLiteral("Zelluvo"));
}

// A path that does not exist yields an empty optional.
TEST_F(ArchiveHeaderTest, FailsForAMissingFile) {
    EXPECT_FALSE(readArchiveHeader(folder_.filePath(QStringLiteral("nowhere"))));
}

}  // namespace
