/*
 * Tests extracting the entries of a setup program into an installation folder. Each test builds a
 * setup file from the setup executable plus deflated entries, each with a name and a mode. It
 * reads the file's header for the first entry offset and the entry count and passes both to
 * extractArchive. That call writes the entries in order and stops at the first problem, returning
 * a status, the entry name and a detail text. An empty sibling folder proves that no name, link or
 * leftover ever places anything outside the installation folder.
 */
#include "archiveextractor.h"
#include "archiveheader.h"
#include "archivewriter.h"
#include "installtarget.h"
#include "setupfiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// 3016 bytes: the 16-byte SQLite header text, its zero byte included by the explicit length,
// followed by 3000 fill bytes.
const QByteArray kCollection = QByteArray("SQLite format 3\0", 16) + QByteArray(3000, 'c');
// The ELF magic is split into two literals because 'E' is a hex digit and would otherwise extend
// the \x7F escape. The 16-byte text repeated 200 times makes 3204 bytes in all.
const QByteArray kProgram = QByteArray(
                                "\x7F"
                                "ELF",
                                4) +
                            QByteArray("zelluvo program ").repeated(200);

// An installation folder with an empty sibling, where nothing may ever appear.
class ArchiveExtractorTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, so every test can rely on both folders existing.
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        ASSERT_TRUE(QDir(scratch_.path()).mkdir(QStringLiteral("install")));
        ASSERT_TRUE(QDir(scratch_.path()).mkdir(QStringLiteral("outside")));
        install_ = scratch_.filePath(QStringLiteral("install"));
        outside_ = scratch_.filePath(QStringLiteral("outside"));
    }

    // Writes the setup program next to the folders and extracts it as its header says.
    ExtractionResult install(const QByteArray& setup,
                             qint64 maxSize = archivelayout::kMaxInflatedSize) {
        // The file is always named setup, so a later install overwrites the previous setup file
        // instead of adding another.
        const QString path = writeFile(scratch_, QStringLiteral("setup"), setup);
        const std::optional<ArchiveHeader> header = readArchiveHeader(path);
        EXPECT_TRUE(header);
        // A missing header returns DamagedArchive with empty fields, so the test goes on to its
        // own checks instead of reading an empty optional.
        if (!header) {
            return {ExtractionStatus::DamagedArchive, {}, {}};
        }
        // maxSize bounds the inflated size of an entry; tests pass a small value to reach that
        // bound.
        return extractArchive(path, install_, header->firstEntryOffset, header->entryCount,
                              maxSize);
    }

    QString installed(const QString& name) const { return QDir(install_).filePath(name); }

    // The outside folder must be empty, and the scratch folder, hidden entries included, may hold
    // only install, outside and setup. A temporary file or stray folder left beside the
    // installation therefore fails the test.
    void expectNothingOutside() const {
        EXPECT_EQ(filesBelow(outside_), QStringList());
        EXPECT_EQ(
            QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("install"), QStringLiteral("outside"),
                         QStringLiteral("setup")}));
    }

    QTemporaryDir scratch_;
    QString install_;
    QString outside_;
};

// Mode 0 for the collection, which stays if it is already installed, and mode 1 for the program,
// which is always replaced.
std::vector<RawEntry> shippedEntries() {
    return {{"movies.mdb", 0, archiverecords::deflated(kCollection)},
            {"Zelluvo.exe", 1, archiverecords::deflated(kProgram)}};
}

QByteArray shippedSetup() {
    return rawSetupProgram(setupExecutable(), "Zelluvo - Version 2.25", "2.25", shippedEntries());
}

TEST_F(ArchiveExtractorTest, InstallsBothEntriesIntoAFreshFolder) {
    const ExtractionResult result = install(shippedSetup());

    EXPECT_EQ(result.status, ExtractionStatus::Complete);
    // filesBelow lists paths relative to the folder, folders included, as the nested-folder test
    // shows.
    EXPECT_EQ(filesBelow(install_),
              (QStringList{QStringLiteral("Zelluvo.exe"), QStringLiteral("movies.mdb")}));
    EXPECT_EQ(readFile(installed(QStringLiteral("movies.mdb"))), kCollection);
    EXPECT_EQ(readFile(installed(QStringLiteral("Zelluvo.exe"))), kProgram);
    expectNothingOutside();
}

