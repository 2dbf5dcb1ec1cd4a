#include "mediumrecord.h"

#include "collectiontables.h"
#include "records.h"

namespace {

QString text(Table& table, const char* column) {
    return table.field(QString::fromLatin1(column)).asString();
}

template <typename Number, typename Read>
std::optional<Number> unlessNull(Table& table, const char* column, Read read) {
    const Field field = table.field(QString::fromLatin1(column));
    if (field.isNull()) {
        return std::nullopt;
    }
    return (field.*read)();
}

MediumRecord readHaupt(Table& haupt) {
    MediumRecord m;
    m.nummer = haupt.field(QStringLiteral("nummer")).asInteger();
    m.visiblenr = haupt.field(QStringLiteral("visiblenr")).asInteger();
    m.titel = text(haupt, "titel");
    m.originaltitel = text(haupt, "originaltitel");
    m.darsteller = text(haupt, "darsteller");
    m.regie = text(haupt, "regie");
    m.produzent = text(haupt, "produzent");
    m.musik = text(haupt, "musik");
    m.genre = text(haupt, "genre");
    m.buch = text(haupt, "buch");
    m.visuelleEffekte = text(haupt, "visuelle_effekte");
    m.kostueme = text(haupt, "kostueme");
    m.laufzeit = text(haupt, "laufzeit");
    m.dvdtyp = text(haupt, "dvdtyp");
    m.mastering = text(haupt, "mastering");
    m.bildtyp = text(haupt, "bildtyp");
    m.bildformat = text(haupt, "bildformat");
    m.beschreibung = text(haupt, "beschreibung");
    m.fsk = text(haupt, "fsk");
    m.wertung = unlessNull<int>(haupt, "wertung", &Field::asInteger);
    m.medienanzahl = haupt.field(QStringLiteral("medienanzahl")).asInteger();
    m.ean = text(haupt, "ean");
    m.preis = unlessNull<double>(haupt, "preis", &Field::asFloat);
    m.kommentar = text(haupt, "kommentar");
    m.region = unlessNull<QString>(haupt, "region", &Field::asString);
    m.dvdextras = text(haupt, "dvdextras");
    m.datum = text(haupt, "datum");
    m.cover = text(haupt, "cover");
    m.coverThumb = haupt.field(QStringLiteral("cover_thumb")).asBlob();
    m.verliehen = text(haupt, "verliehen");
    m.verliehenAn = text(haupt, "verliehen_an");
    m.verliehenDatum = text(haupt, "verliehen_datum");
    m.verliehenKommentar = text(haupt, "verliehen_kommentar");
    return m;
}

}  // namespace

std::optional<MediumRecord> readMediumRecord(CollectionTables& tables, int nummer) {
    std::optional<MediumRecord> medium;
    {
        StatementHandover handover(tables.haupt,
                                   singleMediumStatement(QStringLiteral("haupt"), nummer));
        tables.haupt.open();
        if (tables.haupt.eof()) {
            return std::nullopt;
        }
        medium = readHaupt(tables.haupt);
    }
    {
        StatementHandover handover(tables.sprachen,
                                   singleMediumStatement(QStringLiteral("sprachen"), nummer));
        for (tables.sprachen.open(); !tables.sprachen.eof(); tables.sprachen.next()) {
            medium->audioTracks.push_back(
                {text(tables.sprachen, "sprache"), text(tables.sprachen, "tonformat")});
        }
    }
    {
        StatementHandover handover(tables.untertitel,
                                   singleMediumStatement(QStringLiteral("untertitel"), nummer));
        for (tables.untertitel.open(); !tables.untertitel.eof(); tables.untertitel.next()) {
            medium->subtitleLanguages.append(text(tables.untertitel, "sprache"));
        }
    }
    return medium;
}
