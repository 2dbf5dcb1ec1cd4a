/*
 * Builds a benchmark collection file once and reuses it while a file exists at the path, whatever
 * number of media it holds. The build goes into a ".part" file that is renamed only after the
 * commit and close, so an interrupted build never leaves a file at the path and the next call
 * starts over. Every row's text comes from words(), drawn from a generator with a fixed seed, and
 * every row shares one random thumbnail. hauptTextColumns() is a fixed list that nothing here
 * checks against the schema.
 */
#include "benchcollection.h"

#include "collectiontables.h"
#include "database.h"
#include "schema.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// Joins count random pool words with single spaces; a count of 0 gives an empty string.
QString words(QRandomGenerator& random, int count) {
    static const QStringList pool = {
        QStringLiteral("Nacht"),    QStringLiteral("Stadt"),  QStringLiteral("Liebe"),
        QStringLiteral("Ärger"),    QStringLiteral("Straße"), QStringLiteral("Sommer"),
        QStringLiteral("Rückkehr"), QStringLiteral("König"),  QStringLiteral("Fluss"),
        QStringLiteral("Schatten"), QStringLiteral("Zeit"),   QStringLiteral("Wolf"),
        QStringLiteral("Meer"),     QStringLiteral("Öde"),    QStringLiteral("Himmel"),
    };
    QStringList result;
    for (int i = 0; i < count; ++i) {
        // bounded(n) yields 0 to n - 1, so every pool word can be drawn.
        result << pool[random.bounded(pool.size())];
    }
    return result.join(u' ');
}

}  // namespace

QStringList hauptTextColumns() {
    return {QStringLiteral("titel"),           QStringLiteral("darsteller"),
            QStringLiteral("regie"),           QStringLiteral("musik"),
            QStringLiteral("genre"),           QStringLiteral("datum"),
            QStringLiteral("cover"),           QStringLiteral("laufzeit"),
            QStringLiteral("dvdtyp"),          QStringLiteral("mastering"),
            QStringLiteral("bildtyp"),         QStringLiteral("bildformat"),
            QStringLiteral("beschreibung"),    QStringLiteral("buch"),
            QStringLiteral("produzent"),       QStringLiteral("visuelle_effekte"),
            QStringLiteral("kostueme"),        QStringLiteral("fsk"),
            QStringLiteral("verliehen"),       QStringLiteral("verliehen_an"),
            QStringLiteral("verliehen_datum"), QStringLiteral("verliehen_kommentar"),
            QStringLiteral("originaltitel"),   QStringLiteral("ean"),
            QStringLiteral("kommentar"),       QStringLiteral("region"),
            QStringLiteral("dvdextras"),       QStringLiteral("uploaddone")};
}

void ensureBenchCollection(const QString& path, int media) {
    if (QFileInfo::exists(path)) {
        return;
    }
    // Built under a second name so that the existence check above only ever sees finished files.
    const QString building = path + QStringLiteral(".part");
    // Removes what an interrupted earlier build left behind.
    QFile::remove(building);
    Database::createEmpty(building);
    Database database;
    database.open(building);
    // The schema and the upgrade step run before any insert, so the rows go into the tables they
    // leave.
    createCollectionSchema(database);
    CollectionTables tables(database);
    updateto16(database, tables);

    // Fixed seed: together with the fixed order of draws below, every build yields the same
    // content.
    QRandomGenerator random(4711);
    // 15 KiB of random bytes, made once and bound to every row's cover_thumb.
    QByteArray thumbnail(15 * 1024, '\0');
    for (auto& byte : thumbnail) {
        byte = static_cast<char>(random.bounded(256));
    }
    // A single transaction around all inserts; nothing is committed until every row is in.
    Database::Transaction transaction(database);
    for (int nummer = 1; nummer <= media; ++nummer) {
        // Eleven placeholders take, in order: nummer, titel (3 words), darsteller (30), regie (2),
        // musik (2), the cover path, beschreibung (90), the thumbnail, originaltitel (3),
        // kommentar (10), and nummer again as visiblenr. Elements of a braced list are evaluated
        // left to right, so the generator is drawn in exactly this order.
        database.execSQL(
            QStringLiteral(
                "INSERT INTO haupt (nummer, titel, darsteller, regie, musik, genre, datum, cover, "
                "laufzeit, dvdtyp, mastering, bildtyp, bildformat, beschreibung, fsk, cover_thumb, "
                "wertung, verliehen, originaltitel, ean, kommentar, region, preis, visiblenr, "
                "medienanzahl) VALUES (?, ?, ?, ?, ?, 'Drama', '2004', ?, '112', 'DVD-9', "
                "'Original-DVD', 'PAL', '16:9 Wide', ?, '12', ?, 3, 'Nein', ?, '401234567890', ?, "
                "'2', 9.99, ?, 1)"),
            {nummer, words(random, 3), words(random, 30), words(random, 2), words(random, 2),
             QStringLiteral("/home/filme/cover/%1.jpg").arg(nummer), words(random, 90), thumbnail,
             words(random, 3), words(random, 10), nummer});
    }
    transaction.commit();
    database.close();
    // Renamed only after close, so a file at path is always complete.
    QFile::rename(building, path);
}
