#pragma once

#include <QString>

class DetailAnswer;

// The values the lookup reads from a detail answer, by tag name.
struct FilmDetails {
    QString originaltitel;     // "Originaltitel"
    QString genre;             // "Genre"
    QString filmtitel;         // "Filmtitel"
    QString filminhalt;        // "Filminhalt"
    QString herstellungsjahr;  // "Herstellungsjahr"
    QString fsk;               // "FSK"
    QString laufzeit;          // "Laufzeit"
    QString regionalcode;      // "Regionalcode"
    QString extras;            // "Extras"
    QString ean;               // "EAN", completed
    QString darsteller;        // "Darsteller"
    QString darstellerExt;     // "Darsteller_EXT"
    QString regie;             // "Regie"
    QString musik;             // "Musik"
    QString buch;              // "Buch"
    QString produzent;         // "Produzent"
    QString effekte;           // "Effekte"
    QString kostueme;          // "Kostüme"
    QString amazonpreis;       // "Amazonpreis"; "0.00" when it was "0" or empty
    QString cdAnzahl;          // "CDAnzahl"

    static FilmDetails read(const DetailAnswer& answer);
};
