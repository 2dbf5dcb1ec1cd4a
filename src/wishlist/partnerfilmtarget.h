#pragma once

struct PartnerFilm;

// Where the partner browser puts a film the user adds from a page of the portal.
class PartnerFilmTarget {
public:
    virtual ~PartnerFilmTarget() = default;
    virtual void takePartnerFilm(const PartnerFilm& film) = 0;
};
