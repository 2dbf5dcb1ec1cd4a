/*
 * Runs the movie lookup as form posts through the shared client. A search asks the maker's
 * database, the partner, or both in turn, and records in detailsFromPartner_ which service listed
 * the hits, so that a later details call asks that same service. Every request is wrapped so that
 * the progress receiver hears its start and its end.
 */
#include "movielookup.h"

#include "filmdetails.h"
#include "httpclient.h"
#include "serviceaddresses.h"

namespace {

constexpr QLatin1String kMakerSearchPath("/include/querydb.php");
constexpr QLatin1String kMakerDetailsPath("/include/querydbdetails.php");
constexpr QLatin1String kPartnerPath("/partner/brimwell/zelluvo_221.php");

// Reports the request's start and end around it, so that the window's progress runs meanwhile.
template <typename Request>
std::optional<QByteArray> withProgress(RequestProgress& progress, Request request) {
    // Each request gets its own start and end pair, so a normal search that falls through to the
    // partner reports two pairs.
    progress.requestStarted();
    std::optional<QByteArray> answer = request();
    progress.requestEnded();
    return answer;
}

}  // namespace

MovieLookup::MovieLookup(HttpClient& client, const ServiceAddresses& addresses)
    : client_(client), addresses_(addresses) {}

std::optional<QByteArray> MovieLookup::query_moviedb(const QString& term) {
    return client_.post(addresses_.maker + kMakerSearchPath, {QStringLiteral("titel=") + term});
}

std::optional<QByteArray> MovieLookup::query_partner(const QString& term) {
    return client_.post(addresses_.partner + kPartnerPath,
                        {QStringLiteral("action=search"), QStringLiteral("suchbegriff=") + term});
}

std::optional<QByteArray> MovieLookup::query_details(const QString& dvdid) {
    // The flag is set by the last search; a details call made before any search asks the maker's
    // database, because the flag starts false.
    if (detailsFromPartner_) {
        return client_.post(addresses_.partner + kPartnerPath,
                            {QStringLiteral("action=get"), QStringLiteral("dvdid=") + dvdid});
    }
    return client_.post(addresses_.maker + kMakerDetailsPath, {QStringLiteral("id=") + dvdid});
}

SearchResult MovieLookup::search(const QString& term, bool moviedbFirst,
                                 RequestProgress& progress) {
    SearchResult result;
    if (moviedbFirst) {
        const std::optional<QByteArray> answer =
            withProgress(progress, [&] { return query_moviedb(term); });
        // Without an answer from the maker's database the search ends unanswered, the partner is
        // not tried, and detailsFromPartner_ keeps its previous value.
        if (!answer) {
            return result;
        }
        parse_dvdlist(*answer, result.hits);
        // makerHits is decided before the partner step, so it stays false whenever the partner
        // fills the list.
        result.makerHits = !result.hits.empty();
    }
    // Reset here so that maker hits send their details request to the maker's database; it is set
    // again only when the partner answers.
    detailsFromPartner_ = false;
    // The partner is asked when the maker's database knows nothing, or for the extended list.
    if (result.hits.empty()) {
        const std::optional<QByteArray> answer =
            withProgress(progress, [&] { return query_partner(term); });
        if (!answer) {
            return result;
        }
        parse_dvdlist(*answer, result.hits);
        detailsFromPartner_ = true;
    }
    // answered is true even with zero hits, which tells an empty list apart from a missing answer.
    result.answered = true;
    return result;
}

std::optional<FilmDetails> MovieLookup::details(const QString& dvdid, RequestProgress& progress) {
    const std::optional<QByteArray> answer =
        withProgress(progress, [&] { return query_details(dvdid); });
    if (!answer) {
        return std::nullopt;
    }
    // The answer is parsed only once it has arrived; a missing answer gives nothing.
    return FilmDetails::read(DetailAnswer(*answer));
}
