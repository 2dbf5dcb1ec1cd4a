/*
 * Decides, for each address the browser is about to open, which film id it stands for. Code pages
 * are checked first, then price-check pages, then detail pages, and any other address returns
 * `current` unchanged.
 */
#include "partnerpages.h"

namespace {

constexpr QLatin1String kCodePage("/dvddatabase/getinfo.php?dvdcode=");
constexpr QLatin1String kPriceCheckPage("/dvddatabase/realtimepreis/preischeck.php?dvdid");
constexpr QLatin1String kDetailPage("/dvddatabase/getinfo.php?dvdid=");
constexpr QLatin1String kIdPrefix("dvdid=");
// Longer tails are no id of the portal's detail pages.
constexpr qsizetype kMaxDetailIdLength = 12;

}  // namespace

QString recognisedDvdId(const QString& partner, const QString& address, const QString& current) {
    if (address.contains(partner + kCodePage)) {
        return {};
    }
    if (address.contains(partner + kPriceCheckPage)) {
        // Takes everything after the first "dvdid=" anywhere in the address; a price-check address
        // without "dvdid=" gives an empty id, not the current one.
        const qsizetype id = address.indexOf(kIdPrefix);
        return id < 0 ? QString() : address.mid(id + kIdPrefix.size());
    }
    const qsizetype detail = address.indexOf(partner + kDetailPage);
    if (detail >= 0) {
        const QString tail = address.mid(detail + partner.size() + kDetailPage.size());
        // E.g. a tail "123456" of 6 characters becomes the id, while a 13-character tail falls
        // through and keeps the current id.
        if (tail.size() <= kMaxDetailIdLength) {
            return tail;
        }
    }
    return current;
}
