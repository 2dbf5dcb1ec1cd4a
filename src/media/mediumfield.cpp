/*
 * Holds one table row per medium field, with its column, caption, list width, alignment, value
 * domain and how its value becomes list and export text, and answers lookups on it. The table is
 * indexed by the enum's value, which a compile-time check keeps in step with the enum. The cell
 * text functions dispatch on a row's list or export kind to small formatters, some of which turn a
 * stored code into a label of the field's domain.
 */
#include "mediumfield.h"

#include "fielddomains.h"

#include <QStringList>
#include <iterator>

namespace {

using F = MediumField;
using D = FieldDomain;
using L = ListText;
using E = ExportText;

// Both are vertically centred; only the horizontal alignment differs between text columns and
// short coded columns.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
// The width of every list column that is not in the list's first layout.
constexpr int kOther = 150;

// clang-format off
constexpr MediumFieldRow kRows[] = {
    {F::Title,         QLatin1StringView("titel"),               "Titel",            250, kLeft,    D::None,           L::AsStored,    E::AsStored,    true},
    {F::Cast,          QLatin1StringView("darsteller"),          "Darsteller",       200, kLeft,    D::None,           L::AsStored,    E::AsStored,    true},
    {F::Director,      QLatin1StringView("regie"),               "Regie",            140, kLeft,    D::None,           L::AsStored,    E::AsStored,    true},
    {F::Description,   QLatin1StringView("beschreibung"),        "Beschreibung",     kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    false, "Inhaltsangabe"},
    {F::Music,         QLatin1StringView("musik"),               "Musik",            150, kLeft,    D::None,           L::AsStored,    E::AsStored,    true},
    {F::Genre,         QLatin1StringView("genre"),               "Genre",            100, kLeft,    D::None,           L::AsStored,    E::AsStored,    true},
    {F::RunningTime,   QLatin1StringView("laufzeit"),            "Spieldauer",       80,  kCentred, D::None,           L::RunningTime, E::RunningTime, true},
    {F::Date,          QLatin1StringView("datum"),               "Datum",            kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Producer,      QLatin1StringView("produzent"),           "Produzent",        kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Screenplay,    QLatin1StringView("buch"),                "Drehbuch",         kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Costumes,      QLatin1StringView("kostueme"),            "Kostüme",          kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Effects,       QLatin1StringView("visuelle_effekte"),    "Effekte",          kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::AgeRating,     QLatin1StringView("fsk"),                 "FSK",              kOther, kCentred, D::AgeRatings,  L::AgeRating,   E::AsStored,    true},
    {F::OriginalTitle, QLatin1StringView("originaltitel"),       "Originaltitel",    kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Ean,           QLatin1StringView("ean"),                 "EAN",              kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Region,        QLatin1StringView("region"),              "Region",           kOther, kCentred, D::Regions,     L::AsStored,    E::AsStored,    true},
    {F::Comment,       QLatin1StringView("kommentar"),           "Kommentar",        kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::Price,         QLatin1StringView("preis"),               "Preis",            kOther, kCentred, D::None,        L::Price,       E::Price,       true},
    {F::Rating,        QLatin1StringView("wertung"),             "Wertung",          kOther, kCentred, D::Ratings,     L::Rating,      E::CodeLabel,   true},
    {F::EntryDate,     QLatin1StringView("eingabedatum"),        "Eingabedatum",     kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::MediaType,     QLatin1StringView("dvdtyp"),              "Medientyp",        kOther, kCentred, D::MediaTypes,  L::AsStored,    E::CodeLabel,   true},
    {F::Mastering,     QLatin1StringView("mastering"),           "Mastering",        kOther, kCentred, D::MasteringKinds, L::AsStored, E::CodeLabel,   true},
    {F::PictureFormat, QLatin1StringView("bildformat"),          "Bildformat",       kOther, kCentred, D::PictureFormats, L::ScreenLabel, E::ScreenLabel, true},
    {F::PictureSystem, QLatin1StringView("bildtyp"),             "Bildtyp",          kOther, kCentred, D::PictureSystems, L::CodeLabel, E::CodeLabel,   true},
    {F::MediaCount,    QLatin1StringView("medienanzahl"),        "Medienanzahl",     kOther, kCentred, D::None,        L::MediaCount,  E::MediaCount,  true},
    {F::Number,        QLatin1StringView("visiblenr"),           "Nummer",           60,  kLeft,    D::None,           L::AsStored,    E::AsStored,    true},
    {F::Cover,         QLatin1StringView("cover"),               "Cover",            kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    false},
    {F::Lent,          QLatin1StringView("verliehen"),           "Verliehen",        kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::LentTo,        QLatin1StringView("verliehen_an"),        "Verliehen an",     kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::LentDate,      QLatin1StringView("verliehen_datum"),     "Verleihdatum",     kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
    {F::LentComment,   QLatin1StringView("verliehen_kommentar"), "Verleihkommentar", kOther, kLeft, D::None,           L::AsStored,    E::AsStored,    true},
};
// clang-format on

constexpr bool rowsFollowTheEnum() {
    // Each row must sit at its own field's enum value, since rowOf indexes by that value; the
    // count check ties the table's length to LentComment + 1, so a field with no row fails to
    // compile.
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (static_cast<std::size_t>(kRows[i].field) != i) {
            return false;
        }
    }
    return std::size(kRows) == static_cast<std::size_t>(MediumField::LentComment) + 1;
}
static_assert(rowsFollowTheEnum(), "one row per field, in the order of MediumField");

// Fields with D::None get one static empty list, since a reference is returned and a temporary
// would not outlive the call.
const QStringList& domainItems(FieldDomain domain) {
    static const QStringList none;
    switch (domain) {
        case D::MediaTypes:
            return dvdTypes();
        case D::MasteringKinds:
            return masteringKinds();
        case D::PictureSystems:
            return pictureSystems();
        case D::PictureFormats:
            return pictureFormats();
        case D::Regions:
            return regions();
        case D::AgeRatings:
            return ageRatings();
        case D::Ratings:
            return ratingLabels();
        case D::None:
            break;
    }
    return none;
}

// A code names the item at its position; a code past the list's end cannot come from the
// dialogs and stays visible as it is.
QString labelOrStored(const MediumFieldRow& row, const QString& stored) {
    return labelOfCode(domainItems(row.domain), stored).value_or(stored);
}

// The label gets "screen" appended with no space; a code with no label is shown unchanged.
QString screenLabelOrStored(const MediumFieldRow& row, const QString& stored) {
    if (const std::optional<QString> label = labelOfCode(domainItems(row.domain), stored)) {
        return *label + QStringLiteral("screen");
    }
    return stored;
}

// Only checks that the trimmed text is an integer; the suffix goes on the untrimmed stored text.
// Example: "2" gives "2 Datenträger", and "zwei" stays "zwei".
QString mediaCountText(const QString& stored) {
    bool ok = false;
    stored.trimmed().toInt(&ok);
    return ok ? stored + QStringLiteral(" Datenträger") : stored;
}

// Example: "95" gives "95 min."; an empty value stays empty.
QString runningTimeText(const QString& stored) {
    return stored.isEmpty() ? stored : stored + QStringLiteral(" min.");
}

QString listPriceText(const QString& stored, bool isNull) {
    if (isNull) {
        return QStringLiteral("0.00 €");
    }
    bool ok = false;
    const double price = stored.toDouble(&ok);
    // A value that is no number cannot come from the program; it stays visible as it is.
    return (ok ? QString::number(price, 'f', 2) : stored) + QStringLiteral(" €");
}

}  // namespace