// Mode 0 leaves an existing movies.mdb untouched while mode 1 overwrites the program, so a
// reinstall keeps the user's own collection.
TEST_F(ArchiveExtractorTest, KeepsAnExistingCollectionAndReplacesTheProgram) {
    writeFile(scratch_, QStringLiteral("install/movies.mdb"), "my own films");
    writeFile(scratch_, QStringLiteral("install/Zelluvo.exe"), "old program");

    const ExtractionResult result = install(shippedSetup());

    EXPECT_EQ(result.status, ExtractionStatus::Complete);
    EXPECT_EQ(readFile(installed(QStringLiteral("movies.mdb"))), QByteArray("my own films"));
    EXPECT_EQ(readFile(installed(QStringLiteral("Zelluvo.exe"))), kProgram);
    EXPECT_EQ(filesBelow(install_),
              (QStringList{QStringLiteral("Zelluvo.exe"), QStringLiteral("movies.mdb")}));
}

// Every mode other than 1, including 0, 2 and 255, only writes a file that is missing. Each round
// rewrites kept and removes fresh, so the next mode starts from the same state.
TEST_F(ArchiveExtractorTest, TreatsEveryModeButOneAsWriteOnlyWhenMissing) {
    for (const quint8 mode : {quint8{0}, quint8{2}, quint8{255}}) {
        SCOPED_TRACE(mode);
        writeFile(scratch_, QStringLiteral("install/kept"), "existing");
        const QByteArray setup =
            rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                            {{"kept", mode, archiverecords::deflated("new")},
                             {"fresh", mode, archiverecords::deflated("fresh file")}});

        EXPECT_EQ(install(setup).status, ExtractionStatus::Complete);
        EXPECT_EQ(readFile(installed(QStringLiteral("kept"))), QByteArray("existing"));
        EXPECT_EQ(readFile(installed(QStringLiteral("fresh"))), QByteArray("fresh file"));
        ASSERT_TRUE(QFile::remove(installed(QStringLiteral("fresh"))));
    }
}

// Executability is checked entry by entry: the collection must not be executable, while the
// program and the shell script must be.
TEST_F(ArchiveExtractorTest, MakesProgramImagesExecutableAndOtherFilesNot) {
    ASSERT_TRUE(
        install(rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                                {{"movies.mdb", 0, archiverecords::deflated(kCollection)},
                                 {"Zelluvo.exe", 1, archiverecords::deflated(kProgram)},
                                 {"start.sh", 1, archiverecords::deflated("#!/bin/sh\nexit 0\n")}}))
            .complete());

    EXPECT_FALSE(QFileInfo(installed(QStringLiteral("movies.mdb"))).isExecutable());
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("Zelluvo.exe"))).isExecutable());
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("start.sh"))).isExecutable());
}

TEST_F(ArchiveExtractorTest, StopsAtARecordWithoutItsMagicAndKeepsTheFilesBefore) {
    const QByteArray executable = setupExecutable();
    const std::vector<RawEntry> entries = {{"first", 1, archiverecords::deflated("one")},
                                           {"second", 1, archiverecords::deflated("two")},
                                           {"third", 1, archiverecords::deflated("three")}};
    QByteArray setup = rawSetupProgram(executable, "Zelluvo", "2.25", entries);
    // The second record starts after the executable, 68 bytes, the first record's 268-byte head
    // and the first stream. The FILEC check confirms this offset before the magic is spoiled.
    const qsizetype second = executable.size() + 68 + 268 + entries[0].stream.size();
    ASSERT_EQ(setup.mid(second, 5), QByteArray("FILEC"));
    // Changing the fifth byte of FILEC breaks the magic. Extraction stops at that record, keeps
    // the complete first file and never reaches the third.
    setup[second + 4] = 'X';

    const ExtractionResult result = install(setup);

    EXPECT_EQ(result.status, ExtractionStatus::DamagedArchive);
    EXPECT_EQ(filesBelow(install_), QStringList{QStringLiteral("first")});
    EXPECT_EQ(readFile(installed(QStringLiteral("first"))), QByteArray("one"));
    expectNothingOutside();
}

