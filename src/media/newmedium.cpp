/*
 * Stores a new medium: titleExists asks haupt whether a title is taken, and appendMedium writes
 * the haupt row and then the audio and subtitle track rows inside one transaction. The visible
 * number is registered only after the commit has returned.
 */
#include "newmedium.h"

#include "database.h"
#include "query.h"
#include "table.h"
#include "visiblenumbers.h"

using namespace Qt::StringLiterals;

bool titleExists(Database& database, const QString& titel) {
    return Query(database, u"select nummer from haupt where titel = ?"_s, {titel}).next();
}

int appendMedium(Database& database, VisibleNumbers& numbers, const NewMedium& medium) {
    Database::Transaction transaction(database);
    int count = 0;
    {
        Table haupt(database, {u"select *from haupt"_s});
        haupt.open();
        haupt.append();
        haupt.field(u"nummer"_s).setInteger(medium.nummer);
        writeRecordValues(medium.record, haupt, DescriptionWrite::OnlyWithLines);
        haupt.field(u"eingabedatum"_s).setDate(medium.entered.startOfDay());
        if (!medium.coverPath.isEmpty()) {
            haupt.field(u"cover"_s).setString(medium.coverPath);
            haupt.field(u"cover_thumb"_s).setBlob(medium.thumbnail);
        }
        haupt.post();
        // Read before the table goes out of scope and after post, so the count includes the row
        // just appended.
        count = haupt.recordCount();
    }
    const RecordValues& values = medium.record.values();
    writeTracks(database, TrackKind::Audio, medium.nummer, values.audioTracks);
    writeTracks(database, TrackKind::Subtitle, medium.nummer, values.subtitles);
    transaction.commit();
    // Placed after commit so that a failed append never leaves its number registered.
    numbers.addnumber(medium.record.visibleNumber());
    return count;
}
