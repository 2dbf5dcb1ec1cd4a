/*
 * Converts between what the record dialogs hold and the columns of the haupt table and the track
 * tables. checkForSave() reads the number and price texts and only then yields the CheckedRecord
 * that writeRecordValues() needs. readRecordValues() goes the other way and maps empty or unknown
 * stored values to the empty record's positions. kTextColumns drives both directions, so a column
 * listed there is written and read alike.
 */
#include "recordvalues.h"

#include "fielddomains.h"
#include "records.h"
#include "table.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Columns that take a control's text unchanged and give it back unchanged.
struct TextColumn {
    QLatin1StringView column;
    // The RecordValues member this column maps to. Writing and reading both dereference it with .*
    // over the same pairs.
    QString RecordValues::*control;
};

constexpr TextColumn kTextColumns[] = {
    {"titel"_L1, &RecordValues::titel},
    {"darsteller"_L1, &RecordValues::darsteller},
    {"regie"_L1, &RecordValues::regie},
    {"musik"_L1, &RecordValues::musik},
    {"genre"_L1, &RecordValues::genre},
    {"datum"_L1, &RecordValues::datum},
    {"laufzeit"_L1, &RecordValues::laufzeit},
    {"dvdtyp"_L1, &RecordValues::dvdtyp},
    {"mastering"_L1, &RecordValues::mastering},
    {"fsk"_L1, &RecordValues::fsk},
    {"produzent"_L1, &RecordValues::produzent},
    {"buch"_L1, &RecordValues::drehbuch},
    {"visuelle_effekte"_L1, &RecordValues::effekte},
    {"kostueme"_L1, &RecordValues::kostueme},
    {"originaltitel"_L1, &RecordValues::originaltitel},
    {"dvdextras"_L1, &RecordValues::dvdextras},
    {"kommentar"_L1, &RecordValues::kommentar},
};

// A thirteen-digit code therefore keeps only its first twelve digits.
constexpr int kStoredEanLength = 12;