// One way of damaging the program's deflated stream, with a name used for the test instance.
struct BrokenStreamCase {
    const char* name;
    QByteArray (*spoil)(QByteArray stream);
};

class BrokenStreamTest : public ArchiveExtractorTest,
                         public ::testing::WithParamInterface<BrokenStreamCase> {};

// The program entry comes second, after the collection, and an older program already lies where it
// would go. A stream that fails must not replace that file, must leave no partial or temporary
// file, and must stop the third entry from being written.
TEST_P(BrokenStreamTest, StopsWithAnInflateErrorAndLeavesNoFileUnderTheName) {
    writeFile(scratch_, QStringLiteral("install/Zelluvo.exe"), "old program");
    const QByteArray setup =
        rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                        {{"movies.mdb", 0, archiverecords::deflated(kCollection)},
                         {"Zelluvo.exe", 1, GetParam().spoil(archiverecords::deflated(kProgram))},
                         {"after", 1, archiverecords::deflated("after")}});

    const ExtractionResult result = install(setup);

    EXPECT_EQ(result.status, ExtractionStatus::InflateError);
    EXPECT_EQ(result.entryName, QStringLiteral("Zelluvo.exe"));
    EXPECT_FALSE(result.detail.isEmpty());
    // The old program stays whole, no temporary file is left, the later entry is not written.
    EXPECT_EQ(readFile(installed(QStringLiteral("Zelluvo.exe"))), QByteArray("old program"));
    EXPECT_EQ(filesBelow(install_),
              (QStringList{QStringLiteral("Zelluvo.exe"), QStringLiteral("movies.mdb")}));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, BrokenStreamTest,
    ::testing::Values(BrokenStreamCase{"Truncated",
                                       [](QByteArray stream) {
                                           // Keeps only half of the stream, so inflating runs out
                                           // of input.
                                           return stream.first(stream.size() / 2);
                                       }},
                      BrokenStreamCase{"WrongChecksum",
                                       [](QByteArray stream) {
                                           // Flips the lowest bit of the last byte and leaves
                                           // everything before it readable.
                                           stream[stream.size() - 1] =
                                               static_cast<char>(stream.back() ^ 1);
                                           return stream;
                                       }},
                      BrokenStreamCase{"BadHeader",
                                       [](QByteArray stream) {
                                           // Zeroes the first byte, so the stream no longer starts
                                           // as a valid stream.
                                           stream[0] = '\x00';
                                           return stream;
                                       }},
                      BrokenStreamCase{"CorruptData",
                                       [](QByteArray stream) {
                                           // Inverts every seventh byte from index 2 on and leaves
                                           // the first two and last four bytes as they were, so
                                           // only the body is damaged.
                                           for (qsizetype i = 2; i < stream.size() - 4; i += 7) {
                                               stream[i] = static_cast<char>(~stream[i]);
                                           }
                                           return stream;
                                       }},
                      BrokenStreamCase{"Empty", [](QByteArray) { return QByteArray(); }}),
    [](const ::testing::TestParamInfo<BrokenStreamCase>& tested) {
        // gtest uses the case name as the suffix of each test instance's name.
        return std::string(tested.param.name);
    });

// The bound is inclusive. With maxSize 65536, an entry that inflates to exactly 65536 bytes is
// written, and one of 65537 bytes stops extraction with InflateError naming it.
TEST_F(ArchiveExtractorTest, RefusesAnEntryThatInflatesBeyondTheBound) {
    const QByteArray big(64 * 1024, 'z');
    const QByteArray setup =
        rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                        {{"exact", 1, archiverecords::deflated(big)},
                         {"big", 1, archiverecords::deflated(QByteArray(big + 'z'))}});

    const ExtractionResult result = install(setup, big.size());

    EXPECT_EQ(result.status, ExtractionStatus::InflateError);
    EXPECT_EQ(result.entryName, QStringLiteral("big"));
    EXPECT_EQ(filesBelow(install_), QStringList{QStringLiteral("exact")});
    EXPECT_EQ(readFile(installed(QStringLiteral("exact"))), big);
}

