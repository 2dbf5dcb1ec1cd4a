/*
 * Builds the five links for the help menu and the about box; the homepage, forum and donation
 * links all start with the maker's address.
 */
#include "makerlinks.h"

#include "serviceaddresses.h"

MakerLinks MakerLinks::from(const ServiceAddresses& addresses) {
    return {QUrl(addresses.maker), QUrl(addresses.maker + QStringLiteral("/deutsch/forum.htm")),
            QUrl(QStringLiteral("mailto:kontakt@zelluvo.example")),
            QUrl(addresses.maker + QStringLiteral("/deutsch/unterstuetzen.htm")),
            QUrl(addresses.partner)};
}
