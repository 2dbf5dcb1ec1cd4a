#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// Files for the tests of the installation: setup programs that carry a collection and a
// program, collections of the current and of an older layout.

// A collection file of the current layout at `path`.
void makeCurrentCollection(const QString& path);
// A collection file as "Leere Datenbank erstellen" leaves it: no "genres" table until the first
// upgrade.
void makeCollectionBeforeUpgrade(const QString& path);
// Whether the collection at `path` has its "genres" table, which the upgrade adds.
bool hasGenres(const QString& path);

// A setup program in `folder` carrying "movies.mdb" (write mode 0) with `collection` and
// "zelluvo" (write mode 1) with `program`, in that order; returns its path.
QString makeSetupProgram(const QTemporaryDir& folder, const QString& version,
                         const QByteArray& collection, const QByteArray& program);

// Runs the event loop until `done` holds, checking it whenever something changes in `folder`,
// for at most `deadlineMs`. Returns whether `done` held.
bool waitForChangeIn(const QString& folder, const std::function<bool()>& done,
                     int deadlineMs = 20000);
