#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Where the collection file of this run is.
struct DatabaseLocation {
    QString path;
    // A file named on the command line is used for this run only and is not registered.
    bool fromCommandLine = false;
};

// The registered path, or the one named by a first argument containing "opendb=" (the argument
// from its 8th character on); when no file is there, "movies.mdb" in the program's folder.
// Empty when that file is missing too. `arguments` excludes the program's own name.
std::optional<DatabaseLocation> resolveDatabasePath(const QString& registeredPath,
                                                    const QStringList& arguments,
                                                    const QString& programFolder);

// The box shown when no collection file exists.
QString missingDatabaseText();
