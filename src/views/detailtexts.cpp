/*
 * Turns a medium's stored fields into the texts, choices and geometry the detail view shows,
 * without any widget. It covers price and caption texts, the age badge, the stars, the region
 * picture index, the medium sentences, crew markup, the audio grid rows, the thumbnail placement,
 * title truncation and the extras list layout. Width measurement is passed in as a function, so
 * callers supply their own font metrics and tests can supply fixed ones. Stored text that ends up
 * inside markup is HTML-escaped first.
 */
#include "detailtexts.h"

#include <algorithm>

namespace {

// The highest rating; starsFor shows all empty stars above it.
constexpr int kBestRating = 10;
// The generic badges tell young audiences from older ones at this age.
constexpr int kYoungAudienceAge = 12;

// The lines of the extras list: each 14 pixels high, the first 6 pixels from the top, items
// 10 pixels apart, centred on x 128.
constexpr int kExtrasTop = 6;
constexpr int kExtrasLineHeight = 14;
constexpr int kExtrasItemGap = 10;
// Labels of the extras list are centred horizontally on this x.
constexpr int kExtrasCentre = 128;
// The list box shows this much more than the scroll limit reaches.
constexpr int kExtrasScrollSlack = 40;

QString joined(const QStringList& parts) {
    return parts.join(QStringLiteral(", "));
}

// The result goes into markup, so stored text is escaped; the fallback is returned as written.
QString orDefault(const QString& text, const QString& fallback) {
    return text.isEmpty() ? fallback : text.toHtmlEscaped();
}

// A prefix of `text` that does not end in half of a character.
QString wholePrefix(const QString& text, qsizetype length) {
    // Drops a trailing high surrogate so a cut never splits a surrogate pair. Example: "a"
    // followed by an emoji has size 3; a length of 2 ends on the high surrogate, so the result is
    // "a".
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

}  // namespace

// Missing prices count as 0. The number is formatted with two decimals and its dot turned into a
// comma: 12.5 gives "12.50", then "12,50 €".
QString priceText(std::optional<double> preis) {
    return QString::number(preis.value_or(0.0), 'f', 2)
               .replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" €");
}

// An empty text shows the 0 badge. An exact match of a standard text shows that badge without
// text. Any other number picks a generic badge by age, and non-numbers give the default AgeRating
// with no badge. Examples: "14" gives Above12 with "14 Jahre", "8" gives UpTo12 with "8 Jahre",
// and "00" reads as 0 and gives UpTo12 with "o. A.".
AgeRating ageRatingFor(const QString& fsk) {
    struct Standard {
        const char16_t* text;
        AgeBadge badge;
    };
    static constexpr Standard kStandards[] = {
        {u"0", AgeBadge::Fsk0},     {u"6", AgeBadge::Fsk6},
        {u"12", AgeBadge::Fsk12},   {u"16", AgeBadge::Fsk16},
        {u"18", AgeBadge::Fsk18},   {u"o. A.", AgeBadge::Fsk0},
        {u"JK/SPIO", AgeBadge::Jk}, {u"ungeprüft", AgeBadge::Ungeprueft},
    };
    if (fsk.isEmpty()) {
        return {AgeBadge::Fsk0, {}};
    }
    for (const Standard& standard : kStandards) {
        // The comparison is exact, so a different spelling or casing falls through to the number
        // check.
        if (fsk == QStringView(standard.text)) {
            return {standard.badge, {}};
        }
    }
    bool isNumber = false;
    const int age = fsk.toInt(&isNumber);
    if (!isNumber) {
        return {};
    }
    if (age > kYoungAudienceAge) {
        return {AgeBadge::Above12, fsk + QStringLiteral(" Jahre")};
    }
    return {AgeBadge::UpTo12, age == 0 ? QStringLiteral("o. A.") : fsk + QStringLiteral(" Jahre")};
}

// Each two points fill a star and an odd point adds a half star after them. Example: 7 gives three
// full stars, a half star at index 3 and one empty star. Since 10 is even, index 5 is never
// written. A missing rating counts as 0, so it also shows five empty stars.
std::array<Star, 5> starsFor(std::optional<int> wertung) {
    std::array<Star, 5> stars;
    stars.fill(Star::Empty);
    const int points = wertung.value_or(0);
    if (points < 0 || points > kBestRating) {
        return stars;
    }
    std::fill_n(stars.begin(), points / 2, Star::Full);
    if (points % 2 != 0) {
        stars.at(points / 2) = Star::Half;
    }
    return stars;
}

