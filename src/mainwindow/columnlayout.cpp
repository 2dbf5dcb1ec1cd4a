#include "columnlayout.h"

#include "fieldcaptions.h"

#include <QSet>
#include <optional>

namespace {

// Wider than any screen: such a width was not written by the program.
constexpr int kWidestColumn = 4000;

const QString kSeparator = QStringLiteral(",");

std::optional<QString> knownCaption(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QString& caption : listColumnCaptions()) {
        if (caption.compare(trimmed, Qt::CaseInsensitive) == 0) {
            return caption;
        }
    }
    return std::nullopt;
}

int usableWidth(const QString& text) {
    bool ok = false;
    const int width = text.trimmed().toInt(&ok);
    return ok && width > 0 && width <= kWidestColumn ? width : kDefaultColumnWidth;
}

}  // namespace

QStringList ColumnLayout::captions() const {
    QStringList result;
    for (const ListColumn& column : columns) {
        result.append(column.caption);
    }
    return result;
}

ColumnLayout designTimeLayout() {
    return {QStringLiteral("keines"),
            {{QStringLiteral("Titel"), 250},
             {QStringLiteral("Darsteller"), 200},
             {QStringLiteral("Regie"), 140},
             {QStringLiteral("Musik"), 150},
             {QStringLiteral("Genre"), 100},
             {QStringLiteral("Spieldauer"), 80},
             {QStringLiteral("Nummer"), 60}}};
}

ColumnLayout layoutFromSettings(const QString& captions, const QString& widths) {
    const QStringList captionItems = captions.split(kSeparator);
    const QStringList widthItems = widths.split(kSeparator);
    ColumnLayout layout{QStringLiteral("keine"), {}};
    QSet<QString> seen;
    for (qsizetype i = 0; i < captionItems.size(); ++i) {
        const std::optional<QString> caption = knownCaption(captionItems[i]);
        if (!caption || seen.contains(*caption)) {
            continue;
        }
        seen.insert(*caption);
        layout.columns.push_back({*caption, usableWidth(widthItems.value(i))});
    }
    return layout.columns.empty() ? designTimeLayout() : layout;
}

LayoutTexts layoutTexts(const std::vector<ListColumn>& columns) {
    LayoutTexts texts;
    for (const ListColumn& column : columns) {
        texts.captions += column.caption + kSeparator;
        texts.widths += QString::number(column.width) + kSeparator;
    }
    return texts;
}
