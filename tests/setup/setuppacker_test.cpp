/*
 * Runs the setup packer as a separate process and checks the setup programs it makes. The packer
 * takes the bare setup program, the output path, the product text, the version, and then entries
 * of the form name:mode:file. The tests read the result back with readArchiveHeader and
 * extractArchive. They cover copying and appending, nested names and links at install time,
 * argument errors, and outputs that point at an input. In each failing case the packer must exit
 * non-zero with a message and leave no output.
 */
#include "archiveextractor.h"
#include "archiveheader.h"
#include "setupfiles.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

class SetupPackerTest : public ::testing::Test {
protected:
    // Returns the exit code, or -1 after a crash, so a crash never counts as success. Standard
    // error is kept in error_ for the failure messages.
    int pack(const QStringList& arguments) {
        QProcess packer;
        packer.start(QStringLiteral(ZELLUVO_SETUPPACKER), arguments);
        EXPECT_TRUE(packer.waitForFinished(60000));
        error_ = packer.readAllStandardError();
        return packer.exitStatus() == QProcess::NormalExit ? packer.exitCode() : -1;
    }

    QTemporaryDir folder_;
    QByteArray error_;
};

TEST_F(SetupPackerTest, CopiesTheSetupProgramAndAppendsTheEntries) {
    const QByteArray executable = setupExecutable();
    const QString setup = writeFile(folder_, QStringLiteral("setupwizard-bare"), executable);
    // The bare setup program is made executable, so the later check shows that the output keeps
    // that mode.
    ASSERT_TRUE(QFile::setPermissions(setup, QFile::permissions(setup) | QFile::ExeOwner));
    const QByteArray collection = QByteArray("SQLite collection ").repeated(400);
    const QByteArray program = QByteArray(
                                   "\x7F"
                                   "ELF main program",
                                   16)
                                   .repeated(800);
    // A path with a colon of its own.
    const QString collectionFile = writeFile(folder_, QStringLiteral("c:movies"), collection);
    const QString programFile = writeFile(folder_, QStringLiteral("zelluvo"), program);
    const QString output = folder_.filePath(QStringLiteral("setupwizard"));

    // Only the first two colons split an entry: "movies.mdb:0:" plus the path gives the name
    // movies.mdb, mode 0 and the whole path, including its own colon.
    ASSERT_EQ(pack({setup, output, QStringLiteral("Zelluvo - Version 2.25 (built 230105)"),
                    QStringLiteral("2.25"), QStringLiteral("movies.mdb:0:") + collectionFile,
                    QStringLiteral("Zelluvo.exe:1:") + programFile}),
              0)
        << error_.toStdString();

    EXPECT_TRUE(readFile(output).startsWith(executable));
    EXPECT_TRUE(QFileInfo(output).isExecutable());
    const std::optional<ArchiveHeader> header = readArchiveHeader(output);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->productText, QStringLiteral("Zelluvo - Version 2.25 (built 230105)"));
    EXPECT_EQ(header->versionText, QStringLiteral("2.25"));
    EXPECT_EQ(header->entryCount, 2);
    // The header takes 68 bytes after the 72-byte executable, so the first entry starts at offset
    // 140.
    EXPECT_EQ(header->firstEntryOffset, executable.size() + 68);

    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("install")));
    const QString install = folder_.filePath(QStringLiteral("install"));
    // Mode 0 keeps an existing file, so "kept" must survive, while the program entry, mode 1, is
    // written.
    writeFile(folder_, QStringLiteral("install/movies.mdb"), "kept");
    EXPECT_TRUE(
        extractArchive(output, install, header->firstEntryOffset, header->entryCount).complete());
    EXPECT_EQ(readFile(install + QStringLiteral("/movies.mdb")), QByteArray("kept"));
    EXPECT_EQ(readFile(install + QStringLiteral("/Zelluvo.exe")), program);
}

TEST_F(SetupPackerTest, NestedNamesInstallIntoNewFoldersButNeverThroughALinkOut) {
    const QString setup = writeFile(folder_, QStringLiteral("setup"), setupExecutable());
    const QString text = writeFile(folder_, QStringLiteral("text"), "Hallo");
    const QString program = writeFile(folder_, QStringLiteral("program"), "#!/bin/sh\n");
    const QString output = folder_.filePath(QStringLiteral("setupwizard"));
    // Backslashes count as separators like slashes, so "bin\\tief\\zelluvo" installs as
    // bin/tief/zelluvo, with each folder created.
    ASSERT_EQ(pack({setup, output, QStringLiteral("Zelluvo"), QStringLiteral("2.25"),
                    QStringLiteral("docs/de/liesmich.txt:0:") + text,
                    QStringLiteral("bin\\tief\\zelluvo:1:") + program}),
              0)
        << error_.toStdString();
    const std::optional<ArchiveHeader> header = readArchiveHeader(output);
    ASSERT_TRUE(header);
    QDir scratch(folder_.path());
    ASSERT_TRUE(scratch.mkdir(QStringLiteral("install")));
    ASSERT_TRUE(scratch.mkdir(QStringLiteral("outside")));
    const QString install = folder_.filePath(QStringLiteral("install"));
    const QString outside = folder_.filePath(QStringLiteral("outside"));

    EXPECT_TRUE(
        extractArchive(output, install, header->firstEntryOffset, header->entryCount).complete());
    EXPECT_EQ(filesBelow(install),
              QStringList({QStringLiteral("bin"), QStringLiteral("bin/tief"),
                           QStringLiteral("bin/tief/zelluvo"), QStringLiteral("docs"),
                           QStringLiteral("docs/de"), QStringLiteral("docs/de/liesmich.txt")}));
    EXPECT_EQ(readFile(install + QStringLiteral("/docs/de/liesmich.txt")), QByteArray("Hallo"));
    EXPECT_TRUE(QFileInfo(install + QStringLiteral("/bin/tief/zelluvo")).isExecutable());

    // A link in the installation folder that leads out is not followed, at any depth.
    for (const QString& link : {QStringLiteral("docs"), QStringLiteral("docs/de")}) {
        SCOPED_TRACE(link.toStdString());
        ASSERT_TRUE(QDir(install).removeRecursively());
        // For "docs" the parent is ".", which recreates the install folder itself; for "docs/de"
        // it is the docs folder.
        ASSERT_TRUE(QDir().mkpath(install + QLatin1Char('/') + QFileInfo(link).path()));
        ASSERT_TRUE(QFile::link(outside, install + QLatin1Char('/') + link));

        // Extraction through the link is refused as a damaged archive, nothing lands outside, and
        // the link itself is left in place.
        EXPECT_EQ(
            extractArchive(output, install, header->firstEntryOffset, header->entryCount).status,
            ExtractionStatus::DamagedArchive);
        EXPECT_EQ(filesBelow(outside), QStringList());
        EXPECT_TRUE(QFileInfo(install + QLatin1Char('/') + link).isSymLink());
    }
}