// No stored region gives picture 0. A single digit from "0" to "6" gives its value. Anything else,
// such as "7", "12" or an empty text, gives no picture.
std::optional<int> regionPictureFor(const std::optional<QString>& region) {
    if (!region) {
        return 0;
    }
    if (region->size() == 1 && region->at(0) >= u'0' && region->at(0) <= u'6') {
        return region->at(0).unicode() - u'0';
    }
    return std::nullopt;
}

QString detailCaption(int visiblenr, const QString& fullTitle, int medienanzahl) {
    QString caption = QStringLiteral("Details zur DVD #%1 [%2]").arg(visiblenr).arg(fullTitle);
    // Only sets of two or more media get the suffix, e.g. 3 gives " - 3er Set".
    if (medienanzahl > 1) {
        caption += QStringLiteral(" - %1er Set").arg(medienanzahl);
    }
    return caption;
}

// With both texts, the sentence names mastering and standard. With only one, it names that one.
// With neither, it says the medium is unspecified.
QString mediumSentence(const QString& dvdtyp, const QString& mastering) {
    if (!dvdtyp.isEmpty() && !mastering.isEmpty()) {
        return QStringLiteral("Dieses Medium ist eine ") + mastering +
               QStringLiteral(" entsprechend dem ") + dvdtyp + QStringLiteral(" Standard");
    }
    if (!dvdtyp.isEmpty() || !mastering.isEmpty()) {
        return QStringLiteral("Dieses Medium ist eine ") + (dvdtyp.isEmpty() ? mastering : dvdtyp);
    }
    return QStringLiteral("Nicht näher spezifiziertes Medium");
}

// Only these three exact names are shortened; any other type passes through unchanged.
QString shortMediumType(const QString& dvdtyp) {
    if (dvdtyp == u"DivX-Video") {
        return QStringLiteral("DivX");
    }
    if (dvdtyp == u"Video-CD") {
        return QStringLiteral("VCD");
    }
    if (dvdtyp == u"SVideo-CD") {
        return QStringLiteral("SVCD");
    }
    return dvdtyp;
}

// Text that is not a number reads as 0, so it shows 4:3 like 0 or a negative value; any positive
// number, e.g. "2", shows 16:9.
QString pictureFormatText(const QString& bildformat) {
    return bildformat.trimmed().toInt() <= 0 ? QStringLiteral("4:3 Fullscreen")
                                             : QStringLiteral("16:9 Widescreen");
}

// 0 and text that is not a number show PAL; any other number, negative ones included, shows NTSC.
QString videoStandardText(const QString& bildtyp) {
    return bildtyp.trimmed().toInt() == 0 ? QStringLiteral("PAL") : QStringLiteral("NTSC");
}

QString runningTimeText(const QString& laufzeit) {
    return QStringLiteral("ca. ") + laufzeit + QStringLiteral(" Minuten");
}

QString copyrightText(const QString& datum) {
    return QStringLiteral("Copyright (c) ") + datum;
}

// Empty entries are left out. Each entry but the costumes is followed by the gap, so a line
// without costumes ends in a gap.
QString crewLineMarkup(const QString& buch, const QString& visuelleEffekte,
                       const QString& kostueme) {
    // Two blanks part the entries, as in the stored layout; plain blanks would melt into one.
    const QString gap = QStringLiteral("&nbsp;&nbsp;");
    QString line;
    if (!buch.isEmpty()) {
        line += QStringLiteral("<b>Drehbuch:</b> ") + buch.toHtmlEscaped() + gap;
    }
    if (!visuelleEffekte.isEmpty()) {
        line += QStringLiteral("<b>Effekte:</b> ") + visuelleEffekte.toHtmlEscaped() + gap;
    }
    if (!kostueme.isEmpty()) {
        line += QStringLiteral("<b>Kostüme:</b> ") + kostueme.toHtmlEscaped();
    }
    return line;
}

