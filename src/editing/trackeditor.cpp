/*
 * Builds one track list editor, for audio or for subtitles, from a table of texts and widths
 * chosen by kind. It has two pickers, links that add and remove an entry, and a two-column list
 * with a button that drops repeated entries. The list is the only storage: entries() reads it back
 * row by row, and setEntries rebuilds it. changed is emitted only by the three user actions, never
 * by setEntries or clear.
 */
#include "trackeditor.h"

#include "fielddomains.h"
#include "formcontrols.h"
#include "hoverlink.h"
#include "prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// What differs between the audio and the subtitle list, and between the two dialogs.
struct TrackTexts {
    // The Picker and Name fields are object names. The constructor reads the label and link texts
    // with fromUtf8 because they hold umlauts.
    const char* languagePicker;
    const char* detailPicker;
    const char* detailLabel;
    const char* addLink;
    const char* addLinkName;
    const char* removeLink;
    const char* removeLinkName;
    const char* listLabel;
    const char* listName;
    const char* detailColumn;
    // These are the starting widths, in pixels, of the list's two columns; the last column still
    // stretches to the list's width.
    int languageWidth;
    int detailWidth;
};

constexpr TrackTexts kAudioTexts{"audioLanguagePicker",
                                 "audioFormatPicker",
                                 "Format:",
                                 "Sprache hinzufügen",
                                 "addAudioLink",
                                 "Sprache entfernen",
                                 "removeAudioLink",
                                 "Vorhandene Tonspuren:",
                                 "sprachen",
                                 "Format",
                                 130,
                                 90};
constexpr TrackTexts kSubtitleTexts{"subtitleLanguagePicker",
                                    "subtitleAttributePicker",
                                    "Attribute:",
                                    "Untertitel hinzufügen",
                                    "addSubtitleLink",
                                    "Untertitel entfernen",
                                    "removeSubtitleLink",
                                    "Vorhandene Untertitel:",
                                    "untertitel",
                                    "Attribute",
                                    110,
                                    120};

// Any kind other than Audio gets the subtitle texts.
const TrackTexts& textsOf(TrackKind kind) {
    return kind == TrackKind::Audio ? kAudioTexts : kSubtitleTexts;
}

QString repeatButtonName(TrackKind kind) {
    return kind == TrackKind::Audio ? QStringLiteral("removeAudioRepeatsButton")
                                    : QStringLiteral("removeSubtitleRepeatsButton");
}

constexpr int kAttributeDropDownWidth = 180;
constexpr int kAttributeDropDownLines = 16;
constexpr int kListMinimumHeight = 84;

QComboBox* picker(const QString& objectName, const QStringList& items, QWidget* parent) {
    QComboBox* box = pickList(objectName, items, parent);
    // Leaves the picker with no current item, as clear() does later.
    box->setCurrentIndex(-1);
    return box;
}

HoverLink* link(const QString& text, const QString& objectName, QWidget* parent) {
    auto* hoverLink = new HoverLink(text, parent);
    hoverLink->setObjectName(objectName);
    // As on the task pane, clicking a link leaves the focus in the field being typed in.
    hoverLink->setFocusPolicy(Qt::TabFocus);
    return hoverLink;
}

// Two entries, the lower one struck out.
QIcon repeatIcon() {
    // The icon is drawn at 16 by 16 on a transparent fill, so only the bars and the stroke show on
    // the tool button.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(2, 3, 12, 3), QColor(0x21, 0x5d, 0xc6));
    painter.fillRect(QRectF(2, 10, 12, 3), QColor(0x21, 0x5d, 0xc6));
    painter.setPen(QPen(QColor(0xc8, 0x1e, 0x1e), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(1, 15), QPointF(15, 8));
    return QIcon(pixmap);
}

}  // namespace

