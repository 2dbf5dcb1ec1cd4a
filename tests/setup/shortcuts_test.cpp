#include "shortcuts.h"
#include "installfiles.h"
#include "setupfiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// Blanks, quotes, the shell's "$" and "`", and a backslash: everything that needs care in a
// desktop entry's Exec key and in a shell script.
const QString kAwkwardName = QStringLiteral("Meine \"Filme\" $HOME 'alt' `id` \\ & ;");

// A stand-in for the installed program: writes its working folder and its arguments, one a
// line, to the file given as first argument, through a temporary name so that the file appears
// complete.
const QByteArray kRecordingProgram =
    "#!/bin/sh\n"
    "out=\"$1\"\n"
    "shift\n"
    "{ pwd; printf '%s\\n' \"$@\"; } > \"$out.tmp\"\n"
    "mv \"$out.tmp\" \"$out\"\n";

class ShortcutsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        folders = {home.filePath(QStringLiteral("Schreibtisch")),
                   home.filePath(QStringLiteral(".local/share/applications")),
                   home.filePath(QStringLiteral(".local/bin"))};
    }

    // An installation folder named `name` holding the recording program; ends in "/".
    QString installFolder(const QString& name) {
        const QString folder = home.filePath(name) + QLatin1Char('/');
        EXPECT_TRUE(QDir().mkpath(folder));
        QFile program(installedProgram(folder));
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(kRecordingProgram);
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
        return folder;
    }

    QTemporaryDir home;
    ShortcutFolders folders;
};

// Runs a tool, returns its exit code and puts what it wrote into `output`.
int run(const QString& tool, const QStringList& arguments, QString& output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    if (!process.waitForFinished(30000)) {
        output = QStringLiteral("%1 ist nicht fertig geworden").arg(tool);
        return -1;
    }
    output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(ShortcutQuotingTest, ExecArgumentsAreQuotedAndEscapedTwice) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"/opt/zelluvo/zelluvo", R"("/opt/zelluvo/zelluvo")"},
        {"/opt/mein programm/zelluvo", R"("/opt/mein programm/zelluvo")"},
        {"/a$b", R"("/a\\$b")"},
        {"/a`b", R"("/a\\`b")"},
        {"/a\"b", R"("/a\\"b")"},
        {"/a\\b", R"("/a\\\\b")"},
        {"/100%/x", R"("/100%%/x")"},
        {"/a\nb", R"("/a\nb")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(execArgument(QString::fromUtf8(c.text)), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST(ShortcutQuotingTest, ShellWordsAreSingleQuoted) {
    EXPECT_EQ(shellWord(QStringLiteral("/opt/zelluvo")), QStringLiteral("'/opt/zelluvo'"));
    EXPECT_EQ(shellWord(QStringLiteral("/it's $x")), QStringLiteral(R"('/it'\''s $x')"));
}

TEST_F(ShortcutsTest, TheLauncherStartsTheProgramInAnAwkwardlyNamedFolder) {
    const QString folder = installFolder(kAwkwardName);
    createShortcuts({false, false, true}, folders, folder);

    const QString launcher = quickLaunchShortcutFile(folders);
    EXPECT_EQ(launcher, home.filePath(QStringLiteral(".local/bin/zelluvo")));
    EXPECT_TRUE(QFileInfo(launcher).isExecutable());
    const QString record = home.filePath(QStringLiteral("record"));
    QString output;
    ASSERT_EQ(
        run(launcher, {record, QStringLiteral("opendb=/x y/$z.mdb"), QStringLiteral("'")}, output),
        0)
        << output.toStdString();
    const QStringList lines = QString::fromUtf8(readFile(record)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(QFileInfo(lines.at(0)).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
    EXPECT_EQ(lines.at(1), QStringLiteral("opendb=/x y/$z.mdb"));
    EXPECT_EQ(lines.at(2), QStringLiteral("'"));
}

TEST_F(ShortcutsTest, DesktopEntriesAreValidAndStartTheProgramInItsFolder) {
    const QString folder = installFolder(kAwkwardName);
    // The menu's folder exists already, as after an earlier installation.
    ASSERT_TRUE(QDir().mkpath(folders.applications + QStringLiteral("/Tessaloft")));
    createShortcuts({true, true, false}, folders, folder);

    const QString onDesktop = home.filePath(QStringLiteral("Schreibtisch/Zelluvo.desktop"));
    const QString inMenu =
        home.filePath(QStringLiteral(".local/share/applications/Tessaloft/Zelluvo.desktop"));
    EXPECT_EQ(desktopShortcutFile(folders), onDesktop);
    EXPECT_EQ(startMenuShortcutFile(folders), inMenu);
    EXPECT_FALSE(QFileInfo::exists(quickLaunchShortcutFile(folders)));
    for (const QString& entry : {onDesktop, inMenu}) {
        EXPECT_TRUE(QFileInfo(entry).isExecutable()) << entry.toStdString();
        QString output;
        EXPECT_EQ(run(QStringLiteral("desktop-file-validate"), {entry}, output), 0)
            << output.toStdString();
        EXPECT_EQ(output, QString()) << output.toStdString();
    }

    // GLib's launcher reads the entry as desktops do: the quoted Exec must name the program and
    // Path its folder. It hands the program no arguments, so the record goes to a fixed place.
    const QString record = folder + QStringLiteral("record");
    QFile program(installedProgram(folder));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    program.write("#!/bin/sh\n{ pwd; } > record.tmp && mv record.tmp record\n");
    program.close();
    QString output;
    ASSERT_EQ(run(QStringLiteral("gio"), {QStringLiteral("launch"), inMenu}, output), 0)
        << output.toStdString();
    ASSERT_TRUE(waitForChangeIn(folder, [&] { return QFileInfo::exists(record); }));
    EXPECT_EQ(QFileInfo(QString::fromUtf8(readFile(record)).trimmed()).canonicalFilePath(),
              QFileInfo(folder).canonicalFilePath());
}

TEST_F(ShortcutsTest, AFolderWithAPercentSignGivesAValidEntry) {
    const QString folder = installFolder(QStringLiteral("100% %f Filme"));
    createShortcuts({true, false, false}, folders, folder);
    const QString entry = desktopShortcutFile(folders);
    QString output;
    EXPECT_EQ(run(QStringLiteral("desktop-file-validate"), {entry}, output), 0)
        << output.toStdString();
    EXPECT_TRUE(QString::fromUtf8(readFile(entry)).contains(QStringLiteral("100%% %%f Filme")));
}

TEST_F(ShortcutsTest, NoShortcutChosenWritesNothing) {
    createShortcuts({false, false, false}, folders, installFolder(QStringLiteral("Zelluvo")));
    EXPECT_EQ(filesBelow(home.path()),
              QStringList({QStringLiteral("Zelluvo"), QStringLiteral("Zelluvo/zelluvo")}));
}

TEST_F(ShortcutsTest, AShortcutThatCannotBeWrittenStopsWithAMessage) {
    // A file where the launcher's folder should be.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".local"))));
    writeFile(home, QStringLiteral(".local/bin"), "kein Ordner");
    try {
        createShortcuts({true, false, true}, folders, installFolder(QStringLiteral("Zelluvo")));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral("Die Verknüpfung %1 konnte nicht erstellt "
                                                   "werden")
                                        .arg(quickLaunchShortcutFile(folders))))
            << error.what();
    }
    // The desktop's shortcut came first and stays.
    EXPECT_TRUE(QFileInfo::exists(desktopShortcutFile(folders)));
}

}  // namespace