QString crewHoverMarkup(const QString& buch, const QString& visuelleEffekte,
                        const QString& kostueme) {
    return QStringLiteral("<b>Drehbuch</b><br>") +
           orDefault(buch, QStringLiteral("unbekannter Autor")) +
           QStringLiteral("<br><br><b>Visuelle Effekte</b><br>") +
           orDefault(visuelleEffekte, QStringLiteral("unbekannt")) +
           QStringLiteral("<br><br><b>Kostümdesign</b><br>") +
           orDefault(kostueme, QStringLiteral("unbekannter Designer")) + QStringLiteral("<br><br>");
}

// Rows fill in track order. Tracks beyond three free rows go into the hint as language followed by
// its format in parentheses, joined with ", ". Example: four tracks with languages de, en, fr, it
// fill the rows with the first three and leave a hint for "it". A track without a language also
// fills a row, but the next track overwrites it.
AudioGrid audioGridFor(const std::vector<AudioTrack>& tracks) {
    AudioGrid grid;
    QStringList more;
    for (const AudioTrack& track : tracks) {
        // A track fills the first row that has no language yet, so a track without a language
        // leaves its row to the next one.
        const auto free = std::find_if(grid.rows.begin(), grid.rows.end(),
                                       [](const AudioTrack& row) { return row.sprache.isEmpty(); });
        if (free != grid.rows.end()) {
            *free = track;
        } else {
            more.append(track.sprache + QLatin1Char('(') + track.tonformat + QLatin1Char(')'));
        }
    }
    grid.moreLanguages = joined(more);
    return grid;
}

QString subtitleLine(const QStringList& languages) {
    return joined(languages);
}

// Example: a 200x100 thumbnail sits at left 65 and top (169 - 100) / 2 = 34. A thumbnail wider or
// taller than the area starts at 0 on that axis.
QRect thumbnailPlacement(QSize thumbnail) {
    const int left =
        thumbnail.width() < kThumbnailArea.width() ? kThumbnailArea.width() - thumbnail.width() : 0;
    const int top = thumbnail.height() < kThumbnailArea.height()
                        ? (kThumbnailArea.height() - thumbnail.height()) / 2
                        : 0;
    return {QPoint(left, top), thumbnail};
}

// Surrounding blanks are trimmed before anything is measured. If even "..." alone is too wide, the
// result is "...", because `fits` starts at 0 and is never checked.
QString cutToWidth(const QString& text, int width,
                   const std::function<int(const QString&)>& measure) {
    const QString whole = text.trimmed();
    if (measure(whole) <= width) {
        return whole;
    }
    const QString marker = QStringLiteral("...");
    // The longest prefix that fits with the marker; the widths grow with the prefix, so halving
    // finds it without measuring every length of a long text.
    qsizetype fits = 0;
    qsizetype tooLong = whole.size();
    // The search keeps `fits` at a length known to fit with the marker and `tooLong` at one that
    // does not, and ends when they are adjacent.
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (measure(wholePrefix(whole, middle) + marker) <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return wholePrefix(whole, fits) + marker;
}

// Starting at y 6, each non-empty line gets a label 14 high, centred on x 128, with the bullet
// only on an item's first non-empty line. Items that gave at least one label are followed by a
// 10-pixel gap. Example: items of one and two lines give labels at y 6, 30 and 44, so the bottom
// is 58 and the scroll limit is 58 - 40 = 18.
ExtrasLayout layoutExtras(const std::vector<QStringList>& items,
                          const std::function<int(const QString&, bool bullet)>& labelWidth) {
    ExtrasLayout layout;
    int y = kExtrasTop;
    int bottom = 0;
    for (const QStringList& lines : items) {
        bool bullet = true;
        for (const QString& line : lines) {
            if (line.isEmpty()) {
                continue;
            }
            const int width = labelWidth(line, bullet);
            layout.labels.push_back(
                {line, bullet, QRect(kExtrasCentre - width / 2, y, width, kExtrasLineHeight)});
            bottom = y + kExtrasLineHeight;
            y += kExtrasLineHeight;
            bullet = false;
        }
        if (!bullet) {
            y += kExtrasItemGap;
        }
    }
    // The limit never goes below 0, so short lists do not scroll.
    layout.scrollLimit = std::max(0, bottom - kExtrasScrollSlack);
    return layout;
}
