/*
 * Turns ListPrintOptions into "Name=Wert" lines and back. printLayoutLines always writes every
 * setting, including five caption and background pairs. printLayoutFromLines starts from the
 * defaults and passes each line to apply, which ignores unknown names and unfitting values. The
 * read and write functions only move these lines through the shared profile file functions.
 */
#include "printlayoutprofile.h"

#include "excelprofiles.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPageFormat = u"Seitenformat"_s;
const QString kDesign = u"Gestaltung"_s;
const QString kMarkLent = u"Markieren"_s;
const QString kLentColour = u"Verliehen"_s;
const QString kWidth = u"Platzbedarf"_s;
const QString kCaption = u"Feld"_s;
const QString kBackground = u"Hintergrund"_s;
const QString kLandscape = u"Landscape"_s;
const QString kPortrait = u"Portrait"_s;
const QString kColour = u"Farbe"_s;
const QString kGreyscale = u"Graustufen"_s;

QString line(const QString& name, const QString& value) {
    return name + u'=' + value;
}

QString colourText(const QColor& colour) {
    // An invalid colour is written as an empty value, which colourFrom reads back as the layout's
    // own colour.
    return colour.isValid() ? u"%1,%2,%3"_s.arg(colour.red()).arg(colour.green()).arg(colour.blue())
                            : QString();
}

// "r,g,b" with each part from 0 to 255; an empty text is the layout's own colour.
std::optional<QColor> colourFrom(const QString& text) {
    if (text.isEmpty()) {
        // The invalid colour returned here resets a background to the layout's own; the lent
        // colour ignores it.
        return QColor();
    }
    const QStringList parts = text.split(u',');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool whole = false;
        // Parts are trimmed, so "153, 204, 255" is read as well.
        rgb[i] = parts[i].trimmed().toInt(&whole);
        if (!whole || rgb[i] < 0 || rgb[i] > 255) {
            return std::nullopt;
        }
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

std::optional<bool> switchFrom(const QString& text) {
    if (text == u"1"_s) {
        return true;
    }
    if (text == u"0"_s) {
        return false;
    }
    return std::nullopt;
}

// The field of "Feld3" or "Hintergrund3": numbered from 1.
std::optional<std::size_t> fieldOf(const QString& name, const QString& prefix) {
    if (!name.startsWith(prefix)) {
        return std::nullopt;
    }
    bool whole = false;
    // "Feld3" gives index 2; "Feld0", "Feld6" and "Feldx" give nothing.
    const int number = name.mid(prefix.size()).toInt(&whole);
    if (!whole || number < 1 || number > kListFieldCount) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(number - 1);
}

void apply(ListPrintOptions& options, const QString& name, const QString& value) {
    // An unfitting orientation or design value fails its own test, falls through the later tests
    // and matches none of them, so it is ignored.
    if (name == kPageFormat && (value == kLandscape || value == kPortrait)) {
        options.orientation =
            value == kLandscape ? ListOrientation::Landscape : ListOrientation::Portrait;
    } else if (name == kDesign && (value == kColour || value == kGreyscale)) {
        options.colour = value == kColour;
    } else if (name == kMarkLent) {
        // Anything but "0" or "1" keeps the current setting.
        options.markLent = switchFrom(value).value_or(options.markLent);
    } else if (name == kLentColour) {
        const std::optional<QColor> colour = colourFrom(value);
        // An empty lent colour is ignored, as the lent colour has no layout default to fall back
        // to.
        if (colour && colour->isValid()) {
            options.lentColour = *colour;
        }
    } else if (name == kWidth) {
        bool whole = false;
        const int percent = value.toInt(&whole);
        if (whole && percent >= kNarrowestListPercent && percent <= kWidestListPercent) {
            options.widthPercent = percent;
        }
    } else if (const std::optional<std::size_t> captioned = fieldOf(name, kCaption)) {
        // The caption is taken as written; an empty one means the layout's own.
        options.captions.at(*captioned) = value;
    } else if (const std::optional<std::size_t> coloured = fieldOf(name, kBackground)) {
        // An unreadable colour keeps what was there; an empty one resets to the layout's own.
        if (const std::optional<QColor> colour = colourFrom(value)) {
            options.backgrounds.at(*coloured) = *colour;
        }
    }
}

}  // namespace

QStringList printLayoutLines(const ListPrintOptions& options) {
    QStringList lines{
        line(kPageFormat,
             options.orientation == ListOrientation::Landscape ? kLandscape : kPortrait),
        line(kDesign, options.colour ? kColour : kGreyscale),
        line(kMarkLent, options.markLent ? u"1"_s : u"0"_s),
        line(kLentColour, colourText(options.lentColour)),
        line(kWidth, QString::number(options.widthPercent))};
    // The field numbers are written from 1, matching what fieldOf reads.
    for (std::size_t field = 0; field < kListFieldCount; ++field) {
        const QString number = QString::number(field + 1);
        lines << line(kCaption + number, options.captions.at(field))
              << line(kBackground + number, colourText(options.backgrounds.at(field)));
    }
    return lines;
}

ListPrintOptions printLayoutFromLines(const QStringList& lines) {
    ListPrintOptions options;
    for (const QString& text : lines) {
        const qsizetype equals = text.indexOf(u'=');
        // Lines without '=', or starting with it, are skipped. When a name appears twice, the
        // later line wins.
        if (equals > 0) {
            apply(options, text.left(equals).trimmed(), text.mid(equals + 1).trimmed());
        }
    }
    return options;
}

std::optional<ListPrintOptions> readPrintLayoutProfile(const QString& path) {
    const std::optional<QStringList> lines = readProfile(path);
    if (!lines) {
        return std::nullopt;
    }
    return printLayoutFromLines(*lines);
}

bool writePrintLayoutProfile(const QString& path, const ListPrintOptions& options) {
    return writeProfile(path, printLayoutLines(options));
}
