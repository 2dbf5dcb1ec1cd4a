#pragma once

#include <QUrl>

struct ServiceAddresses;

// The addresses of the "?" menu and the about box on the maker's site.
struct MakerLinks {
    QUrl homepage;
    QUrl forum;
    QUrl contact;
    QUrl donation;
    QUrl partner;

    static MakerLinks from(const ServiceAddresses& addresses);
};