// The span views the static table, so it stays valid for the program's run.
std::span<const MediumFieldRow> mediumFieldRows() {
    return kRows;
}

// Indexes the table by the enum value, which the static_assert above proves to be the row's
// position; the field must be one of the enum's values.
const MediumFieldRow& rowOf(MediumField field) {
    return kRows[static_cast<std::size_t>(field)];
}

// Ignores case and the blanks around the caption, matches only the main caption, and the first row
// in table order wins.
std::optional<MediumField> fieldOfCaption(const QString& caption) {
    const QString trimmed = caption.trimmed();
    for (const MediumFieldRow& row : kRows) {
        if (row.captionText().compare(trimmed, Qt::CaseInsensitive) == 0) {
            return row.field;
        }
    }
    return std::nullopt;
}

// An exact match only, with no trimming or case folding, but it also accepts a row's other
// caption, such as "Inhaltsangabe" for the description.
std::optional<MediumField> fieldCaptioned(const QString& caption) {
    for (const MediumFieldRow& row : kRows) {
        if (row.captionText() == caption ||
            (row.otherCaption != nullptr && QString::fromUtf8(row.otherCaption) == caption)) {
            return row.field;
        }
    }
    return std::nullopt;
}

// Only the price uses isNull; every other kind formats the stored text as it came.
QString listCellText(MediumField field, const QString& stored, bool isNull) {
    const MediumFieldRow& row = rowOf(field);
    switch (row.listText) {
        case L::MediaCount:
            return mediaCountText(stored);
        case L::CodeLabel:
            return labelOrStored(row, stored);
        case L::ScreenLabel:
            return screenLabelOrStored(row, stored);
        case L::AgeRating:
            // An empty age rating shows as "0" in the list, while the export keeps it empty, since
            // its export kind is AsStored.
            return stored.isEmpty() ? QStringLiteral("0") : stored;
        case L::RunningTime:
            return runningTimeText(stored);
        case L::Rating:
            return ratingLabelOfStored(stored);
        case L::Price:
            return listPriceText(stored, isNull);
        case L::AsStored:
            break;
    }
    return stored;
}

// Unlike the list, the export has no Rating or AgeRating kind: the rating is exported as a code
// label and the age rating as stored.
QString exportCellText(MediumField field, const QString& stored) {
    const MediumFieldRow& row = rowOf(field);
    switch (row.exportText) {
        case E::MediaCount:
            return mediaCountText(stored);
        case E::CodeLabel:
            return labelOrStored(row, stored);
        case E::ScreenLabel:
            return screenLabelOrStored(row, stored);
        case E::Price:
            // The export appends "€" directly to the stored text, unrounded and with no space, so
            // "12.5" gives "12.5€"; an empty value stays empty.
            return stored.isEmpty() ? stored : stored + QStringLiteral("€");
        case E::RunningTime:
            return runningTimeText(stored);
        case E::AsStored:
            break;
    }
    return stored;
}
