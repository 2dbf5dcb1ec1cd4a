#pragma once

#include "fieldchecks.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class Table;
class Database;
struct SaveCheck;

// What the controls of one record hold, as both record dialogs show it: texts as typed,
// positions for the choices and pick lists without free text.
struct RecordValues {
    // "Allgemeines"
    QString visibleNumber;  // "Nummer:" (numberEdit)
    QString titel;
    QString genre;
    QString darsteller;
    QString regie;
    QString laufzeit;
    QString originaltitel;
    QString ean;
    QString datum;
    QString beschreibung;

    // Page "DVD"
    QString dvdtyp;
    QString mastering;
    QString region;
    int bildtyp = 0;     // position in pictureSystems()
    int bildformat = 0;  // position in pictureFormats()
    QString dvdextras;
    int medienanzahl = 0;

    // Page "Movie" / "Erweitert"
    QString produzent;
    QString drehbuch;
    QString musik;
    QString effekte;
    QString kostueme;
    QString fsk;
    QString preis;
    QString kommentar;
    int wertung = 0;  // position in ratingLabels()

    // The chosen picture file; empty without one. The cover columns are written by the
    // dialogs together with the thumbnail, not by writeRecordValues().
    QString coverPath;

    std::vector<TrackEntry> audioTracks;
    std::vector<TrackEntry> subtitles;

    bool operator==(const RecordValues&) const = default;
};

// The form after saving or "Verwerfen": empty texts, "DVD-9", "Original-DVD", "PAL",
// "16:9 Wide", region "2", "keine Wertung", one disc, no tracks, no cover.
RecordValues emptyRecord();

// Values that may be saved, with the numbers read from their texts. Only checkForSave()
// makes one, so nothing unreadable reaches a column.
class CheckedRecord {
public:
    const RecordValues& values() const { return values_; }
    int visibleNumber() const { return visibleNumber_; }
    double price() const { return price_; }

private:
    friend SaveCheck checkForSave(const RecordValues& values);
    CheckedRecord(RecordValues values, int visibleNumber, double price)
        : values_(std::move(values)), visibleNumber_(visibleNumber), price_(price) {}

    RecordValues values_;
    int visibleNumber_;
    double price_;
};

struct SaveCheck {
    std::optional<CheckedRecord> record;  // set when the values may be saved
    QString refusal;                      // otherwise the text of the error box
};

// Refuses a "Nummer:" that is empty or no whole number, and a price that cannot be read as
// one number. An empty price counts as 0; "," serves as decimal point as on leaving the field.
// A price with more than one "." (which leaving the field lets through) is refused rather than
// read as a different amount than the user meant.
SaveCheck checkForSave(const RecordValues& values);

// The add dialog leaves beschreibung untouched while it has no line; the edit dialog writes it
// in any case, so that an emptied description is stored as empty.
enum class DescriptionWrite { OnlyWithLines, Always };

// Writes the values into the current record of haupt, which must be in edit or append mode.
// ean gets the first 12 characters, bildtyp and bildformat the position as text, a rating or
// picture position outside its list the empty record's one. nummer, eingabedatum, cover and
// cover_thumb are the caller's; the tracks go through writeTracks().
void writeRecordValues(const CheckedRecord& record, Table& haupt, DescriptionWrite description);

// The values of the current record of haupt, as the edit dialog shows them: an empty region as
// "2" and one outside the list as "0", the price with two decimals ("0.00" when empty), picture
// codes from 2 up as "16:9 Wide", an unreadable rating as "keine Wertung" and a missing media
// count as 1. coverPath is the stored cover path. The track lists stay empty: readTracks()
// reads them.
RecordValues readRecordValues(Table& haupt);

// Replaces the medium's rows in sprachen or untertitel by one row per entry, in list order.
// Texts longer than the columns are stored cut to them.
void writeTracks(Database& database, TrackKind kind, int nummer,
                 const std::vector<TrackEntry>& entries);

// The medium's rows in sprachen or untertitel, in the order the table returns them.
std::vector<TrackEntry> readTracks(Database& database, TrackKind kind, int nummer);