TEST_F(ArchiveExtractorTest, ReportsAWriteErrorWhenTheTargetCannotBeWritten) {
    // A folder under the program's name makes writing that file fail. The collection, the first
    // entry, has already been written by then.
    ASSERT_TRUE(QDir(install_).mkdir(QStringLiteral("Zelluvo.exe")));

    const ExtractionResult result = install(shippedSetup());

    EXPECT_EQ(result.status, ExtractionStatus::WriteError);
    EXPECT_EQ(result.entryName, QStringLiteral("Zelluvo.exe"));
    EXPECT_FALSE(result.detail.isEmpty());
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("Zelluvo.exe"))).isDir());
    EXPECT_EQ(filesBelow(install_),
              (QStringList{QStringLiteral("Zelluvo.exe"), QStringLiteral("movies.mdb")}));
}

// extractArchive does not create a missing installation folder: it reports a write error and
// leaves that path absent.
TEST_F(ArchiveExtractorTest, ReportsAWriteErrorForAMissingInstallationFolder) {
    const QString path = writeFile(scratch_, QStringLiteral("setup"), shippedSetup());
    const std::optional<ArchiveHeader> header = readArchiveHeader(path);
    ASSERT_TRUE(header);

    const ExtractionResult result = extractArchive(path, scratch_.filePath(QStringLiteral("none")),
                                                   header->firstEntryOffset, header->entryCount);

    EXPECT_EQ(result.status, ExtractionStatus::WriteError);
    EXPECT_FALSE(QFileInfo::exists(scratch_.filePath(QStringLiteral("none"))));
}

// Backslashes in entry names separate folders. The folders already exist here, so only the mapping
// of separators is tested.
TEST_F(ArchiveExtractorTest, MapsBackslashesToFolders) {
    ASSERT_TRUE(QDir(install_).mkpath(QStringLiteral("docs/de")));

    const ExtractionResult result = install(
        rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                        {{"docs\\de\\liesmich.txt", 1, archiverecords::deflated("Hallo")}}));

    EXPECT_EQ(result.status, ExtractionStatus::Complete);
    EXPECT_EQ(readFile(installed(QStringLiteral("docs/de/liesmich.txt"))), QByteArray("Hallo"));
}

