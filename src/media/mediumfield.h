#pragma once

#include <QLatin1StringView>
#include <QString>
#include <Qt>
#include <optional>
#include <span>

// The fields of a medium that the list, the print-outs and the exports show, in the order the
// Excel export offers them. The list offers them all but the description and the cover, in the
// same order.
enum class MediumField {
    Title,
    Cast,
    Director,
    Description,
    Music,
    Genre,
    RunningTime,
    Date,
    Producer,
    Screenplay,
    Costumes,
    Effects,
    AgeRating,
    OriginalTitle,
    Ean,
    Region,
    Comment,
    Price,
    Rating,
    EntryDate,
    MediaType,
    Mastering,
    PictureFormat,
    PictureSystem,
    MediaCount,
    Number,
    Cover,
    Lent,
    LentTo,
    LentDate,
    LentComment,
};

// The pick list whose positions a stored code names.
enum class FieldDomain {
    None,
    MediaTypes,
    MasteringKinds,
    PictureSystems,
    PictureFormats,
    Regions,
    AgeRatings,
    Ratings,
};

// How the collection list turns a stored value into its cell text.
enum class ListText {
    AsStored,
    MediaCount,   // "2 Datenträger"
    CodeLabel,    // the domain's label for a code
    ScreenLabel,  // the domain's label for a code, with "screen"
    AgeRating,    // empty shows as "0"
    RunningTime,  // "102 min."
    Rating,       // the rating's label, empty counting as 0
    Price,        // "9.99 €", NULL as "0.00 €"
};

// How the Excel export writes a stored value.
enum class ExportText {
    AsStored,
    MediaCount,   // "2 Datenträger"
    CodeLabel,    // the domain's label for a code
    ScreenLabel,  // the domain's label for a code, with "screen"
    Price,        // "9.99€"
    RunningTime,  // "102 min."
};

// One field: where it is stored, what it is called, and how it is shown.
struct MediumFieldRow {
    MediumField field;
    // The column of "haupt".
    QLatin1StringView column;
    // The German caption of list headers, view setup and export, as settings and profiles
    // store it (UTF-8).
    const char* caption;
    // The width of a new list column, and how its cells are aligned.
    int listWidth;
    Qt::Alignment listAlignment;
    FieldDomain domain;
    ListText listText;
    ExportText exportText;
    bool offeredInList;
    // Another caption export profiles may name the field by; null for none.
    const char* otherCaption = nullptr;

    QString captionText() const { return QString::fromUtf8(caption); }
};

// Every field, in the order of MediumField.
std::span<const MediumFieldRow> mediumFieldRows();
const MediumFieldRow& rowOf(MediumField field);

// The field a caption of the list's settings names, ignoring case and surrounding blanks.
std::optional<MediumField> fieldOfCaption(const QString& caption);
// The field captioned exactly so, as the export profiles name fields (by either caption).
std::optional<MediumField> fieldCaptioned(const QString& caption);

// The cell text of a stored value in the collection list. `isNull` tells a NULL from an empty
// text, which matters for the price only.
QString listCellText(MediumField field, const QString& stored, bool isNull);
// The text the Excel export writes for a stored value.
QString exportCellText(MediumField field, const QString& stored);
