/*
 * Creates a new empty collection file or upgrades the open one. Creation asks for a name, adds
 * .mdb when it has no extension, refuses the open collection itself and replaces an existing file
 * only after confirmation. It then opens the new file on the shared connection to build its schema
 * before switching back to the previous collection.
 */
#include "databasecommands.h"

#include "dberror.h"
#include "samefile.h"
#include "schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString withDefaultExtension(const QString& fileName) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + u".mdb"_s : fileName;
}

void removeFile(const QString& fileName) {
    if (!QFile::remove(fileName)) {
        throw DbError(
            u"Die Datei %1 kann nicht gelöscht werden."_s.arg(QDir::toNativeSeparators(fileName)));
    }
}

}  // namespace

void DatabaseCommands::createEmptyDatabase() {
    const std::optional<QString> chosen = prompts_.saveFile(
        {u"Leere Datenbank erstellen"_s, u"Alle Dateien (*.*)|*.*"_s, QString(), QString()});
    if (!chosen) {
        return;
    }
    const QString fileName = withDefaultExtension(*chosen);
    if (refuseCollectionAsTarget(fileName, database_.path(), prompts_)) {
        return;
    }
    if (QFileInfo::exists(fileName)) {
        if (prompts_.message(MessageKind::Confirmation,
                             u"Eine Datei mit dem gewünschten Namen existiert bereits. Soll diese "
                             u"überschrieben werden?"_s,
                             Buttons::YesNo) != Answer::Yes) {
            return;
        }
        // removeFile throws DbError when the old file cannot be deleted, before anything is
        // created.
        removeFile(fileName);
    }
    Database::createEmpty(fileName);

    const QString previous = database_.path();
    const bool previousWasOpen = database_.isOpen();
    // Reopens the previous file only if one was open before; it runs on success and, before
    // rethrowing, on failure, so in both cases the connection is taken off the new file.
    const auto reopenPrevious = [&] {
        database_.close();
        if (previousWasOpen) {
            database_.open(previous);
        }
    };
    database_.close();
    try {
        database_.open(fileName);
        createCollectionSchema(database_);
    } catch (...) {
        reopenPrevious();
        throw;
    }
    reopenPrevious();
    prompts_.message(
        MessageKind::Information,
        u"Die Datenbank "_s + QFileInfo(fileName).fileName() + u" wurde erfolgreich erstellt."_s);
}

void DatabaseCommands::upgradeDatabase() {
    updateto16(database_, tables_);
    prompts_.message(MessageKind::Information,
                     u"Die Aktualisierung wurde durchgeführt. Das Datenbankformat entspricht der "
                     u"aktuellsten Version."_s);
}
