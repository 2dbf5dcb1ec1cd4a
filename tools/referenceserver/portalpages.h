#pragma once

#include "catalogue.h"

#include <QByteArray>

// Web pages of the partner portal and of the maker's site, as bytes in Windows-1252. The
// portal's film pages are addressed as the partner browser expects:
// /dvddatabase/getinfo.php?dvdid=ID, /dvddatabase/getinfo.php?dvdcode=EAN and the price check
// /dvddatabase/realtimepreis/preischeck.php?dvdid=ID.
namespace referenceserver {

// Links to every film the partner knows, and one film addressed by its code.
QByteArray portalHomePage(const Catalogue& catalogue);
// nullptr: a page saying the film is not there.
QByteArray portalFilmPage(const Film* film);
QByteArray portalPriceCheckPage(const Film* film);
QByteArray featuresPage();
QByteArray downloadPage();

}  // namespace referenceserver
