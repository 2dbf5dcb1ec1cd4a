/*
 * Rewrites the cover column of every row of the haupt table so it points into a folder the user
 * picks. The folder is chosen, checked and confirmed first; then each stored path keeps its file
 * name under the new folder, inside one transaction committed after the last row, with progress
 * advanced every hundred rows.
 */
#include "coverfolder.h"

#include "database.h"
#include "folderchooser.h"
#include "progress.h"
#include "prompts.h"
#include "table.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Rows between two progress steps.
constexpr int kRowsPerStep = 100;

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(u'/') || folder.endsWith(u'\\') ? folder : folder + u'/';
}

}  // namespace

QString coverInFolder(const QString& folder, const QString& storedPath) {
    // The later of the last backslash and the last slash wins, so "C:\covers/a.jpg" yields
    // "a.jpg"; with neither, both give -1 and the whole stored path is the name.
    const qsizetype separator =
        std::max(storedPath.lastIndexOf(u'\\'), storedPath.lastIndexOf(u'/'));
    const QString name = storedPath.mid(separator + 1);
    // An empty path, or one ending in a separator, has no name, and the caller leaves its row
    // unchanged.
    return name.isEmpty() ? QString() : folder + name;
}

void setCoverFolder(Database& database, Prompts& prompts, Progress& progress) {
    const std::optional<QString> chosen = chooseFolder(prompts, u"Ordner suchen"_s);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // With the separator guaranteed, coverInFolder can append the name directly.
    const QString folder = withTrailingSeparator(*chosen);
    if (!QFileInfo(folder).isDir()) {
        prompts.message(MessageKind::Error, u"Der angegebene Ordner wurde nicht gefunden."_s);
        return;
    }
    if (prompts.message(MessageKind::Confirmation,
                        u"Alle Cover-Einträge in der Datenbank werden entsprechend dem "
                        u"angegebenen Ordner abgeändert. Fortfahren ?"_s,
                        Buttons::YesNo) != Answer::Yes) {
        return;
    }

    Table haupt(database, {u"select *from haupt"_s});
    haupt.open();
    ProgressRun run(progress, u"Die Cover-Einträge werden abgeändert ..."_s, haupt.recordCount());
    Database::Transaction transaction(database);
    qint64 done = 0;
    for (haupt.first(); !haupt.eof(); haupt.next()) {
        const QString moved = coverInFolder(folder, haupt.field(u"cover"_s).asString());
        if (!moved.isEmpty()) {
            haupt.edit();
            haupt.field(u"cover"_s).setString(moved);
            haupt.post();
        }
        if (++done % kRowsPerStep == 0) {
            run.advance(done);
        }
    }
    transaction.commit();
}
