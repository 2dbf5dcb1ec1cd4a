/*
 * Renders the portal's and the maker's HTML pages as Windows-1252 bytes. Texts go through html,
 * which converts them to Windows-1252 and escapes the four markup characters. page wraps a body
 * with a doctype, a charset meta and the escaped title. link escapes its text but takes the
 * address as finished bytes, so each caller escapes the parts it splices into that address. The
 * film and price-check pages share one not-found page when they are given nullptr.
 */
#include "portalpages.h"

#include "win1252.h"

namespace referenceserver {
namespace {

QByteArray html(QStringView text) {
    const QByteArray bytes = win1252::fromUnicode(text);
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char byte : bytes) {
        // Bytes from 0x80 up pass unchanged; the charset meta in page tells the browser to read
        // them as Windows-1252.
        switch (byte) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += byte;
        }
    }
    return escaped;
}

QByteArray page(QStringView title, const QByteArray& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\"><title>" + html(title) +
           "</title></head>\n<body>\n" + body + "</body></html>\n";
}

// The dvdid is HTML-escaped because link puts this address into a double-quoted attribute as it
// stands.
QByteArray filmAddress(const Film& film) {
    return "/dvddatabase/getinfo.php?dvdid=" + html(film.dvdid);
}

// The address goes in unescaped; callers escape the pieces they build it from.
QByteArray link(const QByteArray& address, QStringView text) {
    return "<a href=\"" + address + "\">" + html(text) + "</a>";
}

QByteArray row(QStringView caption, QStringView value) {
    return "<tr><th>" + html(caption) + "</th><td>" + html(value) + "</td></tr>\n";
}

QByteArray notFoundPage() {
    return page(u"Scenaro", "<p>Dieser Film ist nicht in unserer Datenbank.</p>\n<p>" +
                                link("/", u"Zur Startseite") + "</p>\n");
}

}  // namespace

QByteArray portalHomePage(const Catalogue& catalogue) {
    QByteArray films;
    const Film* byCode = nullptr;
    // Only partner films are listed, in catalogue order; the first of them with an EAN also gets
    // the link by code below.
    for (const Film& film : catalogue.films()) {
        if (!film.partner) {
            continue;
        }
        films += "<li>" + link(filmAddress(film), film.detail(u"Filmtitel")) + "</li>\n";
        if (byCode == nullptr && !film.detail(u"EAN").isEmpty()) {
            byCode = &film;
        }
    }
    QByteArray body = "<h1>Scenaro</h1>\n<p>Neu und bald auf DVD:</p>\n<ul>\n" + films + "</ul>\n";
    if (byCode != nullptr) {
        body += "<p>Nach EAN: " +
                link("/dvddatabase/getinfo.php?dvdcode=" + html(byCode->detail(u"EAN")),
                     byCode->detail(u"Filmtitel")) +
                "</p>\n";
    }
    return page(u"Scenaro - Das DVD-Portal", body);
}

QByteArray portalFilmPage(const Film* film) {
    if (film == nullptr) {
        return notFoundPage();
    }
    const QString title = film->detail(u"Filmtitel");
    QByteArray body = "<h1>" + html(title) + "</h1>\n<table>\n";
    body += row(u"Originaltitel", film->detail(u"Originaltitel"));
    body += row(u"Genre", film->detail(u"Genre"));
    // The unit is appended even when the film has no running time, which leaves " Min." alone.
    body += row(u"Laufzeit", QString(film->detail(u"Laufzeit") + QStringLiteral(" Min.")));
    body += row(u"FSK", film->detail(u"FSK"));
    body += row(u"Erscheint am", film->detail(u"KaufDVD"));
    body += "</table>\n<p>" + html(film->detail(u"Filminhalt")) + "</p>\n";
    body += "<p>" +
            link("/dvddatabase/realtimepreis/preischeck.php?dvdid=" + html(film->dvdid),
                 u"Preisvergleich") +
            " | " + link("/", u"Startseite") + "</p>\n";
    return page(title, body);
}

QByteArray portalPriceCheckPage(const Film* film) {
    if (film == nullptr) {
        return notFoundPage();
    }
    const QString title = film->detail(u"Filmtitel");
    const QByteArray body = "<h1>Preisvergleich: " + html(title) + "</h1>\n<p>" +
                            html(film->detail(u"Amazonpreis")) + " &euro; bei " +
                            link(html(film->detail(u"Amazonlink")), u"Amazon") + "</p>\n<p>" +
                            link(filmAddress(*film), u"Zurück zum Film") + "</p>\n";
    return page(title, body);
}

QByteArray featuresPage() {
    return page(u"MovieDB - Hilfe",
                "<h1>MovieDB</h1>\n"
                "<p>" +
                    html(u"Mit MovieDB holt Zelluvo die Daten eines Films aus dem Internet: "
                         u"Titel, Darsteller, Regie, Inhalt, Laufzeit und vieles mehr. Geben "
                         u"Sie den Titel ein und wählen Sie den Film aus der Trefferliste.") +
                    "</p>\n");
}

QByteArray downloadPage() {
    return page(u"Zelluvo - Download",
                "<h1>Zelluvo 2.30</h1>\n<p>" +
                    html(u"Die neue Version steht hier bald zum Herunterladen bereit.") + "</p>\n");
}

}  // namespace referenceserver
