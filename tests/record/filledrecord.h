/*
 * Builds a fully filled RecordValues on top of emptyRecord, so any field not set here keeps the
 * new-medium default. The values are chosen to exercise conversions: a quoted title, multi-line
 * texts, a thirteen-digit EAN with its check digit, a comma price, markup in the comment,
 * non-default choice indexes, and an audio list with a repeated entry.
 */
#pragma once

#include "recordvalues.h"

// A record with every field filled, as a user would enter one; tests change what they need.
inline RecordValues filledRecord() {
    using namespace Qt::StringLiterals;
    RecordValues values = emptyRecord();
    values.visibleNumber = u"15"_s;
    values.titel = u"Der \"Pate\""_s;
    values.genre = u"Drama"_s;
    values.darsteller = u"Marlon Brando, Al Pacino"_s;
    values.regie = u"Francis Ford Coppola"_s;
    values.laufzeit = u"170"_s;
    values.originaltitel = u"The Godfather"_s;
    values.ean = u"4006381333931"_s;
    values.datum = u"1972"_s;
    values.beschreibung = u"Erste Zeile\nZweite Zeile"_s;
    values.dvdtyp = u"DVD-10"_s;
    values.mastering = u"Eigene Aufnahme"_s;
    values.region = u"1"_s;
    values.bildtyp = 1;
    values.bildformat = 0;
    values.dvdextras = u"Making-of\nTrailer"_s;
    values.medienanzahl = 3;
    values.produzent = u"Albert S. Ruddy"_s;
    values.drehbuch = u"Mario Puzo"_s;
    values.musik = u"Nino Rota"_s;
    values.effekte = u"A. D. Flowers"_s;
    values.kostueme = u"Anna Hill Johnstone"_s;
    values.fsk = u"16"_s;
    // A comma price without a second decimal; it loads back as 12.50.
    values.preis = u"12,5"_s;
    values.kommentar = u"<b>Klassiker</b>"_s;
    values.wertung = 10;
    values.audioTracks = {{u"Deutsch"_s, u"Dolby AC-3"_s},
                          {u"Englisch"_s, u"DTS"_s},
                          {u"Deutsch"_s, u"Dolby AC-3"_s}};
    values.subtitles = {{u"Deutsch"_s, u"forced caption"_s}, {u"Englisch"_s, u"unused"_s}};
    return values;
}
