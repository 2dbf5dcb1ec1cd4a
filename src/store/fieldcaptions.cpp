/*
 * Translates between the German captions the user sees and the column names of the collection.
 * getdbfieldname renames only those captions whose column is spelled differently,
 * listColumnCaptions gives the fixed set of captions offered for list columns, and getfieldpos
 * finds where a caption sits in a list's own captions.
 */
#include "fieldcaptions.h"

#include <QLocale>
#include <utility>

QString getdbfieldname(const QString& caption) {
    // Captions are compared exactly and case-sensitively; one not listed here, such as "Titel", is
    // returned unchanged as its own column name.
    static const std::pair<const char*, const char*> kMapping[] = {
        {"Spieldauer", "laufzeit"},
        {"Drehbuch", "buch"},
        {"Effekte", "visuelle_effekte"},
        {"Kostüme", "kostueme"},
        {"Verliehen an", "verliehen_an"},
        {"Verleihdatum", "verliehen_datum"},
        {"Verleihkommentar", "verliehen_kommentar"},
        {"Nummer", "visiblenr"},
        {"Medientyp", "dvdtyp"},
        {"Inhaltsangabe", "beschreibung"},
    };
    for (const auto& [shown, column] : kMapping) {
        // The literals are UTF-8 bytes, so they are decoded before comparing; otherwise "Kostüme"
        // with its umlaut would never match.
        if (caption == QString::fromUtf8(shown)) {
            return QString::fromUtf8(column);
        }
    }
    return caption;
}

const QStringList& listColumnCaptions() {
    static const QStringList captions = {
        QStringLiteral("Titel"),
        QStringLiteral("Darsteller"),
        QStringLiteral("Regie"),
        QStringLiteral("Musik"),
        QStringLiteral("Genre"),
        QStringLiteral("Spieldauer"),
        QStringLiteral("Datum"),
        QStringLiteral("Produzent"),
        QStringLiteral("Drehbuch"),
        QStringLiteral("Kostüme"),
        QStringLiteral("Effekte"),
        QStringLiteral("FSK"),
        QStringLiteral("Originaltitel"),
        QStringLiteral("EAN"),
        QStringLiteral("Region"),
        QStringLiteral("Kommentar"),
        QStringLiteral("Preis"),
        QStringLiteral("Wertung"),
        QStringLiteral("Eingabedatum"),
        QStringLiteral("Medientyp"),
        QStringLiteral("Mastering"),
        QStringLiteral("Bildformat"),
        QStringLiteral("Bildtyp"),
        QStringLiteral("Medienanzahl"),
        QStringLiteral("Nummer"),
        QStringLiteral("Verliehen"),
        QStringLiteral("Verliehen an"),
        QStringLiteral("Verleihdatum"),
        QStringLiteral("Verleihkommentar"),
    };
    return captions;
}

int getfieldpos(const QStringList& columnCaptions, const QString& caption) {
    // Upper-casing in the German locale lets captions that differ only in case match, for example
    // "kostüme" and "Kostüme" both become "KOSTÜME".
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString wanted = german.toUpper(caption);
    for (int i = 0; i < columnCaptions.size(); ++i) {
        if (german.toUpper(columnCaptions[i]) == wanted) {
            // Column 0 is the hidden key column, so positions shift down by one: in {key, "Titel",
            // "Regie"}, "regie" matches at 2 and yields 1. A match at 0 yields -1, the same as no
            // match.
            return i - 1;
        }
    }
    return -1;
}
