#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

// How the collection list shows a stored value of one column: correct_overview's formatting
// and alignment, then the rules for running time, rating and price. The caption is looked up
// once per column, not once per cell.
class CellFormat {
public:
    explicit CellFormat(const QString& caption);

    // The alignment correct_overview gives the column: centred for the short code-like fields.
    Qt::Alignment alignment() const;
    // correct_overview's value: legacy codes become their labels, and so on.
    QString correct_overview(const QString& text) const;
    // What the cell shows: correct_overview, then the cell rules. `isNull` tells a NULL apart
    // from an empty text, which matters for the price only.
    QString cellText(const QString& stored, bool isNull) const;

private:
    enum class Kind {
        Plain,
        Centred,
        MediaCount,
        PictureSystem,
        AgeRating,
        RunningTime,
        Rating,
        Price,
        PictureFormat,
    };
    static Kind kindOf(const QString& caption);

    Kind kind_;
};

// The alignment of the shown column at `column` (0 = the first shown column) of `captions`:
// the first is left-aligned, the last right-aligned when it is "Nummer" and left-aligned
// otherwise, the others as correct_overview aligns them.
Qt::Alignment columnAlignment(const QStringList& captions, int column);
