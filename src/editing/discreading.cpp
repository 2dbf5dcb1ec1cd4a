/*
 * Reads a DVD's main title set into a record form for the add and edit dialogs. readDiscIntoForm
 * takes the folder from the request or asks for one, then finds the title set and reads it. Only
 * after that does it hand the result to the form. Each way out is its own outcome, and Prompts
 * shows any warning or error on the way.
 */
#include "discreading.h"

#include "discreaderror.h"
#include "dvdinfo.h"
#include "dvdtitleset.h"
#include "folderchooser.h"
#include "prompts.h"
#include "recordform.h"

#include <optional>

namespace {

// The warning's wording depends on which dialog asked.
QString noDiscWarning(RecordDialog dialog) {
    return dialog == RecordDialog::Add
               ? QStringLiteral(
                     "Der angegebene Ordner enthält keine DVD-Informationen. Wählen "
                     "Sie dasjenige Laufwerk/denjenigen Ordner, welcher/s den "
                     "Unterordner VIDEO_TS enthält.")
               : QStringLiteral(
                     "Der angegebene Ordner enthält keine DVD-Informationen. Wählen "
                     "Sie dasjenige Laufwerk/denjenigen Ordner, welcher den "
                     "Unterordner VIDEO_TS enthält.");
}

}  // namespace

DiscReadOutcome readDiscIntoForm(RecordForm& form, Prompts& prompts,
                                 const DiscReadRequest& request) {
    QString folder = request.presetFolder;
    // An empty preset folder means the user picks one. Dismissing the chooser ends with Cancelled
    // before anything is searched.
    if (folder.isEmpty()) {
        const std::optional<QString> chosen =
            chooseFolder(prompts, QStringLiteral("DVD-Quelle suchen"));
        if (!chosen) {
            return DiscReadOutcome::Cancelled;
        }
        folder = *chosen;
    }
    const std::optional<QString> titleSet = FindMainTitleSet(folder);
    if (!titleSet) {
        // With warnWithoutDisc false, the caller gets NoDisc silently and decides for itself what
        // to tell the user.
        if (request.warnWithoutDisc) {
            prompts.message(MessageKind::Warning, noDiscWarning(request.dialog));
        }
        return DiscReadOutcome::NoDisc;
    }
    // The read goes into a local first, so a DiscReadError leaves the form exactly as it was and
    // only the error's text is shown.
    DVDInfo info;
    try {
        info = ReadDVDInfo(*titleSet);
    } catch (const DiscReadError& error) {
        prompts.message(MessageKind::Error, QString::fromStdString(error.what()));
        return DiscReadOutcome::Failed;
    }
    // The second argument is true only when the edit dialog reads.
    form.showDiscInfo(info, request.dialog == RecordDialog::Edit);
    return DiscReadOutcome::Read;
}
