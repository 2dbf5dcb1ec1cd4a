/*
 * Builds the three shortcut kinds and writes them: a desktop entry for the desktop, another for
 * the applications menu, and a shell launcher in the PATH folder. The shortcut file paths come
 * from ShortcutFolders, and the program path from the installation folder. Text going into an
 * entry is escaped twice, first for the Exec key's quoting and then as a string value, while the
 * launcher quotes its words for the shell. createShortcuts renders each content, and writeShortcut
 * creates the folder, writes the file through writeWholeFile and adds execute permission, throwing
 * std::runtime_error at the first step that fails.
 */
#include "shortcuts.h"

#include "wholefilewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// Serves both as the program's file name in the installation folder and as the launcher's name, so
// the launcher is started by the same command name.
const QString kProgramName = QStringLiteral("zelluvo");

// A desktop entry's value of type string: backslash and the control characters escaped, and a
// leading blank kept.
QString stringValue(const QString& text) {
    // Characters other than these four pass through unchanged, including quotes, because a desktop
    // entry string needs no other escapes.
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                value += QStringLiteral("\\\\");
                break;
            case '\n':
                value += QStringLiteral("\\n");
                break;
            case '\t':
                value += QStringLiteral("\\t");
                break;
            case '\r':
                value += QStringLiteral("\\r");
                break;
            default:
                value += c;
        }
    }
    // Only the first character is affected: " a b" becomes "\sa b", and inner blanks stay as they
    // are.
    if (value.startsWith(QLatin1Char(' '))) {
        value.replace(0, 1, QStringLiteral("\\s"));
    }
    return value;
}

// Every failure while writing a shortcut ends here, so the message always names the shortcut file
// in native separators, followed by the reason.
[[noreturn]] void failed(const QString& file, const QString& reason) {
    throw std::runtime_error(QStringLiteral("Die Verknüpfung %1 konnte nicht erstellt werden: %2")
                                 .arg(QDir::toNativeSeparators(file), reason)
                                 .toStdString());
}

// Writes a shortcut file whole and makes it executable: the shell needs that of the script,
// and desktops start only trusted, that is executable, entries from the desktop.
void writeShortcut(const QString& file, const QString& content) {
    // mkpath also creates missing parents and succeeds on an existing folder, so the "Tessaloft"
    // subfolder of the applications menu appears on demand.
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        failed(file, QStringLiteral("Der Ordner %1 lässt sich nicht anlegen.")
                         .arg(QDir::toNativeSeparators(folder)));
    }
    const QString error = writeWholeFile(file, content.toUtf8());
    if (!error.isEmpty()) {
        failed(file, error);
    }
    // The execute bits are added to the permissions the new file already has, so its read and
    // write bits stay as created.
    if (!QFile::setPermissions(
            file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)) {
        failed(file, QStringLiteral("Die Datei lässt sich nicht ausführbar machen."));
    }
}

}  // namespace

// Plain concatenation, so the folder must end in a separator: "/opt/zelluvo/" gives
// "/opt/zelluvo/zelluvo".
QString installedProgram(const QString& installFolder) {
    return installFolder + kProgramName;
}

QString desktopShortcutFile(const ShortcutFolders& folders) {
    return QDir(folders.desktop).filePath(QStringLiteral("Zelluvo.desktop"));
}

QString startMenuShortcutFile(const ShortcutFolders& folders) {
    return QDir(folders.applications).filePath(QStringLiteral("Tessaloft/Zelluvo.desktop"));
}

QString quickLaunchShortcutFile(const ShortcutFolders& folders) {
    return QDir(folders.launchers).filePath(kProgramName);
}

QString execArgument(const QString& text) {
    // Inside double quotes the Exec key wants ", `, $ and \ escaped with a backslash, and a
    // field code's "%" doubled; the string value's own escaping comes on top of that.
    QString quoted;
    // Tracing "/a b/$x": the loop gives "/a b/\$x", quoting gives "\"/a b/\$x\"", and stringValue
    // then doubles the backslash to "\"/a b/\\$x\"". Likewise "50%" becomes "50%%".
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        } else if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        quoted += c;
    }
    return stringValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString shellWord(const QString& text) {
    QString quoted = text;
    // "it's" becomes 'it'\''s': close the quote, add an escaped quote, and reopen, because nothing
    // can be escaped inside single quotes.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Only program and folder are inserted; the Exec value is quoted whole, so a folder path with
// blanks stays one argument.
QString desktopEntry(const QString& program, const QString& folder) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Version=1.0\n"
               "Name=Zelluvo\n"
               "Comment=Verwaltung der eigenen Filmsammlung\n"
               "Exec=%1\n"
               "Path=%2\n"
               "Terminal=false\n"
               "Categories=AudioVideo;Video;\n")
        .arg(execArgument(program), stringValue(folder));
}

// "|| exit 1" stops the script if the folder is gone, instead of starting the program elsewhere;
// exec replaces the shell, and "$@" passes every argument unchanged.
QString launcherScript(const QString& program, const QString& folder) {
    return QStringLiteral(
               "#!/bin/sh\n"
               "# Startet Zelluvo in seinem Ordner.\n"
               "cd %1 || exit 1\n"
               "exec %2 \"$@\"\n")
        .arg(shellWord(folder), shellWord(program));
}

void createShortcuts(const ShortcutChoice& choice, const ShortcutFolders& folders,
                     const QString& installFolder) {
    const QString program = installedProgram(installFolder);
    // The same entry text serves both the desktop and the applications menu, so it is rendered
    // once.
    const QString entry = desktopEntry(program, installFolder);
    // Shortcuts are written in the order desktop, menu, launcher, and the first failure throws, so
    // a failed menu entry leaves a desktop entry already written.
    if (choice.desktop) {
        writeShortcut(desktopShortcutFile(folders), entry);
    }
    if (choice.startMenu) {
        writeShortcut(startMenuShortcutFile(folders), entry);
    }
    if (choice.quickLaunch) {
        writeShortcut(quickLaunchShortcutFile(folders), launcherScript(program, installFolder));
    }
}
