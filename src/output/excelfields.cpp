/*
 * Builds the caption lists the Excel export dialog offers, each once on first call and then
 * returned by reference. The profile order is the plain order with "Beschreibung" moved to the
 * place "Regie" held. fieldListsOfProfile starts from the profile order and takes out each caption
 * a profile uses.
 */
#include "excelfields.h"

#include "mediumfield.h"

using namespace Qt::StringLiterals;

const QStringList& excelFieldCaptions() {
    static const QStringList captions = [] {
        QStringList all;
        for (const MediumFieldRow& row : mediumFieldRows()) {
            all.append(row.captionText());
        }
        return all;
    }();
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
            // Only the first match is removed, so a caption repeated in a profile is used twice
            // but takes just one field from the available list.
            if (lists.available.at(i).compare(caption, Qt::CaseInsensitive) == 0) {
                lists.available.removeAt(i);
                break;
            }
        }
    }
    return lists;
}
