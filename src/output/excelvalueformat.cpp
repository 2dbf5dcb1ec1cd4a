/*
 * Turns a stored field value into the text the Excel export writes. The constructor maps the
 * column's caption to a Kind once, by exact case-sensitive comparison. correct_overview then
 * switches on that Kind for each value, either looking a code up in a pick list from fielddomains
 * or appending a unit.
 */
#include "excelvalueformat.h"

#include "fielddomains.h"

#include <QStringList>
#include <utility>

namespace {

bool isWholeNumber(const QString& text) {
    bool ok = false;
    // Surrounding spaces are ignored, so " 2" counts as whole and gives " 2 Datenträger". "2,5" or
    // an empty value stays as stored.
    text.trimmed().toInt(&ok);
    return ok;
}

// A code names the item at its position; a code past the list's end cannot come from the
// dialogs and stays visible as it is.
QString labelOrValue(const QStringList& items, const QString& value) {
    return labelOfCode(items, value).value_or(value);
}

}  // namespace

ExcelValueFormat::ExcelValueFormat(const QString& caption) : kind_(kindOf(caption)) {}

ExcelValueFormat::Kind ExcelValueFormat::kindOf(const QString& caption) {
    static const std::pair<QString, Kind> kKinds[] = {
        {QStringLiteral("Medienanzahl"), Kind::MediaCount},
        {QStringLiteral("Medientyp"), Kind::MediaType},
        {QStringLiteral("Mastering"), Kind::Mastering},
        {QStringLiteral("Bildtyp"), Kind::PictureSystem},
        {QStringLiteral("Bildformat"), Kind::PictureFormat},
        {QStringLiteral("Preis"), Kind::Price},
        {QStringLiteral("Wertung"), Kind::Rating},
        {QStringLiteral("Spieldauer"), Kind::RunningTime},
    };
    for (const auto& [shown, kind] : kKinds) {
        if (caption == shown) {
            return kind;
        }
    }
    // A caption with no entry, including one that differs only in case, has its values written
    // unchanged.
    return Kind::Plain;
}

QString ExcelValueFormat::correct_overview(const QString& value) const {
    switch (kind_) {
        case Kind::MediaCount:
            return isWholeNumber(value) ? value + QStringLiteral(" Datenträger") : value;
        case Kind::MediaType:
            return labelOrValue(dvdTypes(), value);
        case Kind::Mastering:
            return labelOrValue(masteringKinds(), value);
        case Kind::PictureSystem:
            return labelOrValue(pictureSystems(), value);
        case Kind::PictureFormat:
            if (const std::optional<QString> label = labelOfCode(pictureFormats(), value)) {
                // The label is joined to "screen" with no space between them; a code with no label
                // stays bare.
                return *label + QStringLiteral("screen");
            }
            return value;
        case Kind::Price:
            // Empty values get no unit, so a missing price or running time gives an empty cell.
            return value.isEmpty() ? value : value + QStringLiteral("€");
        case Kind::Rating:
            return labelOrValue(ratingLabels(), value);
        case Kind::RunningTime:
            return value.isEmpty() ? value : value + QStringLiteral(" min.");
        case Kind::Plain:
            break;
    }
    return value;
}
