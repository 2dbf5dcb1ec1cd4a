#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace referenceserver {

enum class Service { Maker, Partner };

// One film of the catalogue file, a JSON array of objects:
//   "dvdid"      the identifier both services use for the film (text)
//   "services"   who knows the film: ["maker"], ["partner"] or both
//   "references" optional, true: characters beyond ASCII go out as "&#n;" (n the Windows-1252
//                byte) instead of the raw byte, so that clients meet both forms
//   "details"    object of detail tags ("Filmtitel", "EAN", "Kostüme", ...) and their texts; a
//                tag left out is missing from the detail answer
struct Film {
    QString dvdid;
    bool maker = false;
    bool partner = false;
    bool references = false;
    // In the order of the detail answer.
    QList<std::pair<QString, QString>> details;

    bool knownBy(Service service) const;
    // Empty when the film has no such tag.
    QString detail(QStringView tag) const;
};

class Catalogue {
public:
    // Throws std::runtime_error naming the file and the fault.
    static Catalogue read(const QString& path);

    const QList<Film>& films() const { return films_; }
    // Films of the service whose title, original title or EAN contains the term, ignoring case.
    QList<const Film*> search(Service service, QStringView term) const;
    const Film* find(Service service, QStringView dvdid) const;
    // The partner's film with this EAN, for its pages addressed by code.
    const Film* findByCode(QStringView ean) const;

private:
    QList<Film> films_;
};

}  // namespace referenceserver
