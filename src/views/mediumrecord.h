#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Database;

// An audio track as the views list it.
struct AudioTrack {
    QString sprache;
    QString tonformat;
};

// A medium with its tracks, as the info panel and the detail view show it: the stored texts
// unchanged, NULL read as empty text.
struct MediumRecord {
    int nummer = 0;
    int visiblenr = 0;
    QString titel;
    QString originaltitel;
    QString darsteller;
    QString regie;
    QString produzent;
    QString musik;
    QString genre;
    QString buch;
    QString visuelleEffekte;
    QString kostueme;
    QString laufzeit;
    QString dvdtyp;
    QString mastering;
    QString bildtyp;
    QString bildformat;
    QString beschreibung;
    QString fsk;
    // Empty when the column holds nothing.
    std::optional<int> wertung;
    int medienanzahl = 0;
    QString ean;
    // Empty when the column holds nothing.
    std::optional<double> preis;
    QString kommentar;
    // Empty when the column holds NULL, which the detail view tells apart from other texts.
    std::optional<QString> region;
    QString dvdextras;
    QString datum;
    QString cover;
    QByteArray coverThumb;
    QString verliehen;
    QString verliehenAn;
    QString verliehenDatum;
    QString verliehenKommentar;
    std::vector<AudioTrack> audioTracks;
    QStringList subtitleLanguages;
};

// Reads the medium with its tracks, the tracks in the order they were stored. Nothing when the
// collection has no such medium.
std::optional<MediumRecord> readMediumRecord(Database& database, int nummer);
