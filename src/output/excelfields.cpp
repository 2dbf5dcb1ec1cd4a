#include "excelfields.h"

using namespace Qt::StringLiterals;

const QStringList& excelFieldCaptions() {
    static const QStringList captions{u"Titel"_s,
                                      u"Darsteller"_s,
                                      u"Regie"_s,
                                      u"Beschreibung"_s,
                                      u"Musik"_s,
                                      u"Genre"_s,
                                      u"Spieldauer"_s,
                                      u"Datum"_s,
                                      u"Produzent"_s,
                                      u"Drehbuch"_s,
                                      u"Kostüme"_s,
                                      u"Effekte"_s,
                                      u"FSK"_s,
                                      u"Originaltitel"_s,
                                      u"EAN"_s,
                                      u"Region"_s,
                                      u"Kommentar"_s,
                                      u"Preis"_s,
                                      u"Wertung"_s,
                                      u"Eingabedatum"_s,
                                      u"Medientyp"_s,
                                      u"Mastering"_s,
                                      u"Bildformat"_s,
                                      u"Bildtyp"_s,
                                      u"Medienanzahl"_s,
                                      u"Nummer"_s,
                                      u"Cover"_s,
                                      u"Verliehen"_s,
                                      u"Verliehen an"_s,
                                      u"Verleihdatum"_s,
                                      u"Verleihkommentar"_s};
    return captions;
}

const QStringList& excelProfileFieldCaptions() {
    static const QStringList captions = [] {
        QStringList reordered = excelFieldCaptions();
        reordered.move(reordered.indexOf(u"Beschreibung"_s), reordered.indexOf(u"Regie"_s));
        return reordered;
    }();
    return captions;
}

ExcelFieldLists fieldListsOfProfile(const QStringList& profileCaptions) {
    ExcelFieldLists lists{{}, excelProfileFieldCaptions()};
    for (const QString& caption : profileCaptions) {
        lists.used.append(caption);
        for (qsizetype i = 0; i < lists.available.size(); ++i) {
            if (lists.available.at(i).compare(caption, Qt::CaseInsensitive) == 0) {
                lists.available.removeAt(i);
                break;
            }
        }
    }
    return lists;
}
