/*
 * Builds the files the installation tests start from: collection files in two layouts, a setup
 * program carrying a collection and a program, and a helper that waits for changes in a folder.
 * Each layout is built once per test program into a static temporary folder and then copied, so
 * the database is built only once per layout. waitForChangeIn runs a local event loop driven by a
 * directory watcher and a deadline timer.
 */
#include "installfiles.h"

#include "archivewriter.h"
#include "database.h"
#include "setupfiles.h"
#include "testcollection.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Each layout is made once per test program and copied from there.
enum class Layout { Current, BeforeUpgrade };

QString madeOnce(Layout layout) {
    // Static, so the folder and the built files live until the test program ends.
    static QTemporaryDir folder;
    const QString path = folder.filePath(layout == Layout::Current ? QStringLiteral("current.mdb")
                                                                   : QStringLiteral("old.mdb"));
    // Builds the file only on the first call for its layout: the current layout with
    // buildCurrentCollection, the older one with buildNewCollection.
    if (!QFileInfo::exists(path)) {
        Database database;
        openNewCollection(database, path,
                          layout == Layout::Current ? buildCurrentCollection : buildNewCollection);
    }
    return path;
}

void copyCollection(Layout layout, const QString& path) {
    // QFile::copy does not overwrite an existing file, so the target is removed first.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(madeOnce(layout), path)) << path.toStdString();
    // Sets owner read and write, so the copy can be changed whatever the built file's mode is.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

void makeCurrentCollection(const QString& path) {
    copyCollection(Layout::Current, path);
}

void makeCollectionBeforeUpgrade(const QString& path) {
    copyCollection(Layout::BeforeUpgrade, path);
}

bool hasGenres(const QString& path) {
    Database database;
    database.open(path);
    return database.tableNames().contains(QStringLiteral("genres"));
}

QString makeSetupProgram(const QTemporaryDir& folder, const QString& version,
                         const QByteArray& collection, const QByteArray& program) {
    const QString setup = writeFile(folder, QStringLiteral("setupwizard"), setupExecutable());
    const QString error = appendArchive(
        setup, QStringLiteral("Zelluvo - Version %1 (built 230105)").arg(version), version,
        {{QStringLiteral("movies.mdb"), archivelayout::kWriteIfMissing, collection},
         {QStringLiteral("zelluvo"), archivelayout::kAlwaysWrite, program}});
    // An empty path tells the caller that appending the archive failed.
    return error.isEmpty() ? setup : QString();
}

bool waitForChangeIn(const QString& folder, const std::function<bool()>& done, int deadlineMs) {
    // Watching starts before the first look, so that no change slips through in between.
    QFileSystemWatcher watcher({folder});
    // Returns at once if the condition already holds.
    if (done()) {
        return true;
    }
    QEventLoop loop;
    // Each change in the folder rechecks the condition; otherwise the timer ends the loop at the
    // deadline.
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(deadlineMs);
    loop.exec();
    // Checked again, since the loop may have ended on the deadline.
    return done();
}