TEST_F(ArchiveExtractorTest, CreatesTheFoldersOfNestedNamesInsideTheFolder) {
    // As the packing tool writes it, with either separator between folders.
    const std::vector<ArchiveEntry> entries = {
        {QStringLiteral("movies.mdb"), archivelayout::kWriteIfMissing, kCollection},
        {QStringLiteral("docs/de/liesmich.txt"), archivelayout::kWriteIfMissing, "Hallo"},
        {QStringLiteral("docs\\en\\readme.txt"), archivelayout::kAlwaysWrite, "Hello"},
        {QStringLiteral("plugins/bild/tief/png.so"), archivelayout::kAlwaysWrite, kProgram},
        {QStringLiteral("./lokal/datei"), archivelayout::kAlwaysWrite, "lokal"}};
    // archiveBytes builds only the archive part, for the given executable size; the setup file is
    // that executable with the archive appended.
    const QByteArray executable = setupExecutable();
    QString error;
    const QByteArray archive = archiveBytes(executable.size(), QStringLiteral("Zelluvo"),
                                            QStringLiteral("2.25"), entries, error);
    // An empty error means every entry was packed.
    ASSERT_EQ(error, QString());
    // Extraction creates every missing folder of a nested name, whichever separator the name uses,
    // and drops the leading ./ of a name.
    const QStringList expected = {QStringLiteral("docs"),
                                  QStringLiteral("docs/de"),
                                  QStringLiteral("docs/de/liesmich.txt"),
                                  QStringLiteral("docs/en"),
                                  QStringLiteral("docs/en/readme.txt"),
                                  QStringLiteral("lokal"),
                                  QStringLiteral("lokal/datei"),
                                  QStringLiteral("movies.mdb"),
                                  QStringLiteral("plugins"),
                                  QStringLiteral("plugins/bild"),
                                  QStringLiteral("plugins/bild/tief"),
                                  QStringLiteral("plugins/bild/tief/png.so")};

    ASSERT_EQ(install(executable + archive).status, ExtractionStatus::Complete);
    EXPECT_EQ(filesBelow(install_), expected);
    EXPECT_EQ(readFile(installed(QStringLiteral("docs/de/liesmich.txt"))), QByteArray("Hallo"));
    EXPECT_EQ(readFile(installed(QStringLiteral("docs/en/readme.txt"))), QByteArray("Hello"));
    EXPECT_EQ(readFile(installed(QStringLiteral("plugins/bild/tief/png.so"))), kProgram);
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("plugins/bild/tief/png.so"))).isExecutable());
    expectNothingOutside();

    // Again over the installed files: the folders are there, the kept file stays.
    writeFile(scratch_, QStringLiteral("install/docs/de/liesmich.txt"), "eigener Text");
    // A second run over the installed tree finds the folders already present and keeps the
    // write-if-missing file with its changed text.
    EXPECT_EQ(install(executable + archive).status, ExtractionStatus::Complete);
    EXPECT_EQ(filesBelow(install_), expected);
    EXPECT_EQ(readFile(installed(QStringLiteral("docs/de/liesmich.txt"))),
              QByteArray("eigener Text"));
    expectNothingOutside();
}

// The folders neu and neu/tief, made for this entry, must not remain once its stream fails to
// inflate.
TEST_F(ArchiveExtractorTest, LeavesNoNewFolderForAStreamThatDoesNotInflate) {
    QByteArray broken = archiverecords::deflated(kProgram);
    broken.chop(1);

    const ExtractionResult result = install(rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                                                            {{"neu/tief/Zelluvo.exe", 1, broken}}));

    EXPECT_EQ(result.status, ExtractionStatus::InflateError);
    EXPECT_EQ(filesBelow(install_), QStringList());
    expectNothingOutside();
}

// A file named docs stands where a folder is needed. The write error names the entry, the detail
// says the path is not a folder, and the file keeps its content.
TEST_F(ArchiveExtractorTest, ReportsAWriteErrorForAFileWhereAFolderBelongs) {
    writeFile(scratch_, QStringLiteral("install/docs"), "a file");

    const ExtractionResult result =
        install(rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                                {{"docs/liesmich.txt", 1, archiverecords::deflated("Hallo")}}));

    EXPECT_EQ(result.status, ExtractionStatus::WriteError);
    EXPECT_EQ(result.entryName, QStringLiteral("docs/liesmich.txt"));
    EXPECT_TRUE(result.detail.contains(QStringLiteral("kein Ordner")))
        << result.detail.toStdString();
    EXPECT_EQ(readFile(installed(QStringLiteral("docs"))), QByteArray("a file"));
    expectNothingOutside();
}

