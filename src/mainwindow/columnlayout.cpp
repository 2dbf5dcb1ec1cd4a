/*
 * Turns the two stored setting texts into a column layout and back, and gives the built-in layout
 * used when the settings yield nothing. It also answers which column shows a field and how each
 * shown column is aligned. Parsing keeps only captions of fields offered in the list, each at most
 * once, and pairs each with the width at the same position in the width text.
 */
#include "columnlayout.h"

#include <algorithm>
#include <set>

namespace {

// Wider than any screen: such a width was not written by the program.
constexpr int kWidestColumn = 4000;

const QString kSeparator = QStringLiteral(",");

std::optional<MediumField> listFieldOfCaption(const QString& text) {
    const std::optional<MediumField> field = fieldOfCaption(text);
    // A caption that names a field not offered in the list counts as unknown.
    return field && rowOf(*field).offeredInList ? field : std::nullopt;
}

int usableWidth(const QString& text) {
    bool ok = false;
    const int width = text.trimmed().toInt(&ok);
    // Trims the text, then falls back to the default for text that is not a number or lies outside
    // 1 to kWidestColumn. " 200 " gives 200, while "0", "5000" and "abc" give 150.
    return ok && width > 0 && width <= kWidestColumn ? width : kDefaultColumnWidth;
}

}  // namespace

std::vector<MediumField> ColumnLayout::fields() const {
    std::vector<MediumField> result;
    result.reserve(columns.size());
    for (const ListColumn& column : columns) {
        result.push_back(column.field);
    }
    return result;
}

std::optional<int> ColumnLayout::columnOf(MediumField field) const {
    // Returns the first matching position; the layouts built here hold each field at most once.
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [field](const ListColumn& c) { return c.field == field; });
    if (found == columns.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - columns.begin());
}

ColumnLayout designTimeLayout() {
    ColumnLayout layout{QStringLiteral("keines"), {}};
    for (const MediumField field :
         {MediumField::Title, MediumField::Cast, MediumField::Director, MediumField::Music,
          MediumField::Genre, MediumField::RunningTime, MediumField::Number}) {
        layout.columns.push_back({field, rowOf(field).listWidth});
    }
    return layout;
}

ColumnLayout layoutFromSettings(const QString& captions, const QString& widths) {
    // split keeps empty items, so the trailing "," yields an empty last caption and an empty last
    // width.
    const QStringList captionItems = captions.split(kSeparator);
    const QStringList widthItems = widths.split(kSeparator);
    ColumnLayout layout{QStringLiteral("keine"), {}};
    std::set<MediumField> seen;
    for (qsizetype i = 0; i < captionItems.size(); ++i) {
        const std::optional<MediumField> field = listFieldOfCaption(captionItems[i]);
        // insert reports false for a field already seen, so the first occurrence of a caption
        // keeps its place.
        if (!field || !seen.insert(*field).second) {
            continue;
        }
        // Widths pair with captions by position in the text, not among the kept columns: captions
        // A,A,B with widths 300,50,120 keep A at 300 and B at 120. value() gives an empty string
        // past the end of the width list, which becomes the default width.
        layout.columns.push_back({*field, usableWidth(widthItems.value(i))});
    }
    return layout.columns.empty() ? designTimeLayout() : layout;
}

LayoutTexts layoutTexts(const std::vector<ListColumn>& columns) {
    LayoutTexts texts;
    for (const ListColumn& column : columns) {
        // Every item gets a trailing separator, so widths 300 and 80 give "300,80,", the form
        // layoutFromSettings splits.
        texts.captions += rowOf(column.field).captionText() + kSeparator;
        texts.widths += QString::number(column.width) + kSeparator;
    }
    return texts;
}

Qt::Alignment columnAlignment(const std::vector<MediumField>& fields, int column) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const MediumField field = fields.at(static_cast<std::size_t>(column));
    // The last-column rule is checked before the first-column rule, so a one-column layout holding
    // just the number is right-aligned.
    if (column == static_cast<int>(fields.size()) - 1) {
        return field == MediumField::Number ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                            : left;
    }
    if (column == 0) {
        return left;
    }
    // Middle columns take their field's own list alignment.
    return rowOf(field).listAlignment;
}
