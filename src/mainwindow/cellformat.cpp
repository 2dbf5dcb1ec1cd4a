/*
 * Maps a column caption to a formatting kind once, then formats each stored value in two stages.
 * correct_overview turns codes into labels and adds unit words for media count and picture format;
 * cellText applies the running-time, rating and price rules on top. Column alignment follows the
 * kind, except for the first column and a trailing Nummer column.
 */
#include "cellformat.h"

#include "fielddomains.h"

#include <optional>

namespace {

const QString kNummer = QStringLiteral("Nummer");

bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

QString priceText(const QString& stored, bool isNull) {
    if (isNull) {
        return QStringLiteral("0.00 €");
    }
    bool ok = false;
    const double price = stored.toDouble(&ok);
    // A value that is no number cannot come from the program; it stays visible as it is.
    return (ok ? QString::number(price, 'f', 2) : stored) + QStringLiteral(" €");
}

}  // namespace

CellFormat::CellFormat(const QString& caption) : kind_(kindOf(caption)) {}

CellFormat::Kind CellFormat::kindOf(const QString& caption) {
    // Captions are matched exactly and case-sensitively; any caption not listed is Plain and
    // left-aligned.
    static const std::pair<QString, Kind> kKinds[] = {
        {QStringLiteral("Medienanzahl"), Kind::MediaCount},
        {QStringLiteral("Medientyp"), Kind::Centred},
        {QStringLiteral("Mastering"), Kind::Centred},
        {QStringLiteral("Bildtyp"), Kind::PictureSystem},
        {QStringLiteral("FSK"), Kind::AgeRating},
        {QStringLiteral("Spieldauer"), Kind::RunningTime},
        {QStringLiteral("Wertung"), Kind::Rating},
        {QStringLiteral("Region"), Kind::Centred},
        {QStringLiteral("Preis"), Kind::Price},
        {QStringLiteral("Bildformat"), Kind::PictureFormat},
    };
    for (const auto& [shown, kind] : kKinds) {
        if (caption == shown) {
            return kind;
        }
    }
    return Kind::Plain;
}

Qt::Alignment CellFormat::alignment() const {
    return kind_ == Kind::Plain ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                : Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

QString CellFormat::correct_overview(const QString& text) const {
    switch (kind_) {
        case Kind::MediaCount:
            // Only text that parses as a whole number after trimming gets the unit, so "2" becomes
            // "2 Datenträger" and "zwei" stays as it is.
            return isWholeNumber(text) ? text + QStringLiteral(" Datenträger") : text;
        case Kind::PictureSystem:
            return labelOfCode(pictureSystems(), text).value_or(text);
        case Kind::AgeRating:
            return text.isEmpty() ? QStringLiteral("0") : text;
        case Kind::PictureFormat:
            // A known code becomes its label plus "screen"; an unknown code stays unchanged.
            if (const std::optional<QString> label = labelOfCode(pictureFormats(), text)) {
                return *label + QStringLiteral("screen");
            }
            return text;
        case Kind::Plain:
        case Kind::Centred:
        case Kind::RunningTime:
        case Kind::Rating:
        case Kind::Price:
            break;
    }
    return text;
}

QString CellFormat::cellText(const QString& stored, bool isNull) const {
    const QString text = correct_overview(stored);
    switch (kind_) {
        case Kind::RunningTime:
            return text.isEmpty() ? text : text + QStringLiteral(" min.");
        case Kind::Rating:
            return ratingLabelOfStored(text);
        case Kind::Price:
            return priceText(text, isNull);
        default:
            return text;
    }
}

Qt::Alignment columnAlignment(const QStringList& captions, int column) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The last column is checked first, so a list with one column follows the last-column rule,
    // not the first-column one.
    if (column == captions.size() - 1) {
        return captions.at(column) == kNummer ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                              : left;
    }
    if (column == 0) {
        return left;
    }
    return CellFormat(captions.at(column)).alignment();
}