// Sets up links inside the folder: inner points to real, real/escape points to the outside folder,
// and dangling points to a missing path outside. makeEntryFolders is then called directly for each
// name.
TEST_F(ArchiveExtractorTest, MakesEntryFoldersOnlyInsideTheFolder) {
    ASSERT_TRUE(QDir(install_).mkpath(QStringLiteral("real/sub")));
    ASSERT_TRUE(QFile::link(installed(QStringLiteral("real")), installed(QStringLiteral("inner"))));
    ASSERT_TRUE(QFile::link(outside_, installed(QStringLiteral("real/escape"))));
    ASSERT_TRUE(QFile::link(QDir(outside_).filePath(QStringLiteral("none")),
                            installed(QStringLiteral("dangling"))));
    const struct {
        const char* name;
        ExtractionStatus status;
        const char* made;  // the folder the call leaves, if any
    } cases[] = {
        {"neu/tief/datei", ExtractionStatus::Complete, "neu/tief"},
        {"inner/sub/neu/datei", ExtractionStatus::Complete, "real/sub/neu"},
        {"real/escape/neu/datei", ExtractionStatus::DamagedArchive, nullptr},
        {"inner/escape/datei", ExtractionStatus::DamagedArchive, nullptr},
        {"dangling/neu/datei", ExtractionStatus::DamagedArchive, nullptr},
    };
    // A folder may be made through a link that stays inside, here landing in real/sub/neu. Any
    // path through a link that leads outside, dangling or not, is refused without making a folder
    // there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtractionResult result = makeEntryFolders(install_, QString::fromLatin1(c.name));
        EXPECT_EQ(result.status, c.status);
        if (c.made != nullptr) {
            EXPECT_TRUE(QFileInfo(installed(QString::fromLatin1(c.made))).isDir());
        }
        EXPECT_EQ(filesBelow(outside_), QStringList());
    }
}

// The explicit length keeps the zero byte and the text after it, which a plain C-string
// constructor would cut off. Splitting the literal before "e.txt" stops 'e' from extending the
// \xDF escape.
TEST_F(ArchiveExtractorTest, ReadsTheNameUpToItsFirstZeroByteAsWindows1252) {
    const ExtractionResult result = install(rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                                                            {{QByteArray("Gr\xF6\xDF"
                                                                         "e.txt\0ignored",
                                                                         18),
                                                              1, archiverecords::deflated("x")}}));

    EXPECT_EQ(result.status, ExtractionStatus::Complete);
    EXPECT_EQ(filesBelow(install_), QStringList{QStringLiteral("Größe.txt")});
}

// A link to a folder inside the installation may be followed, so the file lands in real.
TEST_F(ArchiveExtractorTest, FollowsALinkedSubfolderThatStaysInside) {
    ASSERT_TRUE(QDir(install_).mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(installed(QStringLiteral("real")), installed(QStringLiteral("link"))));

    const ExtractionResult result = install(rawSetupProgram(
        setupExecutable(), "Zelluvo", "2.25", {{"link/file", 1, archiverecords::deflated("in")}}));

    EXPECT_EQ(result.status, ExtractionStatus::Complete);
    EXPECT_EQ(readFile(installed(QStringLiteral("real/file"))), QByteArray("in"));
}

struct UnsafeNameCase {
    const char* name;
    QByteArray entryName;  // "%OUTSIDE%" stands for the absolute path of the sibling folder
};

class UnsafeNameTest : public ArchiveExtractorTest,
                       public ::testing::WithParamInterface<UnsafeNameCase> {};

// The before and after entries bracket the bad one, so the test shows that extraction writes the
// first entry and stops at the bad name.
TEST_P(UnsafeNameTest, RefusesTheArchiveAsDamagedAndWritesNothingForIt) {
    QByteArray name = GetParam().entryName;
    // The sibling folder's path is put into the name as local 8-bit bytes.
    name.replace("%OUTSIDE%", outside_.toLocal8Bit());
    // Links that lead out of the folder, for the names that go through them.
    ASSERT_TRUE(QFile::link(outside_, installed(QStringLiteral("escape"))));
    ASSERT_TRUE(QFile::link(QDir(outside_).filePath(QStringLiteral("target")),
                            installed(QStringLiteral("dangling"))));
    // An existing file outside, reachable through the linkedfile link, must keep its content.
    writeFile(scratch_, QStringLiteral("outside/existing"), "outside file");
    ASSERT_TRUE(QFile::link(QDir(outside_).filePath(QStringLiteral("existing")),
                            installed(QStringLiteral("linkedfile"))));
    ASSERT_TRUE(QDir(install_).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(outside_, installed(QStringLiteral("sub/out"))));

    const ExtractionResult result =
        install(rawSetupProgram(setupExecutable(), "Zelluvo", "2.25",
                                {{"before", 1, archiverecords::deflated("before")},
                                 {name, 1, archiverecords::deflated("escaped")},
                                 {"after", 1, archiverecords::deflated("after")}}));

    // Besides before, the folder holds only the links and the sub folder this test made, so after
    // is never written. The outside folder holds only its one file, unchanged.
    EXPECT_EQ(result.status, ExtractionStatus::DamagedArchive);
    EXPECT_EQ(filesBelow(install_),
              (QStringList{QStringLiteral("before"), QStringLiteral("dangling"),
                           QStringLiteral("escape"), QStringLiteral("linkedfile"),
                           QStringLiteral("sub"), QStringLiteral("sub/out")}));
    EXPECT_EQ(filesBelow(outside_), QStringList{QStringLiteral("existing")});
    EXPECT_EQ(readFile(QDir(outside_).filePath(QStringLiteral("existing"))),
              QByteArray("outside file"));
}

