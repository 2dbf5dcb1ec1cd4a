/*
 * Checks and normalises the text of a medium's record fields as the user types or leaves them. Key
 * filters say which characters a field keeps; checks return the text to keep, emptied where
 * rejected, and for EAN and price an optional message to show. Combo texts and the media count
 * fall back to fixed indices or bounds when the text does not match.
 */
#include "fieldchecks.h"

#include "fielddomains.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Backspace passes the key filters so the user can still delete.
constexpr QChar kBackspace(u'\b');

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isDigitsOnly(QStringView text) {
    // Empty text is not digits only; the callers that allow an empty field test for it first.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

}  // namespace

bool keepsDigitKey(QChar key) {
    return isAsciiDigit(key) || key == kBackspace;
}

bool keepsPriceKey(QChar key) {
    return keepsDigitKey(key) || key == u',' || key == u'.';
}

std::optional<int> ean13CheckDigit(QStringView firstTwelveDigits) {
    // A wrong length or any non-digit gives no check digit.
    if (firstTwelveDigits.size() != 12 || !isDigitsOnly(firstTwelveDigits)) {
        return std::nullopt;
    }
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        // Positions counted from 1: odd ones weigh 1, even ones 3.
        sum += firstTwelveDigits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    // For 400638133393 the weighted sum is 89, giving (10 - 9) % 10 = 1; the outer % 10 turns 10
    // into 0 when the sum ends in 0.
    return (10 - sum % 10) % 10;
}

bool isValidEan13(QStringView code) {
    if (code.size() != 13 || !isDigitsOnly(code)) {
        return false;
    }
    return ean13CheckDigit(code.first(12)) == code[12].digitValue();
}

FieldCheck checkEan(const QString& text) {
    // An empty field is accepted without a message.
    if (text.isEmpty() || isValidEan13(text)) {
        return {text, std::nullopt};
    }
    return {text,
            u"Der eingegebene EAN-Code ist ungültig. Bitte geben Sie einen gültigen "
            u"13-stelligen Code ein."_s};
}

FieldCheck checkPrice(const QString& text) {
    // A rejected price empties the field.
    const FieldCheck rejected{QString(),
                              u"Ein ungültiges Währungsformat wurde angegeben. Das korrekte "
                              u"Format ist \"1000,00\" oder \"1000.00\""_s};
    // Only the separators are checked: "1.000,00" mixes both and "1,2,3" has two commas; otherwise
    // "12,50" becomes "12.50".
    if (text.contains(u'.') && text.contains(u',')) {
        return rejected;
    }
    if (text.count(u',') >= 2) {
        return rejected;
    }
    return {QString(text).replace(u',', u'.'), std::nullopt};
}

QString priceText(double price) {
    // Two decimals always: 12.5 gives "12.50".
    return QString::number(price, 'f', 2);
}

QString checkRunningTime(const QString& text) {
    // Text with a non-digit is emptied; empty text stays.
    return text.isEmpty() || isDigitsOnly(text) ? text : QString();
}

int regionIndexAfterLeaving(const QString& text) {
    // Text that is not one of the regions falls back to the "any region" entry.
    return itemIndex(regions(), text).value_or(kAnyRegionIndex);
}

int ratingIndexAfterLeaving(const QString& text) {
    return itemIndex(ratingLabels(), text).value_or(kNoRatingIndex);
}

int stepMediaCount(int count, Step step) {
    if (step == Step::Up) {
        // The count stays put at either bound.
        return count < kMaxMediaCount ? count + 1 : count;
    }
    return count > kMinMediaCount ? count - 1 : count;
}

QString mediaCountText(int count) {
    // Two digits, zero padded: 3 gives "03".
    return u"%1"_s.arg(count, 2, 10, QChar(u'0'));
}

int mediaCountOfText(const QString& text) {
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    // Text that is not a number gives the smallest count.
    return ok ? count : kMinMediaCount;
}

std::optional<TrackEntry> trackEntryOf(const QString& language, const QString& detail) {
    // A part made only of spaces counts as missing; a kept entry holds the untrimmed texts.
    if (language.trimmed().isEmpty() || detail.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return TrackEntry{language, detail};
}

QString missingTrackPartMessage(TrackKind kind, RecordDialog dialog) {
    if (kind == TrackKind::Subtitle) {
        return u"Bitte wählen Sie eine Sprache und das dazugehörenden Attribut."_s;
    }
    // Audio tracks word the message differently in the add dialog and in the other dialog.
    return dialog == RecordDialog::Add
               ? u"Bitte wählen Sie eine Sprache und das dazugehörende Tonformat."_s
               : u"Bitte wählen Sie eine Sprache und das dazugehörige Tonformat."_s;
}

std::vector<TrackEntry> withoutRepeats(const std::vector<TrackEntry>& entries) {
    std::vector<TrackEntry> kept;
    for (const TrackEntry& entry : entries) {
        // The first of equal entries stays, in the order given.
        if (std::ranges::find(kept, entry) == kept.end()) {
            kept.push_back(entry);
        }
    }
    return kept;
}

QString trackHint(const TrackEntry& entry) {
    // For example, "Deutsch" and "DD 5.1" give "Deutsch(DD 5.1)".
    return entry.language + u'(' + entry.detail + u')';
}
