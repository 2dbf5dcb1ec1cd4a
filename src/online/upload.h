#pragma once

#include <QString>
#include <QStringList>

class HttpClient;
struct ServiceAddresses;

// The texts of the add dialog's controls that go to the maker's database, right after a
// looked-up film was written into them.
struct UploadedFilm {
    QString titel;
    QString darsteller;  // the short cast of the answer, whatever the dialog shows
    QString regie;
    QString musik;
    QString genre;
    QString datum;
    QString laufzeit;
    int bildtyp = 0;     // index: "PAL" 0, "NTSC" 1
    int bildformat = 0;  // index: "4:3 Full" 0, "16:9 Wide" 1
    QString beschreibung;
    QString drehbuch;
    QString produzent;
    QString effekte;
    QString kostueme;
    QString fsk;
    QString originaltitel;
    QString ean;
    QString region;
    QStringList dvdextras;
    QString medienanzahl;
};

// The 20 lines of the upload in their order; the last is "medienzahl" and the count without "=".
QStringList uploadLines(const UploadedFilm& film);
// Sends the film with a read timeout of 2 seconds; the answer's text is not read. True when an
// answer came.
bool upload_to_zevorazav(HttpClient& client, const ServiceAddresses& addresses,
                         const UploadedFilm& film);
