/*
 * Fills a FilmDetails from one detail answer. Each field takes whatever get_tag finds for its tag
 * name, and the price is normalized only after every tag has been read.
 */
#include "filmdetails.h"

#include "lookupanswers.h"

FilmDetails FilmDetails::read(const DetailAnswer& answer) {
    FilmDetails details;
    details.originaltitel = answer.get_tag(QStringLiteral("Originaltitel"));
    details.genre = answer.get_tag(QStringLiteral("Genre"));
    details.filmtitel = answer.get_tag(QStringLiteral("Filmtitel"));
    details.filminhalt = answer.get_tag(QStringLiteral("Filminhalt"));
    details.herstellungsjahr = answer.get_tag(QStringLiteral("Herstellungsjahr"));
    details.fsk = answer.get_tag(QStringLiteral("FSK"));
    details.laufzeit = answer.get_tag(QStringLiteral("Laufzeit"));
    details.regionalcode = answer.get_tag(QStringLiteral("Regionalcode"));
    details.extras = answer.get_tag(QStringLiteral("Extras"));
    details.ean = answer.get_tag(QStringLiteral("EAN"));
    details.darsteller = answer.get_tag(QStringLiteral("Darsteller"));
    // Darsteller and Darsteller_EXT stay two separate fields; nothing here merges them.
    details.darstellerExt = answer.get_tag(QStringLiteral("Darsteller_EXT"));
    details.regie = answer.get_tag(QStringLiteral("Regie"));
    details.musik = answer.get_tag(QStringLiteral("Musik"));
    details.buch = answer.get_tag(QStringLiteral("Buch"));
    details.produzent = answer.get_tag(QStringLiteral("Produzent"));
    details.effekte = answer.get_tag(QStringLiteral("Effekte"));
    // The service sends this tag in Windows-1252, which get_tag matches.
    details.kostueme = answer.get_tag(QStringLiteral(u"Kostüme"));
    details.amazonpreis = answer.get_tag(QStringLiteral("Amazonpreis"));
    details.cdAnzahl = answer.get_tag(QStringLiteral("CDAnzahl"));
    // "0" is the service's word for no price.
    if (details.amazonpreis.isEmpty() || details.amazonpreis == u"0") {
        details.amazonpreis = QStringLiteral("0.00");
    }
    return details;
}
