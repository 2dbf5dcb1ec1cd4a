#include "lookedupfilm.h"

#include "filmdetails.h"

#include <algorithm>

namespace {

const QString kPlaceholder = QStringLiteral("---");
const QString kWithoutAgeRating = QStringLiteral("o. A.");
// The region list holds the codes 0 to 6 at the indexes of the same numbers.
constexpr int kLastRegion = 6;

QString orPlaceholder(const QString& value) {
    return value.isEmpty() ? kPlaceholder : value;
}

// "Regionalcode" as the entry to select: a whole number (an optional sign and digits) selects
// its entry, or none outside 0 to 6; any other text keeps the selection.
std::optional<int> regionEntry(const QString& code) {
    QStringView digits(code);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) {
        digits = digits.sliced(1);
    }
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(),
                                         [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    // Leading zeros name the same entry.
    while (digits.size() > 1 && digits.front() == u'0') {
        digits = digits.sliced(1);
    }
    const int value = digits.front().unicode() - u'0';
    if (digits.size() > 1 || value > kLastRegion || (negative && value != 0)) {
        return LookedUpFilm::kNoRegion;
    }
    return value;
}

}  // namespace

QString mapAgeRating(const QString& fsk) {
    // Every rule tests the text as it came; a later match overrides an earlier one.
    const QString s = fsk.isEmpty() ? kWithoutAgeRating : fsk;
    QString rating = s;
    if (s.contains(kWithoutAgeRating)) {
        rating = kWithoutAgeRating;
    }
    if (s.contains(u'J')) {
        rating = QStringLiteral("18");
    }
    if (s.contains(QStringLiteral("Jugendfreigabe"))) {
        rating = QStringLiteral("18");
    }
    if (s.contains(QStringLiteral("SPIO"))) {
        rating = QStringLiteral("JK/SPIO");
    }
    return rating;
}

QStringList extrasLines(const QString& extras) {
    QStringList lines;
    const QStringView text(extras);
    qsizetype rest = 0;
    // Pieces before the last "<br>" are lines as they are; only the rest is split at " , ".
    for (qsizetype at = text.indexOf(u"<br>", rest); at >= 0; at = text.indexOf(u"<br>", rest)) {
        lines.append(text.sliced(rest, at - rest).toString());
        rest = at + 4;
    }
    for (qsizetype at = text.indexOf(u" , ", rest); at >= 0; at = text.indexOf(u" , ", rest)) {
        lines.append(text.sliced(rest, at - rest).toString());
        rest = at + 3;
    }
    lines.append(text.sliced(rest).toString());
    lines.removeAll(QString());
    return lines;
}

LookedUpFilm LookedUpFilm::fromDetails(const FilmDetails& details, bool extendedCast) {
    LookedUpFilm film;
    film.titel = details.filmtitel;
    film.darsteller = extendedCast && !details.darstellerExt.isEmpty() ? details.darstellerExt
                                                                       : details.darsteller;
    film.regie = details.regie;
    film.musik = orPlaceholder(details.musik);
    film.datum = details.herstellungsjahr.right(4);
    film.fsk = mapAgeRating(details.fsk);
    film.genre = orPlaceholder(details.genre);
    film.laufzeit = details.laufzeit;
    film.drehbuch = orPlaceholder(details.buch);
    film.produzent = orPlaceholder(details.produzent);
    film.kostueme = orPlaceholder(details.kostueme);
    film.effekte = orPlaceholder(details.effekte);
    film.beschreibung = details.filminhalt;
    film.ean = details.ean;
    film.preis = details.amazonpreis.isEmpty() ? QStringLiteral("0.00") : details.amazonpreis;
    // The service's disc count is not trusted; a looked-up film is one medium.
    film.medienanzahl = QStringLiteral("01");
    film.originaltitel = orPlaceholder(details.originaltitel);
    film.region = regionEntry(details.regionalcode);
    film.dvdextras = extrasLines(details.extras);
    film.uploadCast = details.darsteller;
    return film;
}