TEST_F(SetupPackerTest, FailsWithoutAnOutputForBadArguments) {
    const QString setup = writeFile(folder_, QStringLiteral("setup"), setupExecutable());
    const QString content = writeFile(folder_, QStringLiteral("content"), "x");
    const QString output = folder_.filePath(QStringLiteral("out"));
    // Each entry fails for its own reason: missing fields, a mode that is not a number or exceeds
    // 255, a missing file, a name that climbs out with ".." or is absolute in either separator, or
    // a name ending in a separator.
    const QStringList badEntries = {QStringLiteral("movies.mdb"),
                                    QStringLiteral("movies.mdb:") + content,
                                    QStringLiteral("movies.mdb:x:") + content,
                                    QStringLiteral("movies.mdb:256:") + content,
                                    QStringLiteral("movies.mdb:0:") + folder_.filePath("missing"),
                                    QStringLiteral("../movies.mdb:0:") + content,
                                    QStringLiteral("a/../../movies.mdb:0:") + content,
                                    QStringLiteral("a\\..\\..\\movies.mdb:0:") + content,
                                    QStringLiteral("/tmp/movies.mdb:0:") + content,
                                    QStringLiteral("\\tmp\\movies.mdb:0:") + content,
                                    QStringLiteral("docs\\:0:") + content};
    for (const QString& entry : badEntries) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_NE(pack({setup, output, QStringLiteral("Zelluvo"), QStringLiteral("2.25"), entry}),
                  0);
        EXPECT_FALSE(error_.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(output));
    }
    // Too few arguments and a setup program that does not exist fail as well.
    EXPECT_NE(pack({setup, output, QStringLiteral("Zelluvo")}), 0);
    EXPECT_NE(pack({folder_.filePath("missing"), output, QStringLiteral("Zelluvo"),
                    QStringLiteral("2.25")}),
              0);
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST_F(SetupPackerTest, RefusesAnOutputThatIsOneOfItsInputsAndTouchesNothing) {
    const QByteArray executable = setupExecutable();
    const QString setup = writeFile(folder_, QStringLiteral("setup"), executable);
    const QString content = writeFile(folder_, QStringLiteral("content"), "program");
    // Adds a symbolic link and a hard link to the setup program, two more paths to the same file.
    ASSERT_TRUE(QFile::link(setup, folder_.filePath(QStringLiteral("setup-link"))));
    ASSERT_EQ(::link(QFile::encodeName(setup).constData(),
                     QFile::encodeName(folder_.filePath(QStringLiteral("setup-hard"))).constData()),
              0);
    // The listing before packing shows later that no temporary or partial file is left behind.
    const QStringList before = filesBelow(folder_.path());
    // Each output is an input under some path: the setup program directly, with "." or ".." in the
    // path, through the symbolic link or through the hard link, or else the content file itself.
    const QStringList outputs = {setup,
                                 folder_.path() + QStringLiteral("/./setup"),
                                 folder_.path() + QStringLiteral("/../") +
                                     QFileInfo(folder_.path()).fileName() +
                                     QStringLiteral("/setup"),
                                 folder_.filePath(QStringLiteral("setup-link")),
                                 folder_.filePath(QStringLiteral("setup-hard")),
                                 content};
    for (const QString& output : outputs) {
        SCOPED_TRACE(output.toStdString());
        EXPECT_NE(pack({setup, output, QStringLiteral("Zelluvo"), QStringLiteral("2.25"),
                        QStringLiteral("zelluvo:1:") + content}),
                  0);
        // The refusal gives its reason, "dieselbe Datei", meaning the same file.
        EXPECT_TRUE(QString::fromUtf8(error_).contains(QStringLiteral("dieselbe Datei")))
            << error_.toStdString();
        EXPECT_EQ(readFile(setup), executable);
        EXPECT_EQ(readFile(content), QByteArray("program"));
        // The symbolic link has not been replaced by a regular file.
        EXPECT_TRUE(QFileInfo(folder_.filePath(QStringLiteral("setup-link"))).isSymLink());
        EXPECT_EQ(filesBelow(folder_.path()), before);
    }
}

}  // namespace
