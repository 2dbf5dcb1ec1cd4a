#pragma once

#include "mediumrecord.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the detail view shows of a medium, worked out without a window.

// "12,50 €"; an empty price shows "0,00 €".
QString priceText(std::optional<double> preis);

// The badges of the age-rating area: one per standard rating, and two generic ones that carry
// the age as text below them.
enum class AgeBadge { None, Fsk0, Fsk6, Fsk12, Fsk16, Fsk18, Jk, Ungeprueft, Above12, UpTo12 };

struct AgeRating {
    AgeBadge badge = AgeBadge::None;
    // The text under a generic badge; empty when no text is shown.
    QString text;

    bool operator==(const AgeRating&) const = default;
};

AgeRating ageRatingFor(const QString& fsk);

enum class Star { Full, Half, Empty };

// Half a star per point of a rating from 0 to 10; no rating or one outside that range shows five
// empty stars.
std::array<Star, 5> starsFor(std::optional<int> wertung);

// The region code whose picture is shown: 0 for no stored region, the code for "0" to "6",
// nothing for any other text.
std::optional<int> regionPictureFor(const std::optional<QString>& region);

// "Details zur DVD #12 [Titel] - 2er Set"; a single medium has no set suffix.
QString detailCaption(int visiblenr, const QString& fullTitle, int medienanzahl);

// The sentence on medium type and mastering at the bottom of the window.
QString mediumSentence(const QString& dvdtyp, const QString& mastering);

// The medium type in its small box, with the long names shortened.
QString shortMediumType(const QString& dvdtyp);

QString pictureFormatText(const QString& bildformat);
QString videoStandardText(const QString& bildtyp);

QString runningTimeText(const QString& laufzeit);
QString copyrightText(const QString& datum);

// The crew line: each stored text of screenplay, effects and costumes after its bold caption.
QString crewLineMarkup(const QString& buch, const QString& visuelleEffekte,
                       const QString& kostueme);

// The crew hover panel's text: all three, with a default where nothing is stored.
QString crewHoverMarkup(const QString& buch, const QString& visuelleEffekte,
                        const QString& kostueme);

// The three rows of the track grid and the hint of "weitere Sprachen" listing the other tracks;
// an empty hint means there are no others.
struct AudioGrid {
    std::array<AudioTrack, 3> rows;
    QString moreLanguages;
};

AudioGrid audioGridFor(const std::vector<AudioTrack>& tracks);

QString subtitleLine(const QStringList& languages);

// The 265x169 area of the thumbnail, and where an unscaled thumbnail of this size sits in it:
// right-aligned, centred from top to bottom, cut at the right and bottom when it is larger.
inline constexpr QSize kThumbnailArea{265, 169};
QRect thumbnailPlacement(QSize thumbnail);

// The text as it fits into `width` pixels: whole, or cut with "..." appended.
QString cutToWidth(const QString& text, int width,
                   const std::function<int(const QString&)>& measure);

// One label of the extras list: a display line of an item, the first one with the bullet.
struct ExtrasLabel {
    QString text;
    bool bullet = false;
    QRect geometry;

    bool operator==(const ExtrasLabel&) const = default;
};

struct ExtrasLayout {
    std::vector<ExtrasLabel> labels;
    // How far the list scrolls down.
    int scrollLimit = 0;
};

// The extras as wrapped items (each the display lines of one stored line), one label per display
// line, centred on the list's middle; `labelWidth` measures a label with or without bullet.
ExtrasLayout layoutExtras(const std::vector<QStringList>& items,
                          const std::function<int(const QString&, bool bullet)>& labelWidth);
