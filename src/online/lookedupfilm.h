#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct FilmDetails;

// What a lookup writes into the record dialog's controls, with every default already applied.
struct LookedUpFilm {
    // No region entry selected.
    static constexpr int kNoRegion = -1;

    QString titel;
    QString darsteller;
    QString regie;
    QString musik;
    QString datum;
    QString fsk;
    QString genre;
    QString laufzeit;
    QString drehbuch;
    QString produzent;
    QString kostueme;
    QString effekte;
    QString beschreibung;
    QString ean;
    QString preis;
    QString medienanzahl;
    QString originaltitel;
    // The region entry to select (0 to 6, or kNoRegion); nothing when the selection stays.
    std::optional<int> region;
    QStringList dvdextras;
    // The short cast, sent with an upload whatever `darsteller` holds.
    QString uploadCast;

    // `extendedCast`: the option "Erweiterte Darsteller-Infos".
    static LookedUpFilm fromDetails(const FilmDetails& details, bool extendedCast);
};

// The age rating the dialog shows for the answer's "FSK" text.
QString mapAgeRating(const QString& fsk);
// The lines of "Extras": split at "<br>", then the rest at " , "; empty lines dropped.
QStringList extrasLines(const QString& extras);
