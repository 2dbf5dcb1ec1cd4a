/*
 * Asks the partner for one film's details and maps the answer's tags onto a PartnerFilm. Its url
 * is not read from the answer but built from the partner address and the id.
 */
#include "partnerfilm.h"

#include "lookupanswers.h"
#include "movielookup.h"

std::optional<PartnerFilm> fetchPartnerFilm(MovieLookup& lookup, const QString& partner,
                                            const QString& dvdid) {
    // The partner switch is on only around this one query and is set back to false right after,
    // whether or not an answer came.
    lookup.set_details_from_partner(true);
    const std::optional<QByteArray> answer = lookup.query_details(dvdid);
    lookup.set_details_from_partner(false);
    // No answer reads as an empty one: no title, so no film.
    const DetailAnswer details(answer.value_or(QByteArray()));
    PartnerFilm film{details.get_tag(QStringLiteral("Filmtitel")),
                     details.get_tag(QStringLiteral("KaufDVD")),
                     details.get_tag(QStringLiteral("Amazonlink")),
                     partner + QStringLiteral("/dvddatabase/getinfo.php?dvdid=") + dvdid,
                     details.get_tag(QStringLiteral("Amazonpreis"))};
    if (film.titel.isEmpty()) {
        return std::nullopt;
    }
    // Only a price of exactly "0" is widened to "0.00"; any other text, such as "12.9" or an empty
    // one, passes unchanged.
    if (film.preis == QLatin1String("0")) {
        film.preis = QStringLiteral("0.00");
    }
    return film;
}
