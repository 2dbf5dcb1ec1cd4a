#pragma once

#include <QString>
#include <optional>

class MovieLookup;

// A film of the partner portal as the wish list takes it: the texts of its fields.
struct PartnerFilm {
    QString titel;
    QString releasedatum;
    QString kauflink;
    QString url;
    QString preis;

    bool operator==(const PartnerFilm&) const = default;
};

// Asks the partner for the details of the film `dvdid`; nothing when no answer arrived or the
// answer names no title. The lookup asks its maker's database again afterwards.
std::optional<PartnerFilm> fetchPartnerFilm(MovieLookup& lookup, const QString& partner,
                                            const QString& dvdid);
