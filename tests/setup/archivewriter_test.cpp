/*
 * Tests archiveBytes, which builds an archive block in memory and reports problems through an
 * error string. It also tests appendArchive, which adds such a block to an existing setup file and
 * returns an error text that is empty on success. One test fixes the exact byte layout of a
 * one-entry archive, and another writes a full archive and reads it back through readArchiveHeader
 * and extractArchive. The remaining tests check which field values are refused and which just fit.
 */
#include "archivewriter.h"
#include "archiveextractor.h"
#include "archiveheader.h"
#include "setupfiles.h"

#include <gtest/gtest.h>

namespace {

// Zero padding for building the expected layout.
QByteArray zeros(qsizetype count) {
    return QByteArray(count, '\0');
}

TEST(ArchiveWriterTest, WritesTheLayoutByteForByte) {
    QString error;
    // The first argument is where the header will lie in the setup program; it reappears as 0x64
    // in the trailer.
    const QByteArray archive =
        archiveBytes(100, QStringLiteral("Zelluvo"), QStringLiteral("2.25"),
                     {{QStringLiteral("a.txt"), 1, QByteArray("hi")}}, error);
    ASSERT_EQ(error, QString());

    // "hi" at best compression: zlib header 78 DA, the deflate block, Adler-32 of "hi".
    const QByteArray stream = QByteArray::fromHex(
        "78dacbc8040001"
        "3b00d2");
    const QByteArray expected =
        // header at 0: magic, product padded to 50, version in 4, pad, 1 entry, 2 bytes in all
        QByteArray("INI_C") + "Zelluvo" + zeros(43) + "2.25" + zeros(1) +
        QByteArray::fromHex("01000000") + QByteArray::fromHex("02000000") +
        // entry at 68: magic, name padded to 256, mode 1, pad, 10 bytes of stream
        "FILEC" + "a.txt" + zeros(251) + QByteArray::fromHex("01") + zeros(2) +
        QByteArray::fromHex("0a000000") + stream +
        // trailer at 68 + 268 + 10: magic, pad, header at byte 100 of the setup program
        "LASTC" + zeros(3) + QByteArray::fromHex("64000000");
    // 68 header + 268 entry record + 10 stream + 12 trailer = 358, which checks the expected
    // buffer itself before comparing.
    ASSERT_EQ(expected.size(), 68 + 268 + 10 + 12);
    // Comparing spaced hex makes a mismatch show readable byte positions.
    EXPECT_EQ(archive.toHex(' '), expected.toHex(' '));
}

TEST(ArchiveWriterTest, AppendsAnArchiveThatReadsBack) {
    QTemporaryDir folder;
    const QByteArray executable = setupExecutable();
    const QString setup = writeFile(folder, QStringLiteral("setup"), executable);
    // 6 bytes times 5000 gives 30000 bytes of repetitive data; with the program's 33000 bytes the
    // header's total size must be 63000.
    const QByteArray collection = QByteArray("films ").repeated(5000);
    // The literal is split so that \x7F does not swallow the following E, which is a hex digit,
    // into one escape.
    const QByteArray program = QByteArray(
                                   "\x7F"
                                   "ELF program",
                                   11)
                                   .repeated(3000);

    ASSERT_EQ(appendArchive(setup, QStringLiteral("Zelluvo - Version 2.25 für Sammler"),
                            QStringLiteral("2.25"),
                            {{QStringLiteral("movies.mdb"), 0, collection},
                             {QStringLiteral("Zelluvo.exe"), 1, program}}),
              QString());

    // The executable image must stay unchanged at the front of the file.
    EXPECT_TRUE(readFile(setup).startsWith(executable));
    const std::optional<ArchiveHeader> header = readArchiveHeader(setup);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->productText, QStringLiteral("Zelluvo - Version 2.25 für Sammler"));
    EXPECT_EQ(header->versionText, QStringLiteral("2.25"));
    EXPECT_EQ(header->entryCount, 2);
    EXPECT_EQ(header->firstEntryOffset, executable.size() + 68);
    EXPECT_EQ(header->totalSize, collection.size() + program.size());
    // Extracts into a fresh subfolder so only the archive's files land there.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("install")));
    const QString install = folder.filePath(QStringLiteral("install"));
    EXPECT_TRUE(
        extractArchive(setup, install, header->firstEntryOffset, header->entryCount).complete());
    EXPECT_EQ(readFile(install + QStringLiteral("/movies.mdb")), collection);
    EXPECT_EQ(readFile(install + QStringLiteral("/Zelluvo.exe")), program);
}

// Inputs for one refused archive; each case breaks one field and leaves the others at valid
// values.
struct RefusedCase {
    const char* name;
    QString product;
    QString version;
    QString entryName;
};

class RefusedArchiveTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArchiveTest, WritesNothingAndSaysWhy) {
    QTemporaryDir folder;
    const QByteArray executable = setupExecutable();
    const QString setup = writeFile(folder, QStringLiteral("setup"), executable);

    const QString error = appendArchive(setup, GetParam().product, GetParam().version,
                                        {{GetParam().entryName, 1, QByteArray("x")}});

    EXPECT_FALSE(error.isEmpty());
    // The file must be byte-identical afterwards, so every check has to run before anything is
    // written.
    EXPECT_EQ(readFile(setup), executable);
}

// Fits the product, version and entry-name fields alike, so each case can break exactly one of
// them.
const QString kFits = QStringLiteral("Zelluvo");

// The limits are 50 bytes for the product, 4 for the version and 256 for an entry name. Texts must
// be encodable in the code page, and names must not be absolute or climb out with "..".
INSTANTIATE_TEST_SUITE_P(
    Archives, RefusedArchiveTest,
    ::testing::Values(
        RefusedCase{"ProductOf51Bytes", QString(51, QLatin1Char('P')), QStringLiteral("2.25"),
                    kFits},
        RefusedCase{"ProductOutsideTheCodePage", QStringLiteral("Zelluvo \u2713"),
                    QStringLiteral("2.25"), kFits},
        RefusedCase{"VersionOf5Bytes", kFits, QStringLiteral("2.255"), kFits},
        RefusedCase{"UnsafeName", kFits, QStringLiteral("2.25"), QStringLiteral("../x")},
        RefusedCase{"AbsoluteName", kFits, QStringLiteral("2.25"), QStringLiteral("/x")},
        RefusedCase{"NameOf257Bytes", kFits, QStringLiteral("2.25"),
                    QString(257, QLatin1Char('n'))},
        RefusedCase{"NameOutsideTheCodePage", kFits, QStringLiteral("2.25"),
                    QStringLiteral("\u4E2D.txt")}),
    [](const ::testing::TestParamInfo<RefusedCase>& tested) {
        // Same naming rule as in the header tests.
        return std::string(tested.param.name);
    });

// Fields that exactly fill their width must be accepted and written whole.
TEST(ArchiveWriterTest, AcceptsFieldsThatFillTheirWidth) {
    QString error;
    const QByteArray archive =
        archiveBytes(0, QString(50, QLatin1Char('P')), QStringLiteral("2.25"),
                     {{QString(256, QLatin1Char('n')), 0, QByteArray("x")}}, error);

    EXPECT_EQ(error, QString());
    // The product starts after the 5-byte header magic, and the entry name after the 5-byte entry
    // magic at offset 68.
    EXPECT_EQ(archive.mid(5, 50), QByteArray(50, 'P'));
    EXPECT_EQ(archive.mid(68 + 5, 256), QByteArray(256, 'n'));
}

}  // namespace
