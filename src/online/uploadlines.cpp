#include "upload.h"

namespace {

// The media count as a whole number, leading zeros dropped; 1 when it is no number.
int mediaCount(const QString& medienanzahl) {
    bool isNumber = false;
    const int count = medienanzahl.toInt(&isNumber);
    return isNumber ? count : 1;
}

// The server takes line breaks as CR LF, as the dialog's description had them.
QString withCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

}  // namespace

QStringList uploadLines(const UploadedFilm& film) {
    return {
        QStringLiteral("titel=") + film.titel,
        QStringLiteral("darsteller=") + film.darsteller,
        QStringLiteral("regie=") + film.regie,
        QStringLiteral("musik=") + film.musik,
        QStringLiteral("genre=") + film.genre,
        QStringLiteral("jahr=") + film.datum,
        QStringLiteral("laufzeit=") + film.laufzeit,
        QStringLiteral("bildtyp=") + QString::number(film.bildtyp),
        QStringLiteral("bildformat=") + QString::number(film.bildformat),
        QStringLiteral("beschreibung=") + withCrLf(film.beschreibung),
        QStringLiteral("buch=") + film.drehbuch,
        QStringLiteral("produzent=") + film.produzent,
        QStringLiteral("visuelle_effekte=") + film.effekte,
        QStringLiteral("kostueme=") + film.kostueme,
        QStringLiteral("fsk=") + film.fsk,
        QStringLiteral("originaltitel=") + film.originaltitel,
        QStringLiteral("ean=") + film.ean,
        QStringLiteral("region=") + film.region,
        QStringLiteral("dvdextras=") + film.dvdextras.join(QStringLiteral("\r\n")),
        // The one line without "=": the server reads the count from the name.
        QStringLiteral("medienzahl") + QString::number(mediaCount(film.medienanzahl)),
    };
}
