/*
 * Loads one medium by its nummer into a MediumRecord. It reads one row from haupt, then the
 * medium's audio tracks from sprachen and its subtitle languages from untertitel. The Column enum
 * and the kColumns name list run side by side: the select names the columns from kColumns, and
 * readHaupt reads each value back by its Column position. readMediumRecord runs the three queries
 * in that order and stops after the first if the medium does not exist.
 */
#include "mediumrecord.h"

#include "query.h"

namespace {

// The columns of haupt a record holds, in the order they are read.
enum Column {
    kNummer,
    kVisibleNumber,
    kTitel,
    kOriginaltitel,
    kDarsteller,
    kRegie,
    kProduzent,
    kMusik,
    kGenre,
    kBuch,
    kVisuelleEffekte,
    kKostueme,
    kLaufzeit,
    kDvdtyp,
    kMastering,
    kBildtyp,
    kBildformat,
    kBeschreibung,
    kFsk,
    kWertung,
    kMedienanzahl,
    kEan,
    kPreis,
    kKommentar,
    kRegion,
    kDvdextras,
    kDatum,
    kCover,
    kCoverThumb,
    kVerliehen,
    kVerliehenAn,
    kVerliehenDatum,
    kVerliehenKommentar,
};

// Each name must sit at the position of its Column value, because readHaupt reads by that
// position. Adding, removing or reordering a column means changing both lists together, or fields
// silently pick up a neighbour's value.
const QStringList kColumns{
    QStringLiteral("nummer"),
    QStringLiteral("visiblenr"),
    QStringLiteral("titel"),
    QStringLiteral("originaltitel"),
    QStringLiteral("darsteller"),
    QStringLiteral("regie"),
    QStringLiteral("produzent"),
    QStringLiteral("musik"),
    QStringLiteral("genre"),
    QStringLiteral("buch"),
    QStringLiteral("visuelle_effekte"),
    QStringLiteral("kostueme"),
    QStringLiteral("laufzeit"),
    QStringLiteral("dvdtyp"),
    QStringLiteral("mastering"),
    QStringLiteral("bildtyp"),
    QStringLiteral("bildformat"),
    QStringLiteral("beschreibung"),
    QStringLiteral("fsk"),
    QStringLiteral("wertung"),
    QStringLiteral("medienanzahl"),
    QStringLiteral("ean"),
    QStringLiteral("preis"),
    QStringLiteral("kommentar"),
    QStringLiteral("region"),
    QStringLiteral("dvdextras"),
    QStringLiteral("datum"),
    QStringLiteral("cover"),
    QStringLiteral("cover_thumb"),
    QStringLiteral("verliehen"),
    QStringLiteral("verliehen_an"),
    QStringLiteral("verliehen_datum"),
    QStringLiteral("verliehen_kommentar"),
};

// Copies the row the query currently stands on, so the caller must already have had next() return
// true, as readMediumRecord does.
MediumRecord readHaupt(const Query& row) {
    MediumRecord m;
    m.nummer = static_cast<int>(row.integer(kNummer));
    m.visiblenr = static_cast<int>(row.integer(kVisibleNumber));
    m.titel = row.text(kTitel);
    m.originaltitel = row.text(kOriginaltitel);
    m.darsteller = row.text(kDarsteller);
    m.regie = row.text(kRegie);
    m.produzent = row.text(kProduzent);
    m.musik = row.text(kMusik);
    m.genre = row.text(kGenre);
    m.buch = row.text(kBuch);
    m.visuelleEffekte = row.text(kVisuelleEffekte);
    m.kostueme = row.text(kKostueme);
    m.laufzeit = row.text(kLaufzeit);
    m.dvdtyp = row.text(kDvdtyp);
    m.mastering = row.text(kMastering);
    m.bildtyp = row.text(kBildtyp);
    m.bildformat = row.text(kBildformat);
    m.beschreibung = row.text(kBeschreibung);
    m.fsk = row.text(kFsk);
    // A NULL rating leaves wertung empty, so "no rating" stays distinct from a stored 0.
    if (!row.isNull(kWertung)) {
        m.wertung = static_cast<int>(row.integer(kWertung));
    }
    m.medienanzahl = static_cast<int>(row.integer(kMedienanzahl));
    m.ean = row.text(kEan);
    if (!row.isNull(kPreis)) {
        m.preis = row.value(kPreis).toDouble();
    }
    m.kommentar = row.text(kKommentar);
    // Only NULL leaves region empty; any stored text, even an empty one, becomes a value.
    if (!row.isNull(kRegion)) {
        m.region = row.text(kRegion);
    }
    m.dvdextras = row.text(kDvdextras);
    m.datum = row.text(kDatum);
    m.cover = row.text(kCover);
    // The thumbnail is read as raw bytes through value(), not through text(), so the image data is
    // not treated as a string.
    m.coverThumb = row.value(kCoverThumb).toByteArray();
    m.verliehen = row.text(kVerliehen);
    m.verliehenAn = row.text(kVerliehenAn);
    m.verliehenDatum = row.text(kVerliehenDatum);
    m.verliehenKommentar = row.text(kVerliehenKommentar);
    return m;
}

}  // namespace

// Every query is keyed by the same nummer. The haupt row decides whether the medium exists at all,
// before the track tables are asked.
std::optional<MediumRecord> readMediumRecord(Database& database, int nummer) {
    Query haupt(
        database,
        selectColumns(QStringLiteral("haupt"), kColumns) + QStringLiteral(" where nummer = ?"),
        {nummer});
    // No haupt row means no medium, and the track tables are never queried.
    if (!haupt.next()) {
        return std::nullopt;
    }
    MediumRecord medium = readHaupt(haupt);
    Query audio(database,
                QStringLiteral("select sprache, tonformat from sprachen where nummer = ?"),
                {nummer});
    while (audio.next()) {
        // Columns 0 and 1 follow the select list, so each row becomes one track of sprache and
        // tonformat, appended in the order the query yields them.
        medium.audioTracks.push_back({audio.text(0), audio.text(1)});
    }
    Query subtitles(database, QStringLiteral("select sprache from untertitel where nummer = ?"),
                    {nummer});
    // Subtitles carry only a language, one entry per returned row.
    while (subtitles.next()) {
        medium.subtitleLanguages.append(subtitles.text(0));
    }
    return medium;
}