TrackEditor::TrackEditor(TrackKind kind, RecordDialog dialog, Prompts& prompts, QWidget* parent)
    : QWidget(parent), kind_(kind), dialog_(dialog), prompts_(prompts) {
    const TrackTexts& texts = textsOf(kind);
    language_ = picker(QString::fromLatin1(texts.languagePicker), trackLanguages(), this);
    detail_ = picker(QString::fromLatin1(texts.detailPicker),
                     kind == TrackKind::Audio ? audioFormats() : subtitleAttributes(), this);
    // Only the attribute picker gets a drop-down wider than itself that shows up to 16 lines; the
    // format picker keeps what pickList gave it.
    if (kind == TrackKind::Subtitle) {
        detail_->view()->setMinimumWidth(kAttributeDropDownWidth);
        detail_->setMaxVisibleItems(kAttributeDropDownLines);
    }

    auto* pickers = new QGridLayout;
    pickers->setHorizontalSpacing(6);
    pickers->setVerticalSpacing(4);
    const QString detailLabel = QString::fromUtf8(texts.detailLabel);
    const QString languageLabel = QStringLiteral("Sprache:");
    // Language goes on row 0 and the detail on row 1, with captions in column 0 and pickers in
    // column 1, the only column that stretches.
    const std::pair<QString, QComboBox*> rows[] = {{languageLabel, language_},
                                                   {detailLabel, detail_}};
    int row = 0;
    for (const auto& [text, box] : rows) {
        pickers->addWidget(caption(text, box), row, 0);
        pickers->addWidget(box, row, 1);
        ++row;
    }
    pickers->setColumnStretch(1, 1);

    auto* add =
        link(QString::fromUtf8(texts.addLink), QString::fromLatin1(texts.addLinkName), this);
    auto* remove =
        link(QString::fromUtf8(texts.removeLink), QString::fromLatin1(texts.removeLinkName), this);
    auto* links = new QHBoxLayout;
    links->setSpacing(0);
    links->addWidget(add);
    links->addWidget(remove);
    links->addStretch();

    list_ = new QTreeWidget(this);
    auto* listLabel = caption(QString::fromUtf8(texts.listLabel), list_);
    // The button is flat until hovered and shows only an icon, so its text is given as the tooltip
    // and the accessible name.
    auto* repeats = new QToolButton(this);
    const QString repeatsText = QStringLiteral("Mehrfacheinträge entfernen");
    repeats->setObjectName(repeatButtonName(kind));
    repeats->setIcon(repeatIcon());
    repeats->setAutoRaise(true);
    repeats->setToolTip(repeatsText);
    repeats->setAccessibleName(repeatsText);
    repeats->setFocusPolicy(Qt::TabFocus);
    repeats->setCursor(Qt::PointingHandCursor);
    auto* listHeader = new QHBoxLayout;
    listHeader->addWidget(listLabel);
    listHeader->addStretch();
    listHeader->addWidget(repeats);

    // Tab goes from the button above the list straight into the list.
    setTabOrder(repeats, list_);
    list_->setObjectName(QString::fromLatin1(texts.listName));
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("Sprache"), QString::fromLatin1(texts.detailColumn)});
    list_->setRootIsDecorated(false);
    // It takes the height its section has left over.
    list_->setMinimumHeight(kListMinimumHeight);
    // With the vertical policy Ignored, the list's size hint does not count, so its height is the
    // minimum plus whatever the layout's stretch gives it.
    list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, texts.languageWidth);
    list_->setColumnWidth(1, texts.detailWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(pickers);
    layout->addLayout(links);
    layout->addLayout(listHeader);
    layout->addWidget(list_, 1);

    connect(add, &QAbstractButton::clicked, this, &TrackEditor::addEntry);
    connect(remove, &QAbstractButton::clicked, this, &TrackEditor::removeEntry);
    connect(repeats, &QAbstractButton::clicked, this, &TrackEditor::removeRepeats);
}

std::vector<TrackEntry> TrackEditor::entries() const {
    std::vector<TrackEntry> result;
    // Rows are read top to bottom, column 0 as the language and column 1 as the detail; an empty
    // list gives an empty vector.
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        result.push_back({item->text(0), item->text(1)});
    }
    return result;
}

void TrackEditor::setEntries(const std::vector<TrackEntry>& entries) {
    // This replaces rather than merges: the old rows, with their selection, are deleted first.
    list_->clear();
    for (const TrackEntry& entry : entries) {
        appendEntry(entry);
    }
}

void TrackEditor::clear() {
    setEntries({});
    // Both pickers lose their item and their typed text, so an entry that was typed but never
    // added is dropped too.
    for (QComboBox* box : {language_, detail_}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void TrackEditor::appendEntry(const TrackEntry& entry) {
    // With list_ as its parent, the item is appended as the last top-level row, so entries keep
    // their order.
    auto* item = new QTreeWidgetItem(list_, {entry.language, entry.detail});
    // Both cells carry the same hint, so hovering either column shows it.
    const QString hint = trackHint(entry);
    item->setToolTip(0, hint);
    item->setToolTip(1, hint);
}

void TrackEditor::addEntry() {
    // This uses the current text, picked or typed. When trackEntryOf yields no entry, the message
    // is shown, the list stays as it was and changed is not emitted.
    const std::optional<TrackEntry> entry =
        trackEntryOf(language_->currentText(), detail_->currentText());
    if (!entry) {
        prompts_.message(MessageKind::Information, missingTrackPartMessage(kind_, dialog_));
        return;
    }
    appendEntry(*entry);
    Q_EMIT changed();
}

void TrackEditor::removeEntry() {
    // With single selection at most one row is selected; with none, nothing happens and changed is
    // not emitted.
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    delete selected.first();
    Q_EMIT changed();
}

void TrackEditor::removeRepeats() {
    const std::vector<TrackEntry> current = entries();
    // An empty list emits nothing. A non-empty list is rebuilt and emits changed even when it had
    // no repeats.
    if (current.empty()) {
        return;
    }
    setEntries(withoutRepeats(current));
    Q_EMIT changed();
}
