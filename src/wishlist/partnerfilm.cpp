#include "partnerfilm.h"

#include "lookupanswers.h"
#include "movielookup.h"

std::optional<PartnerFilm> fetchPartnerFilm(MovieLookup& lookup, const QString& partner,
                                            const QString& dvdid) {
    lookup.set_details_from_partner(true);
    const QByteArray answer = lookup.query_details(dvdid);
    lookup.set_details_from_partner(false);
    const DetailAnswer details(answer);
    PartnerFilm film{details.get_tag(QStringLiteral("Filmtitel")),
                     details.get_tag(QStringLiteral("KaufDVD")),
                     details.get_tag(QStringLiteral("Amazonlink")),
                     partner + QStringLiteral("/dvddatabase/getinfo.php?dvdid=") + dvdid,
                     details.get_tag(QStringLiteral("Amazonpreis"))};
    if (film.titel.isEmpty()) {
        return std::nullopt;
    }
    if (film.preis == QLatin1String("0")) {
        film.preis = QStringLiteral("0.00");
    }
    return film;
}