std::optional<int> visibleNumberOf(const QString& text) {
    // Only digits pass, so a sign, blanks or an empty text are refused. "2147483648" passes the
    // pattern but fails toInt().
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    if (!digits.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<double> priceOf(const QString& text) {
    if (text.isEmpty()) {
        return 0.0;
    }
    const FieldCheck checked = checkPrice(text);
    // checkPrice() has already turned "," into ".". This pattern then allows at most one "." among
    // digits: "12,5" gives 12.5, "12." gives 12 and ".5" gives 0.5, while "1.2.3", a sign or
    // blanks give nothing.
    static const QRegularExpression decimal(u"^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"_s);
    if (checked.error || !decimal.match(checked.text).hasMatch()) {
        return std::nullopt;
    }
    // The C locale reads "." as the decimal point whatever the system locale is.
    return QLocale::c().toDouble(checked.text);
}

int positionIn(const QStringList& items, int position, int fallback) {
    // Keeps a dialog position inside its list; for example, a bildformat of 5 is written as
    // kWidescreenIndex.
    return position >= 0 && position < items.size() ? position : fallback;
}

QString trackTableName(TrackKind kind) {
    return kind == TrackKind::Audio ? u"sprachen"_s : u"untertitel"_s;
}

QString trackDetailColumn(TrackKind kind) {
    return kind == TrackKind::Audio ? u"tonformat"_s : u"attribute"_s;
}

}  // namespace

RecordValues emptyRecord() {
    // Texts, tracks and cover keep their empty defaults. medienanzahl must be set here, since its
    // default of 0 lies below kMinMediaCount.
    RecordValues values;
    values.dvdtyp = dvdTypes().at(kDvd9Index);
    values.mastering = masteringKinds().at(kOriginalDvdIndex);
    values.region = regions().at(kEuropeRegionIndex);
    values.bildtyp = kPalIndex;
    values.bildformat = kWidescreenIndex;
    values.wertung = kNoRatingIndex;
    values.medienanzahl = kMinMediaCount;
    return values;
}

SaveCheck checkForSave(const RecordValues& values) {
    // Only the first failure is reported, so a bad number hides a bad price until it is corrected.
    if (values.visibleNumber.isEmpty()) {
        return {std::nullopt, u"Bitte geben Sie eine Nummer ein."_s};
    }
    const auto visibleNumber = visibleNumberOf(values.visibleNumber);
    if (!visibleNumber) {
        return {std::nullopt,
                u"Die eingegebene Nummer ist ungültig. Bitte geben Sie eine ganze Zahl von 0 bis "
                u"2147483647 ein."_s};
    }
    const auto price = priceOf(values.preis);
    if (!price) {
        return {std::nullopt,
                u"Der eingegebene Preis ist ungültig. Das korrekte Format ist \"1000,00\" oder "
                u"\"1000.00\"."_s};
    }
    return {CheckedRecord(values, *visibleNumber, *price), QString()};
}

void writeRecordValues(const CheckedRecord& record, Table& haupt, DescriptionWrite description) {
    const RecordValues& values = record.values();
    haupt.field(u"visiblenr"_s).setInteger(record.visibleNumber());
    for (const TextColumn& text : kTextColumns) {
        haupt.field(text.column).setString(values.*text.control);
    }
    haupt.field(u"region"_s).setString(values.region);
    haupt.field(u"ean"_s).setString(values.ean.left(kStoredEanLength));
    if (description == DescriptionWrite::Always || !values.beschreibung.isEmpty()) {
        haupt.field(u"beschreibung"_s).setString(values.beschreibung);
    }
    haupt.field(u"bildtyp"_s)
        .setString(QString::number(positionIn(pictureSystems(), values.bildtyp, kPalIndex)));
    haupt.field(u"bildformat"_s)
        .setString(
            QString::number(positionIn(pictureFormats(), values.bildformat, kWidescreenIndex)));
    haupt.field(u"wertung"_s)
        .setInteger(positionIn(ratingLabels(), values.wertung, kNoRatingIndex));
    haupt.field(u"preis"_s).setFloat(record.price());
    haupt.field(u"medienanzahl"_s).setInteger(values.medienanzahl);
}

RecordValues readRecordValues(Table& haupt) {
    RecordValues values;
    const auto text = [&haupt](const QString& column) { return haupt.field(column).asString(); };
    values.visibleNumber = text(u"visiblenr"_s);
    for (const TextColumn& column : kTextColumns) {
        values.*column.control = text(column.column);
    }
    values.ean = text(u"ean"_s);
    values.beschreibung = text(u"beschreibung"_s);
    const QString region = text(u"region"_s);
    values.region = region.isEmpty() ? regions().at(kEuropeRegionIndex)
                                     : regions().at(regionIndexAfterLeaving(region));
    // A stored 5 reads as "5.00", which checkForSave() accepts unchanged on the next save.
    values.preis = priceText(haupt.field(u"preis"_s).asFloat());
    values.bildtyp = pictureSystemIndexOfStored(text(u"bildtyp"_s));
    values.bildformat = pictureFormatIndexOfStored(text(u"bildformat"_s));
    values.wertung = codeIndex(ratingLabels(), text(u"wertung"_s)).value_or(kNoRatingIndex);
    values.medienanzahl = mediaCountOfText(text(u"medienanzahl"_s));
    values.coverPath = text(u"cover"_s);
    return values;
}

void writeTracks(Database& database, TrackKind kind, int nummer,
                 const std::vector<TrackEntry>& entries) {
    Table table(database, singleMediumStatement(trackTableName(kind), nummer));
    table.open();
    // All of the medium's existing rows go before any entry is appended. An empty list leaves the
    // medium without tracks, and repeated entries are stored as often as they appear.
    while (!table.eof()) {
        table.deleteRecord();
    }
    for (const TrackEntry& entry : entries) {
        table.append();
        table.field(u"nummer"_s).setInteger(nummer);
        table.field(u"sprache"_s).setString(entry.language);
        table.field(trackDetailColumn(kind)).setString(entry.detail);
        table.post();
    }
}

std::vector<TrackEntry> readTracks(Database& database, TrackKind kind, int nummer) {
    Table table(database, singleMediumStatement(trackTableName(kind), nummer));
    table.open();
    std::vector<TrackEntry> entries;
    for (; !table.eof(); table.next()) {
        entries.push_back({table.field(u"sprache"_s).asString(),
                           table.field(trackDetailColumn(kind)).asString()});
    }
    return entries;
}
