/*
 * Loads the film catalogue from a JSON file and answers lookups over it. Catalogue::read parses
 * the whole array and turns each object into a Film through readFilm and readDetails. The first
 * fault throws std::runtime_error naming the path, so no partly read catalogue is returned.
 * Lookups scan films_ in file order: search collects every match for a service, while find and
 * findByCode return the first one. Their pointers point into films_ and stay usable only while the
 * catalogue lives unchanged.
 */
#include "catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

#include <stdexcept>

namespace referenceserver {
namespace {

// The detail answer lists the tags in this order; tags the list lacks follow by name.
QStringList tagOrder() {
    return {QStringLiteral("Filmtitel"),
            QStringLiteral("Originaltitel"),
            QStringLiteral("Genre"),
            QStringLiteral("Filminhalt"),
            QStringLiteral("Herstellungsjahr"),
            QStringLiteral("FSK"),
            QStringLiteral("Laufzeit"),
            QStringLiteral("Regionalcode"),
            QStringLiteral("Extras"),
            QStringLiteral("EAN"),
            QStringLiteral("Darsteller"),
            QStringLiteral("Darsteller_EXT"),
            QStringLiteral("Regie"),
            QStringLiteral("Musik"),
            QStringLiteral("Buch"),
            QStringLiteral("Produzent"),
            QStringLiteral("Effekte"),
            QStringLiteral("Kostüme"),
            QStringLiteral("Amazonpreis"),
            QStringLiteral("CDAnzahl"),
            QStringLiteral("KaufDVD"),
            QStringLiteral("Amazonlink")};
}

[[noreturn]] void fail(const QString& path, const QString& fault) {
    throw std::runtime_error(QString(path + QStringLiteral(": ") + fault).toStdString());
}

// The first pass appends the ordered tags the object has. The second pass checks that every value
// is text and appends only the tags outside the order. For example,
// {"Zusatz":"x","EAN":"1","Filmtitel":"A"} gives Filmtitel, EAN, Zusatz.
QList<std::pair<QString, QString>> readDetails(const QJsonObject& object, const QString& path) {
    QList<std::pair<QString, QString>> details;
    const QStringList order = tagOrder();
    for (const QString& name : order) {
        // A listed tag whose value is not text is appended here with an empty toString result, but
        // the second pass then throws, so it never reaches a Film.
        if (object.contains(name)) {
            details.append({name, object.value(name).toString()});
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            fail(path,
                 QStringLiteral("the detail \"") + it.key() + QStringLiteral("\" is no text"));
        }
        if (!order.contains(it.key())) {
            details.append({it.key(), it.value().toString()});
        }
    }
    return details;
}

Film readFilm(const QJsonObject& object, const QString& path) {
    Film film;
    // A missing or non-text dvdid reads as empty, and the check below refuses both.
    film.dvdid = object.value(u"dvdid").toString();
    if (film.dvdid.isEmpty()) {
        fail(path, QStringLiteral("a film has no \"dvdid\""));
    }
    const QJsonArray services = object.value(u"services").toArray();
    // Any entry other than exactly "maker" or "partner", including one that is not text, aborts
    // the load; a repeated entry only sets its flag again.
    for (const QJsonValue& service : services) {
        if (service.toString() == u"maker") {
            film.maker = true;
        } else if (service.toString() == u"partner") {
            film.partner = true;
        } else {
            fail(path, QStringLiteral("film ") + film.dvdid +
                           QStringLiteral(": unknown service \"") + service.toString() +
                           QStringLiteral("\" (maker or partner)"));
        }
    }
    // A missing or empty services array leaves both flags false and is refused here.
    if (!film.maker && !film.partner) {
        fail(path, QStringLiteral("film ") + film.dvdid + QStringLiteral(": no service knows it"));
    }
    // A missing or non-boolean references value reads as false.
    film.references = object.value(u"references").toBool();
    // Missing or non-object details read as an empty object and give an empty detail list.
    film.details = readDetails(object.value(u"details").toObject(), path);
    return film;
}

bool containsIgnoringCase(const QString& text, QStringView term) {
    return text.contains(term, Qt::CaseInsensitive);
}

}  // namespace

// Service::Maker reads the maker flag; the other value reads partner.
bool Film::knownBy(Service service) const {
    return service == Service::Maker ? maker : partner;
}

// The scan returns the first pair with this tag; readDetails adds each JSON key once, so a tag
// occurs at most once.
QString Film::detail(QStringView tag) const {
    for (const auto& [name, value] : details) {
        if (name == tag) {
            return value;
        }
    }
    return {};
}

Catalogue Catalogue::read(const QString& path) {
    QFile file(path);
    // The QFile error text says why the open failed, for example a missing file.
    if (!file.open(QIODevice::ReadOnly)) {
        fail(path, file.errorString());
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        fail(path,
             error.errorString() + QStringLiteral(" at byte ") + QString::number(error.offset));
    }
    if (!document.isArray()) {
        fail(path, QStringLiteral("the catalogue is no JSON array of films"));
    }
    Catalogue catalogue;
    const QJsonArray films = document.array();
    for (const QJsonValue& film : films) {
        // An element that is not an object reads as an empty object and fails in readFilm for lack
        // of a dvdid.
        catalogue.films_.append(readFilm(film.toObject(), path));
    }
    return catalogue;
}

QList<const Film*> Catalogue::search(Service service, QStringView term) const {
    QList<const Film*> hits;
    for (const Film& film : films_) {
        if (film.knownBy(service) && (containsIgnoringCase(film.detail(u"Filmtitel"), term) ||
                                      containsIgnoringCase(film.detail(u"Originaltitel"), term) ||
                                      containsIgnoringCase(film.detail(u"EAN"), term))) {
            hits.append(&film);
        }
    }
    return hits;
}

const Film* Catalogue::find(Service service, QStringView dvdid) const {
    for (const Film& film : films_) {
        // A film known to both services is found through either one; with a repeated dvdid, the
        // first film in file order wins.
        if (film.knownBy(service) && film.dvdid == dvdid) {
            return &film;
        }
    }
    return nullptr;
}

const Film* Catalogue::findByCode(QStringView ean) const {
    for (const Film& film : films_) {
        // Only the partner flag counts here, not the service. The empty check keeps an empty code
        // from matching films that have no EAN, since their detail reads as empty.
        if (film.partner && !ean.isEmpty() && film.detail(u"EAN") == ean) {
            return &film;
        }
    }
    return nullptr;
}

}  // namespace referenceserver