// Covers names that leave the folder as absolute paths, drive letters, parent steps or links, plus
// names with no file part. Even two dots inside one name, and the empty name, are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, UnsafeNameTest,
    ::testing::Values(UnsafeNameCase{"Absolute", "%OUTSIDE%/file"},
                      UnsafeNameCase{"AbsoluteWithBackslash", "\\tmp\\file"},
                      UnsafeNameCase{"DriveLetter", "C:\\Programme\\file"},
                      UnsafeNameCase{"DriveRelative", "C:file"}, UnsafeNameCase{"Parent", ".."},
                      UnsafeNameCase{"ParentThenOut", "../outside/file"},
                      UnsafeNameCase{"DownThenUpAndOut", "a/../../outside/file"},
                      UnsafeNameCase{"ParentWithBackslashes", "..\\outside\\file"},
                      UnsafeNameCase{"DotsInsideAName", "file..txt"}, UnsafeNameCase{"Empty", ""},
                      UnsafeNameCase{"FolderOnly", "sub/"},
                      UnsafeNameCase{"ThroughLinkedFolder", "escape/file"},
                      UnsafeNameCase{"ThroughLinkedFolderWithBackslash", "escape\\file"},
                      UnsafeNameCase{"ThroughLinkedFolderIntoNewFolders", "escape/neu/tief/file"},
                      UnsafeNameCase{"ThroughLinkDeeperDown", "sub/out/file"},
                      UnsafeNameCase{"ThroughLinkDeeperDownIntoNewFolders", "sub/out/neu/file"},
                      UnsafeNameCase{"ThroughDanglingLinkIntoNewFolders", "dangling/neu/file"},
                      UnsafeNameCase{"NewFolderThenUpAndOut", "neu/../../outside/file"},
                      UnsafeNameCase{"OntoDanglingLink", "dangling"},
                      UnsafeNameCase{"OntoLinkToOutsideFile", "linkedfile"}),
    [](const ::testing::TestParamInfo<UnsafeNameCase>& tested) {
        return std::string(tested.param.name);
    });

struct BadSizeCase {
    const char* name;
    // Spoils the record of the second of three entries at `record`.
    void (*spoil)(QByteArray& setup, qsizetype record);
};

class BadSizeTest : public ArchiveExtractorTest,
                    public ::testing::WithParamInterface<BadSizeCase> {};

