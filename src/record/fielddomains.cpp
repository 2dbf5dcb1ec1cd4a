/*
 * Holds the fixed item lists behind the record's pick lists and the lookups that turn stored
 * column texts back into positions and labels. Each list is built once on first use and handed out
 * by reference. A stored value is read either as a position (a whole number) or as a label matched
 * regardless of case, with a fallback position when neither fits.
 */
#include "fielddomains.h"

using namespace Qt::StringLiterals;

namespace {

// Surrounding blanks are ignored, so " 1 " reads as 1. An empty text, a non-number or a number
// beyond the int range gives nothing.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A stored code, or a label that some files hold instead of the code.
int indexOfStored(const QStringList& items, const QString& stored, int fallback) {
    // A whole number is only tried as a position, never as a label. For pictureSystems(), "1"
    // gives 1 and "5" gives the fallback, while "ntsc" gives 1 through the label match.
    if (wholeNumber(stored)) {
        return codeIndex(items, stored).value_or(fallback);
    }
    return itemIndex(items, stored).value_or(fallback);
}

}  // namespace

const QStringList& dvdTypes() {
    // Item order matters in every list here: the positions in fielddomains.h index into them, and
    // records store positions for Bild, Format and Wertung, so inserting an item shifts what
    // stored values mean.
    static const QStringList items{u"DVD-5"_s,    u"DVD-9"_s,     u"DVD-10"_s,     u"DVD-18"_s,
                                   u"DVDR"_s,     u"DVDRW"_s,     u"DVDRL"_s,      u"HD-DVD"_s,
                                   u"Video-CD"_s, u"SVideo-CD"_s, u"DivX-Video"_s, u"VHS"_s};
    return items;
}

const QStringList& masteringKinds() {
    static const QStringList items{u"Original-DVD"_s, u"Kopie (1:1)"_s, u"Kopie (re-authored)"_s,
                                   u"Eigene Aufnahme"_s};
    return items;
}

const QStringList& pictureSystems() {
    static const QStringList items{u"PAL"_s, u"NTSC"_s};
    return items;
}

const QStringList& pictureFormats() {
    static const QStringList items{u"4:3 Full"_s, u"16:9 Wide"_s};
    return items;
}

const QStringList& regions() {
    static const QStringList items{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    return items;
}

const QStringList& ageRatings() {
    static const QStringList items{u"o. A."_s, u"6"_s,       u"12"_s,       u"16"_s,
                                   u"18"_s,    u"JK/SPIO"_s, u"ungeprüft"_s};
    return items;
}

// A record's wertung is a position in this list, so "3" shows as "Schwach".
const QStringList& ratingLabels() {
    static const QStringList items{u"keine Wertung"_s, u"unter jeder Kritik"_s,
                                   u"Schlecht"_s,      u"Schwach"_s,
                                   u"Bescheiden"_s,    u"Mäßig"_s,
                                   u"Okay"_s,          u"Gut"_s,
                                   u"Sehr gut"_s,      u"Ausgezeichnet"_s,
                                   u"Spitzenklasse"_s};
    return items;
}

const QStringList& trackLanguages() {
    static const QStringList items{u"Deutsch"_s,     u"Englisch"_s,      u"Italienisch"_s,
                                   u"Französisch"_s, u"Spanisch"_s,      u"Griechisch"_s,
                                   u"Türkisch"_s,    u"unspezifiziert"_s};
    return items;
}

const QStringList& audioFormats() {
    static const QStringList items{u"Dolby AC-3"_s, u"MPEG-1"_s, u"MPEG2-ext"_s,
                                   u"Linear PCM"_s, u"DTS"_s,    u"SDDS"_s};
    return items;
}

const QStringList& subtitleAttributes() {
    static const QStringList items{u"unspecified caption"_s,
                                   u"caption/normal size char"_s,
                                   u"caption/large size char"_s,
                                   u"caption for children"_s,
                                   u"closed caption/normal size char"_s,
                                   u"closed caption/large size char"_s,
                                   u"closed caption for children"_s,
                                   u"forced caption"_s,
                                   u"director comments/normal size char"_s,
                                   u"director comments/large size char"_s,
                                   u"director comments for children"_s};
    return items;
}

QString ratingLabel(int index) {
    // For example, 12 comes back as "12" and -1 as "-1".
    return index >= 0 && index < ratingLabels().size() ? ratingLabels().at(index)
                                                       : QString::number(index);
}

QString ratingLabelOfStored(const QString& stored) {
    if (stored.isEmpty()) {
        return ratingLabel(kNoRatingIndex);
    }
    const auto index = wholeNumber(stored);
    // " 3 " shows as "Schwach", while "gut" is no whole number and is returned as it stands.
    return index ? ratingLabel(*index) : stored;
}

std::optional<int> itemIndex(const QStringList& items, const QString& text) {
    // This is a linear search. Of two items that differ only in case, the first wins, and an empty
    // text matches only an empty item.
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> codeIndex(const QStringList& items, const QString& stored) {
    const auto code = wholeNumber(stored);
    // Only 0 to size-1 pass. For the seven regions(), "6" gives 6, while "7" or "-1" give nothing.
    if (!code || *code < 0 || *code >= items.size()) {
        return std::nullopt;
    }
    return code;
}

std::optional<QString> labelOfCode(const QStringList& items, const QString& stored) {
    if (const auto index = codeIndex(items, stored)) {
        return items.at(*index);
    }
    return std::nullopt;
}

int pictureSystemIndexOfStored(const QString& stored) {
    return indexOfStored(pictureSystems(), stored, kPalIndex);
}

int pictureFormatIndexOfStored(const QString& stored) {
    // The list has two items, so a code of "2" or higher falls back to "16:9 Wide", like any
    // unknown label.
    return indexOfStored(pictureFormats(), stored, kWidescreenIndex);
}
