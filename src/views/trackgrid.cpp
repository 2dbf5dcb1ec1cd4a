/*
 * A fixed-layout grid of up to three audio tracks, in language and format columns, with the
 * subtitle text in a third column. The area right of kFormatBoxColumn is left free for a separate
 * format box. The constructor places every label by absolute geometry taken from the column
 * constants, and setTracks fills those labels from an AudioGrid. paintEvent draws the header band,
 * the frame and the column rules beneath the labels, so the constants and kGridHeaderHeight must
 * agree between placement and painting.
 */
#include "trackgrid.h"

#include "detailfont.h"
#include "detailtexts.h"

#include <QLabel>
#include <QPainter>
#include <QTextDocument>

namespace {

// Columns inside the grid: languages, audio formats, subtitles; the format box covers the rest.
constexpr int kFormatColumn = 112;
constexpr int kSubtitleColumn = 224;
constexpr int kFormatBoxColumn = 360;
// The first row starts 8 pixels below the 22-pixel header band; the row tops are 30, 46 and 62.
constexpr int kFirstRow = 30;
constexpr int kRowHeight = 16;
// The inset applies on both sides of a cell, so a 112-pixel column gives a 100-pixel label.
constexpr int kInset = 6;

// The header spans its column from left to right over the full header height. The label is owned
// by the grid through its parent, so callers may ignore the return value.
QLabel* header(const QString& text, int left, int right, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(detailFont(kEightPoint, true));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(left, 0, right - left, kGridHeaderHeight);
    return label;
}

}  // namespace

TrackGrid::TrackGrid(QWidget* parent)
    : QWidget(parent),
      more_(new QLabel(QStringLiteral("weitere Sprachen"), this)),
      subtitles_(new QLabel(this)) {
    header(QStringLiteral("Sprachen"), 0, kFormatColumn, this);
    header(QStringLiteral("Tonformat"), kFormatColumn, kSubtitleColumn, this);
    header(QStringLiteral("Untertitel"), kSubtitleColumn, kFormatBoxColumn, this);
    // Exactly three rows exist, so setTracks expects audio.rows to hold at least three entries.
    for (int row = 0; row < 3; ++row) {
        const int top = kFirstRow + row * kRowHeight;
        languages_.at(row) = new QLabel(this);
        languages_.at(row)->setObjectName(QStringLiteral("sprache%1").arg(row + 1));
        // Stored texts are shown as they are, never read as markup.
        languages_.at(row)->setTextFormat(Qt::PlainText);
        languages_.at(row)->setGeometry(kInset, top, kFormatColumn - 2 * kInset, kRowHeight);
        formats_.at(row) = new QLabel(this);
        formats_.at(row)->setObjectName(QStringLiteral("tonformat%1").arg(row + 1));
        formats_.at(row)->setTextFormat(Qt::PlainText);
        // Format labels start 6 pixels past the format rule at 112, so they sit at x 118 with a
        // width of 100.
        formats_.at(row)->setGeometry(kFormatColumn + kInset, top,
                                      kSubtitleColumn - kFormatColumn - 2 * kInset, kRowHeight);
    }
    more_->setObjectName(QStringLiteral("moreLanguages"));
    QFont underlined = more_->font();
    underlined.setUnderline(true);
    more_->setFont(underlined);
    more_->setCursor(Qt::WhatsThisCursor);
    // The link sits 8 pixels below the third row, at y 86, spanning the language column.
    more_->setGeometry(kInset, kFirstRow + 3 * kRowHeight + 8, kFormatColumn, kRowHeight);
    subtitles_->setObjectName(QStringLiteral("untertitel"));
    subtitles_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    subtitles_->setTextFormat(Qt::PlainText);
    subtitles_->setWordWrap(true);
    // The subtitle box starts at x 227 and is 129 pixels wide, so it ends at 356, just left of the
    // format box column at 360.
    subtitles_->setGeometry(kSubtitleColumn + 3, 32, 129, 73);
}

void TrackGrid::setTracks(const AudioGrid& audio, const QString& subtitles) {
    for (int row = 0; row < 3; ++row) {
        languages_.at(row)->setText(audio.rows.at(row).sprache);
        formats_.at(row)->setText(audio.rows.at(row).tonformat);
    }
    // The link appears only when languages overflow the three rows. Its tooltip converts the plain
    // text to rich text, so stored text is never read as markup, and screen readers get the same
    // list as the accessible description.
    more_->setVisible(!audio.moreLanguages.isEmpty());
    more_->setToolTip(Qt::convertFromPlainText(audio.moreLanguages, Qt::WhiteSpaceNormal));
    more_->setAccessibleDescription(audio.moreLanguages);
    subtitles_->setText(subtitles);
}

void TrackGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The header band is filled first so the lines drawn next lie on top of it. The -1 adjustment
    // keeps the frame's right and bottom edges inside the widget.
    painter.fillRect(0, 0, width(), kGridHeaderHeight, kGridHeaderColour);
    painter.setPen(kGridLineColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawLine(0, kGridHeaderHeight, width(), kGridHeaderHeight);
    painter.drawLine(kFormatColumn, 0, kFormatColumn, height());
    painter.drawLine(kSubtitleColumn, 0, kSubtitleColumn, height());
}
