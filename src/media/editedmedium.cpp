/*
 * Saves and loads one medium for the edit dialog. Saving writes the haupt row and then the audio
 * and subtitle rows under one transaction, and touches the visible number registry only after the
 * commit. Loading reads the same row and both track lists, and gives nothing when the row is gone.
 */
#include "editedmedium.h"

#include "database.h"
#include "records.h"
#include "table.h"
#include "visiblenumbers.h"

using namespace Qt::StringLiterals;

QString mediumGoneText() {
    return u"Der Film ist nicht mehr in der Sammlung vorhanden; er wurde inzwischen gelöscht. "
           u"Die Änderungen können nicht gespeichert werden."_s;
}

EditSave storeEditedMedium(Database& database, VisibleNumbers& numbers,
                           const EditedMedium& medium) {
    // Covers the haupt row and both track writes, so that they are committed together by the
    // commit below.
    Database::Transaction transaction(database);
    {
        Table haupt(database, singleMediumStatement(u"haupt"_s, medium.nummer));
        haupt.open();
        if (haupt.eof()) {
            return EditSave::MediumGone;
        }
        haupt.edit();
        writeRecordValues(medium.record, haupt, DescriptionWrite::Always);
        switch (medium.cover) {
            case CoverChange::Keep:
                break;
            case CoverChange::Replace:
                haupt.field(u"cover"_s).setString(medium.coverPath);
                haupt.field(u"cover_thumb"_s).setBlob(medium.thumbnail);
                break;
            case CoverChange::Clear:
                haupt.field(u"cover"_s).setString(QString());
                haupt.field(u"cover_thumb"_s).setBlob(QByteArray());
                break;
        }
        haupt.post();
    }
    const RecordValues& values = medium.record.values();
    writeTracks(database, TrackKind::Audio, medium.nummer, values.audioTracks);
    writeTracks(database, TrackKind::Subtitle, medium.nummer, values.subtitles);
    // The numbers change only after the commit: if any write before it throws, the registry still
    // holds the medium's old visible number.
    transaction.commit();
    numbers.deletenumber(medium.oldVisibleNumber);
    numbers.addnumber(medium.record.visibleNumber());
    return EditSave::Saved;
}

std::optional<RecordValues> readMediumValues(Database& database, int nummer) {
    Table haupt(database, singleMediumStatement(u"haupt"_s, nummer));
    haupt.open();
    if (haupt.eof()) {
        return std::nullopt;
    }
    // The tracks are read only after the haupt row was found, so a missing medium costs no track
    // queries.
    RecordValues values = readRecordValues(haupt);
    values.audioTracks = readTracks(database, TrackKind::Audio, nummer);
    values.subtitles = readTracks(database, TrackKind::Subtitle, nummer);
    return values;
}
