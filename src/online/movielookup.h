#pragma once

#include "lookupanswers.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class HttpClient;
struct FilmDetails;
struct ServiceAddresses;

// Told when each request of a search starts and ends, so that a window can show progress.
class RequestProgress {
public:
    virtual ~RequestProgress() = default;
    virtual void requestStarted() = 0;
    virtual void requestEnded() = 0;
};

// The outcome of one search.
struct SearchResult {
    bool answered = false;
    // The maker's database listed hits, so the extended list of the partner is worth offering.
    bool makerHits = false;
    std::vector<HitRow> hits;
};

// The movie lookup over the two services: the four requests, the search sequence and the
// detail request. Each request is a form post through the shared client and gives its answer,
// or nothing when none arrived.
class MovieLookup {
public:
    MovieLookup(HttpClient& client, const ServiceAddresses& addresses);

    std::optional<QByteArray> query_moviedb(const QString& term);
    std::optional<QByteArray> query_partner(const QString& term);
    // Asks the partner when `details_from_partner` is set, else the maker's database.
    std::optional<QByteArray> query_details(const QString& dvdid);

    // The normal search asks the maker's database first and the partner only when it has no
    // hits; the extended list (`moviedbFirst` false) asks only the partner. Sets
    // `details_from_partner` to the service that listed the hits.
    SearchResult search(const QString& term, bool moviedbFirst, RequestProgress& progress);
    // The details of a hit from the service that listed it; nothing when no answer arrived.
    std::optional<FilmDetails> details(const QString& dvdid, RequestProgress& progress);

    bool details_from_partner() const { return detailsFromPartner_; }
    void set_details_from_partner(bool fromPartner) { detailsFromPartner_ = fromPartner; }

private:
    HttpClient& client_;
    const ServiceAddresses& addresses_;
    bool detailsFromPartner_ = false;
};
