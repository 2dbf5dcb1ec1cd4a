/*
 * Stores an edited medium in one transaction: its row in haupt, its cover columns, and its audio
 * and subtitle tracks. After the commit, it moves the medium's visible number in VisibleNumbers.
 * If the medium's row is gone, it returns MediumGone before anything is written.
 */
#include "editedmedium.h"

#include "collectiontables.h"
#include "database.h"
#include "records.h"
#include "table.h"
#include "thumbnail.h"
#include "visiblenumbers.h"

using namespace Qt::StringLiterals;

QString mediumGoneText() {
    return u"Der Film ist nicht mehr in der Sammlung vorhanden; er wurde inzwischen gelöscht. "
           u"Die Änderungen können nicht gespeichert werden."_s;
}

EditSave storeEditedMedium(Database& database, CollectionTables& tables, VisibleNumbers& numbers,
                           const EditedMedium& medium) {
    Database::Transaction transaction(database);
    {
        Table& haupt = tables.haupt;
        const StatementHandover handover(haupt, singleMediumStatement(u"haupt"_s, medium.nummer));
        haupt.open();
        // An empty result means the medium was deleted meanwhile. Returning here leaves the
        // transaction uncommitted.
        if (haupt.eof()) {
            return EditSave::MediumGone;
        }
        haupt.edit();
        writeRecordValues(medium.record, haupt, DescriptionWrite::Always);
        // Keep leaves the cover and thumbnail as stored; Clear empties both together.
        switch (medium.cover) {
            case CoverChange::Keep:
                break;
            case CoverChange::Replace:
                haupt.field(u"cover"_s).setString(medium.coverPath);
                writeThumbnail(haupt, medium.thumbnail);
                break;
            case CoverChange::Clear:
                haupt.field(u"cover"_s).setString(QString());
                writeThumbnail(haupt, QByteArray());
                break;
        }
        haupt.post();
    }
    const RecordValues& values = medium.record.values();
    writeTracks(tables, TrackKind::Audio, medium.nummer, values.audioTracks);
    writeTracks(tables, TrackKind::Subtitle, medium.nummer, values.subtitles);
    transaction.commit();
    // The number moves only after the commit: the old one is released first, then the new one is
    // taken. This way, an unchanged number ends up taken.
    numbers.deletenumber(medium.oldVisibleNumber);
    numbers.addnumber(medium.record.visibleNumber());
    return EditSave::Saved;
}
