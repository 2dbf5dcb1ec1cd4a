#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The rules that run while a record is typed in, shared by the add and the edit dialog. They
// return what the field shows and what to tell the user; showing it is the dialog's part.

// What leaving a field leaves in it, and the text of the error box to show, if any.
struct FieldCheck {
    QString text;
    std::optional<QString> error;
};

// Key filters: whether a typed character stays. Backspace always does.
bool keepsDigitKey(QChar key);  // "Nummer:" and "Datum:"
bool keepsPriceKey(QChar key);  // "Preis:": digits, "," and "."

// The EAN-13 check digit of twelve digits; nothing for any other text.
std::optional<int> ean13CheckDigit(QStringView firstTwelveDigits);
// Thirteen digits whose last one is the check digit of the others.
bool isValidEan13(QStringView code);
// Leaving "EAN:": an empty field passes; otherwise the code must be a valid EAN-13. The text
// stays as it is; the edit dialog puts back the text the field had on entry when it fails.
FieldCheck checkEan(const QString& text);

// Leaving "Preis:": "," becomes "."; a text with both separators or with more than one ","
// is rejected and the field emptied. A text with several "." passes; the save refuses it.
FieldCheck checkPrice(const QString& text);
// The price as "Preis:" and the list show it: two decimals, "." as separator.
QString priceText(double price);

// Leaving "Laufzeit:": anything but digits empties the field, without a message.
QString checkRunningTime(const QString& text);

// Leaving "Region:" and "Wertung:": the item the typed text names, or the fallback item
// ("0", "keine Wertung") when it names none.
int regionIndexAfterLeaving(const QString& text);
int ratingIndexAfterLeaving(const QString& text);

// The arrows of "Medien": up stops at 99, down at 1.
enum class Step { Up, Down };
int stepMediaCount(int count, Step step);
// "Medien" shows two digits: 1 as "01".
QString mediaCountText(int count);
// The count a "Medien" text holds; 1 when it holds none.
int mediaCountOfText(const QString& text);

// One line of "Vorhandene Tonspuren:" or "Vorhandene Untertitel:": the language and the audio
// format or subtitle attribute.
struct TrackEntry {
    QString language;
    QString detail;

    bool operator==(const TrackEntry&) const = default;
};

enum class TrackKind { Audio, Subtitle };
enum class RecordDialog { Add, Edit };

// "Sprache hinzufügen" / "Untertitel hinzufügen": the entry both pickers make, or nothing when
// either picker is empty; then missingTrackPartMessage() is the information box's text.
std::optional<TrackEntry> trackEntryOf(const QString& language, const QString& detail);
QString missingTrackPartMessage(TrackKind kind, RecordDialog dialog);

// "Mehrfacheinträge entfernen": the entries with every repeat of an earlier pair left out,
// in their order.
std::vector<TrackEntry> withoutRepeats(const std::vector<TrackEntry>& entries);

// The hint of an entry: "Deutsch(Dolby AC-3)".
QString trackHint(const TrackEntry& entry);
