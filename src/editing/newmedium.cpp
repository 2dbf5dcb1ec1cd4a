/*
 * Adds a new medium to the collection and checks titles for duplicates. appendMedium writes the
 * haupt row first, then the medium's audio and subtitle tracks, all inside one database
 * transaction. Only after the commit returns does it record the medium's visible number in
 * numbers.
 */
#include "newmedium.h"

#include "collectiontables.h"
#include "database.h"
#include "table.h"
#include "thumbnail.h"
#include "visiblenumbers.h"

using namespace Qt::StringLiterals;

// True when the query finds at least one haupt row with exactly this title.
bool titleExists(Table& haupt, const QString& titel) {
    const StatementHandover handover(haupt, {u"select *from haupt where titel = ?"_s});
    haupt.setParameters({titel});
    haupt.open();
    return !haupt.eof();
}

int appendMedium(Database& database, CollectionTables& tables, VisibleNumbers& numbers,
                 const NewMedium& medium) {
    Database::Transaction transaction(database);
    int count = 0;
    {
        Table& haupt = tables.haupt;
        const StatementHandover handover(haupt, {u"select *from haupt"_s});
        haupt.open();
        haupt.append();
        haupt.field(u"nummer"_s).setInteger(medium.nummer);
        writeRecordValues(medium.record, haupt, DescriptionWrite::OnlyWithLines);
        haupt.field(u"eingabedatum"_s).setDate(medium.entered.startOfDay());
        if (!medium.coverPath.isEmpty()) {
            haupt.field(u"cover"_s).setString(medium.coverPath);
            writeThumbnail(haupt, medium.thumbnail);
        }
        haupt.post();
        // The row count is read right after the post, while haupt is still open on the whole
        // table.
        count = haupt.recordCount();
    }
    const RecordValues& values = medium.record.values();
    writeTracks(tables, TrackKind::Audio, medium.nummer, values.audioTracks);
    writeTracks(tables, TrackKind::Subtitle, medium.nummer, values.subtitles);
    // The commit comes after the tracks, so the row and its tracks are committed as one.
    transaction.commit();
    numbers.addnumber(medium.record.visibleNumber());
    return count;
}
