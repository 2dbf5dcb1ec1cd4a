#include "desktopurlopener.h"
#include "favouritelink.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A launcher that writes each argument on a line of its own, and its working folder, into
// "arguments" beside itself; renaming makes the file appear only when it is complete.
QString writeLauncher(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("launcher"));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "out='%1'\n"
                                "pwd > \"$out.part\"\n"
                                "for argument in \"$@\"; do printf '%s\\n' \"$argument\" >> "
                                "\"$out.part\"; done\n"
                                "mv \"$out.part\" \"$out\"\n")
                     .arg(folder.filePath(QStringLiteral("arguments")))
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The launcher runs detached, so its answer is awaited (at most 20 seconds).
QStringList awaitArguments(const QDir& folder) {
    QFile answer(folder.filePath(QStringLiteral("arguments")));
    const QDeadlineTimer deadline(20000);
    while (!answer.exists() && !deadline.hasExpired()) {
        QThread::yieldCurrentThread();
    }
    if (!answer.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(answer.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(ShellSafety, AFavouriteReachesTheLauncherAsExactlyOneArgumentAndRunsNothingElse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    const QString programFolder = dir.filePath(QStringLiteral("my \"films\"; 'x'"));
    ASSERT_TRUE(dir.mkpath(programFolder));
    // A shell would create "created" or "x" in the program's folder, where the launcher runs.
    const QString link = programFolder + QStringLiteral(
                                             "/play $(touch created) `touch created`; "
                                             "touch created && echo %TITEL% | >x");
    DesktopUrlOpener opener(writeLauncher(dir));

    openFavouriteLink(opener,
                      withTitle(link, QStringLiteral("Alien $(touch created) \"quoted\" ;")));

    const QString expected =
        programFolder + QStringLiteral(
                            "/play $(touch created) `touch created`; touch created && "
                            "echo Alien $(touch created) \"quoted\" ; | >x");
    EXPECT_EQ(awaitArguments(dir), (QStringList{programFolder, expected}));
    for (const QString& trace : {QStringLiteral("created"), QStringLiteral("x")}) {
        EXPECT_FALSE(QFileInfo::exists(programFolder + QLatin1Char('/') + trace))
            << trace.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(trace))) << trace.toStdString();
    }
}

}  // namespace