// The size word of the second record is set to values that cannot fit the file, so the first entry
// must be the only file written.
TEST_P(BadSizeTest, RefusesSizesThatDoNotFitTheFile) {
    const QByteArray executable = setupExecutable();
    const std::vector<RawEntry> entries = {{"first", 1, archiverecords::deflated("one")},
                                           {"second", 1, archiverecords::deflated("two")},
                                           {"third", 1, archiverecords::deflated("three")}};
    QByteArray setup = rawSetupProgram(executable, "Zelluvo", "2.25", entries);
    // This is the same offset of the second record as in the magic test.
    GetParam().spoil(setup, executable.size() + 68 + 268 + entries[0].stream.size());

    const ExtractionResult result = install(setup);

    EXPECT_EQ(result.status, ExtractionStatus::DamagedArchive);
    EXPECT_EQ(filesBelow(install_), QStringList{QStringLiteral("first")});
    expectNothingOutside();
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BadSizeTest,
    ::testing::Values(
        BadSizeCase{"Negative",
                    [](QByteArray& setup, qsizetype record) { putInt32(setup, record + 264, -1); }},
        BadSizeCase{"Largest", [](QByteArray& setup,
                                  qsizetype record) { putInt32(setup, record + 264, 0x7FFFFFFF); }},
        BadSizeCase{"IntoTheTrailer",
                    [](QByteArray& setup, qsizetype record) {
                        // Sets a size that makes the stream end eleven bytes before the end of the
                        // file, so it runs over the third record.
                        putInt32(setup, record + 264,
                                 static_cast<qint32>(setup.size() - (record + 268) - 11));
                    }}),
    [](const ::testing::TestParamInfo<BadSizeCase>& tested) {
        return std::string(tested.param.name);
    });

TEST_F(ArchiveExtractorTest, RefusesCountsAndOffsetsThatDoNotFitTheFile) {
    const QString path = writeFile(scratch_, QStringLiteral("setup"), shippedSetup());
    const std::optional<ArchiveHeader> header = readArchiveHeader(path);
    ASSERT_TRUE(header);
    const qint64 size = QFileInfo(path).size();
    struct Case {
        qint64 offset;
        int count;
    };
    // The header values are passed directly: more entries than there are, negative or largest
    // counts, and offsets that are negative, at or just before the end, or beyond any file. Each
    // one must give DamagedArchive.
    for (const Case& bad : {Case{header->firstEntryOffset, 3}, Case{header->firstEntryOffset, -1},
                            Case{header->firstEntryOffset, 0x7FFFFFFF}, Case{-1, 1}, Case{size, 1},
                            Case{size - 11, 1}, Case{0x7FFFFFFFFFFF, 1}}) {
        SCOPED_TRACE(testing::Message() << bad.offset << " " << bad.count);
        const ExtractionResult result = extractArchive(path, install_, bad.offset, bad.count);
        EXPECT_EQ(result.status, ExtractionStatus::DamagedArchive);
        // With three counted where two are, the two are written before the third is missed.
        for (const QString& name : filesBelow(install_)) {
            ASSERT_TRUE(QFile::remove(installed(name)));
        }
    }
    expectNothingOutside();
}

// For every shorter prefix of the file, the header no longer reads. Extraction with the whole
// file's header must then never complete and may leave only entries written in full. Files are
// removed after each length, so every cut starts from an empty folder.
TEST_F(ArchiveExtractorTest, ASetupFileCutAtAnyByteIsDamagedAndLeavesOnlyWholeFiles) {
    const QByteArray setup = shippedSetup();
    const QString path = writeFile(scratch_, QStringLiteral("setup"), setup);
    const std::optional<ArchiveHeader> header = readArchiveHeader(path);
    ASSERT_TRUE(header);
    const QMap<QString, QByteArray> whole = {{QStringLiteral("movies.mdb"), kCollection},
                                             {QStringLiteral("Zelluvo.exe"), kProgram}};

    for (qsizetype length = 0; length < setup.size(); ++length) {
        SCOPED_TRACE(length);
        writeFile(scratch_, QStringLiteral("setup"), setup.first(length));
        ASSERT_FALSE(readArchiveHeader(path));

        // The header of the whole file, as a setup program that was cut after starting sees it.
        const ExtractionResult result =
            extractArchive(path, install_, header->firstEntryOffset, header->entryCount);

        ASSERT_NE(result.status, ExtractionStatus::Complete);
        for (const QString& name : filesBelow(install_)) {
            // A file that exists must match its whole content, so no partly written entry stays
            // under its name.
            ASSERT_EQ(readFile(installed(name)), whole.value(name)) << name.toStdString();
            ASSERT_TRUE(QFile::remove(installed(name)));
        }
        ASSERT_EQ(filesBelow(outside_), QStringList());
    }
}

}  // namespace
