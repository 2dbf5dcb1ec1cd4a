/*
 * Carries out an installation: extraction, shortcuts, registration in the settings, then the
 * collection upgrade, each only after the previous one succeeded. A damaged archive returns its
 * own outcome, while other extraction failures become a std::runtime_error carrying a German
 * message.
 */
#include "installation.h"

#include "archiveextractor.h"
#include "collectionfile.h"
#include "collectiontables.h"
#include "database.h"
#include "schema.h"
#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

// The message follows the status. An inflate error names the entry with zlib's detail, and a
// result without an entry name carries its whole text in detail. Anything else is reported as a
// file that could not be written.
[[noreturn]] void extractionFailed(const ExtractionResult& result) {
    const QString name = QDir::toNativeSeparators(result.entryName);
    QString text;
    if (result.status == ExtractionStatus::InflateError) {
        text = QStringLiteral("Die Datei %1 des Installers lässt sich nicht entpacken: %2")
                   .arg(name, result.detail);
    } else if (result.entryName.isEmpty()) {
        text = result.detail;
    } else {
        text = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                   .arg(name, result.detail);
    }
    throw std::runtime_error(text.toStdString());
}

}  // namespace

InstallOutcome install(const InstallRequest& request, Settings& settings) {
    const ExtractionResult extracted =
        extractArchive(request.setupFile, request.installFolder, request.archive.firstEntryOffset,
                       request.archive.entryCount);
    // Returned rather than thrown, so the caller can handle a damaged archive on its own.
    if (extracted.status == ExtractionStatus::DamagedArchive) {
        return InstallOutcome::DamagedArchive;
    }
    if (!extracted.complete()) {
        extractionFailed(extracted);
    }
    createShortcuts(request.shortcuts, request.shortcutFolders, request.installFolder);
    const QString collection =
        registerInstallation(settings, request.archive.versionText, request.installFolder);
    upgradeCollection(collection);
    return InstallOutcome::Installed;
}

QString registerInstallation(Settings& settings, const QString& version,
                             const QString& installFolder) {
    const QString databaseSetting = QStringLiteral("Database");
    settings.setValue(QStringLiteral("Version"), version);
    QString collection = settings.value(databaseSetting);
    if (collection.isEmpty() || !QFileInfo(collection).isFile()) {
        // installFolder ends in a separator, so plain concatenation puts the file inside it, e.g.
        // "/opt/x/" gives "/opt/x/movies.mdb".
        collection = installFolder + QStringLiteral("movies.mdb");
        settings.setValue(databaseSetting, collection);
    }
    // Synced before the upgrade, which may throw.
    settings.sync();
    return collection;
}

void upgradeCollection(const QString& path) {
    Database database;
    openCollection(database, path);
    CollectionTables tables(database);
    updateto16(database, tables);
    // The tables are closed before the database they were opened on.
    tables.closeAll();
    database.close();
}
