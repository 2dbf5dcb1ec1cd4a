#pragma once

#include "mediumfield.h"

#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>
#include <vector>

// A shown column of the collection list: its field and width in pixels.
struct ListColumn {
    MediumField field = MediumField::Title;
    int width = 0;

    bool operator==(const ListColumn&) const = default;
};

// The collection list's columns after the hidden key column, and that column's caption.
struct ColumnLayout {
    QString keyCaption;
    std::vector<ListColumn> columns;

    std::vector<MediumField> fields() const;
    // The shown column (0 = the first) of the field, if it is shown.
    std::optional<int> columnOf(MediumField field) const;
    bool operator==(const ColumnLayout&) const = default;
};

// The width a column gets when no usable width is known.
inline constexpr int kDefaultColumnWidth = 150;

// The columns the list has before any setting is read ("keines", "Titel", ..., "Nummer").
ColumnLayout designTimeLayout();

// The layout stored as "Ansicht_Sort" (captions) and "Ansicht_Size" (widths), each item
// followed by ",". Entries with an empty, unknown or repeated caption are dropped; a missing
// or unusable width becomes the default width. Without a single usable entry, or with an
// empty caption list, the design-time layout.
ColumnLayout layoutFromSettings(const QString& captions, const QString& widths);

// The two texts stored for a layout: every caption, and every width, followed by ",".
struct LayoutTexts {
    QString captions;
    QString widths;
};
LayoutTexts layoutTexts(const std::vector<ListColumn>& columns);

// The alignment of the shown column at `column` (0 = the first shown column): the first is
// left-aligned, the last right-aligned when it is the number and left-aligned otherwise, the
// others as their field is aligned.
Qt::Alignment columnAlignment(const std::vector<MediumField>& fields, int column);
