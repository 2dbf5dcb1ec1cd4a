/*
 * Builds every control of a record dialog on a given form and hands the pointers back in a
 * RecordControls value. createRecordControls lays out two fixed-width columns. The middle one
 * holds the sections Allgemeines and Zusatzinformationen, and the right one holds the two track
 * editors and the cover. Each section helper fills its fields into the shared RecordControls and
 * returns the section. orderTabStops must therefore run last, once every pointer is set. Every
 * control gets a Qt parent inside the form, which owns and deletes it.
 */
#include "recordcontrols.h"

#include "coverfield.h"
#include "fielddomains.h"
#include "formcontrols.h"
#include "formsection.h"
#include "pagetab.h"
#include "trackeditor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Drops every typed or pasted character that the key filter does not keep.
class KeyFilter : public QValidator {
public:
    KeyFilter(bool (*keeps)(QChar), QObject* parent) : QValidator(parent), keeps_(keeps) {}

    // An empty input is Acceptable, since all_of holds on no characters. Invalid makes the line
    // edit refuse the whole change, so a paste with one unkept character is not taken at all.
    State validate(QString& input, int&) const override {
        return std::all_of(input.cbegin(), input.cend(), keeps_) ? Acceptable : Invalid;
    }

private:
    // A plain function pointer, such as keepsDigitKey or keepsPriceKey, called once for each
    // character.
    bool (*keeps_)(QChar);
};

// "Medien": two digits, stepped by the arrows within 1 to 99.
class MediaCountBox : public QSpinBox {
public:
    explicit MediaCountBox(QWidget* parent) : QSpinBox(parent) {
        setRange(kMinMediaCount, kMaxMediaCount);
    }

    // Applies stepMediaCount once per step instead of the spin box's single step. A turn of three
    // notches down (steps = -3) makes three Down steps from the current value.
    void stepBy(int steps) override {
        int count = value();
        for (int i = 0; i < std::abs(steps); ++i) {
            count = stepMediaCount(count, steps > 0 ? Step::Up : Step::Down);
        }
        setValue(count);
    }

protected:
    // The shown text comes from mediaCountText, so it can differ from the plain number. RecordForm
    // reads this shown text as the spin box's value.
    QString textFromValue(int value) const override { return mediaCountText(value); }
};

// Length limits in characters, passed to setMaxLength or pickList. The Lines constants set how
// many pick list items show without scrolling; the widths and heights are in pixels.
constexpr int kTitleLength = 80;
constexpr int kGenreLength = 40;
constexpr int kRunningTimeLength = 4;
constexpr int kDateLength = 12;
constexpr int kPickListTextLength = 25;
constexpr int kCrewLength = 100;
constexpr int kDvdTypeLines = 12;
constexpr int kRatingLines = 11;
constexpr int kNumberFieldWidth = 64;
constexpr int kShortFieldWidth = 70;
constexpr int kMiddleColumnWidth = 440;
constexpr int kRightColumnWidth = 290;
constexpr int kMemoMinimumHeight = 52;

// A maxLength of 0 or less leaves QLineEdit's default limit in place.
QLineEdit* lineEdit(const QString& objectName, QWidget* parent, int maxLength = 0) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    return edit;
}

QPlainTextEdit* memo(const QString& objectName, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(objectName);
    // Tab moves on to the next control, so the keyboard never gets stuck in a memo.
    edit->setTabChangesFocus(true);
    // It takes the height its section has left over.
    edit->setMinimumHeight(kMemoMinimumHeight);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return edit;
}

// Each radio button's id is its position in items, so checkedId and button(id) map straight to
// list positions. The QButtonGroup is a child of the group box, and RecordForm uses that to find
// the group from the box and to watch the box for focus.
QButtonGroup* choices(const QString& objectName, const QString& title, const QStringList& items,
                      QBoxLayout* row, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    box->setAccessibleName(title);
    auto* group = new QButtonGroup(box);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->setSpacing(12);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items.at(i), box);
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    row->addWidget(box);
    return group;
}

// Columns 0 and 2 hold captions and columns 1 and 3 hold controls; only the control columns
// stretch by default.
QGridLayout* formGrid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

// A label and its control in one row of a grid, the control over the given columns.
void addRow(QGridLayout* grid, int row, int column, const QString& text, QWidget* control,
            int span = 1) {
    // Example: addRow(grid, 1, 2, ...) puts the caption at column 2 and the control at column 3.
    // Span 3 from column 0 covers columns 1 to 3.
    grid->addWidget(caption(text, control), row, column);
    grid->addWidget(control, row, column + 1, 1, span);
}

FormSection* createGeneralSection(RecordControls& c, QWidget& form) {
    auto* section = new FormSection(QStringLiteral("Allgemeines"), &form);
    QWidget* body = section->body();

    // The number field sits in the section's title bar, not in the body grid, so it is parented to
    // the section.
    c.numberEdit = lineEdit(QStringLiteral("numberEdit"), section);
    c.numberEdit->setValidator(new KeyFilter(keepsDigitKey, c.numberEdit));
    c.numberEdit->setFixedWidth(kNumberFieldWidth);
    c.numberEdit->setAlignment(Qt::AlignRight);
    section->titleBar()->addWidget(caption(QStringLiteral("Nummer:"), c.numberEdit));
    section->titleBar()->addWidget(c.numberEdit);

    c.titel = lineEdit(QStringLiteral("titel"), body, kTitleLength);
    // The genre list starts with no items; RecordForm::setGenres replaces them.
    c.genre = pickList(QStringLiteral("genre"), {}, body, kGenreLength);
    c.darsteller = lineEdit(QStringLiteral("darsteller"), body);
    c.regie = lineEdit(QStringLiteral("regie"), body, kTitleLength);
    c.laufzeit = lineEdit(QStringLiteral("laufzeit"), body, kRunningTimeLength);
    c.laufzeit->setFixedWidth(kShortFieldWidth);
    c.originaltitel = lineEdit(QStringLiteral("originaltitel"), body);
    c.ean = lineEdit(QStringLiteral("ean"), body);
    c.datum = lineEdit(QStringLiteral("datum"), body, kDateLength);
    c.datum->setValidator(new KeyFilter(keepsDigitKey, c.datum));
    // A width of 100 pixels: the short field width plus 30.
    c.datum->setFixedWidth(kShortFieldWidth + 30);
    c.beschreibung = memo(QStringLiteral("beschreibung"), body);

    QGridLayout* grid = formGrid(body);
    addRow(grid, 0, 0, QStringLiteral("Filmtitel:"), c.titel, 3);
    addRow(grid, 1, 0, QStringLiteral("Genre:"), c.genre);
    addRow(grid, 1, 2, QStringLiteral("Laufzeit:"), c.laufzeit);
    addRow(grid, 2, 0, QStringLiteral("Darsteller:"), c.darsteller, 3);
    addRow(grid, 3, 0, QStringLiteral("Regie:"), c.regie, 3);
    addRow(grid, 4, 0, QStringLiteral("Originaltitel:"), c.originaltitel, 3);
    addRow(grid, 5, 0, QStringLiteral("EAN:"), c.ean);
    addRow(grid, 5, 2, QStringLiteral("Datum:"), c.datum);
    addRow(grid, 6, 0, QStringLiteral("Beschreibung:"), c.beschreibung, 3);
    // The memo row's caption aligns to the top, and this row alone takes any extra height.
    grid->itemAtPosition(6, 0)->setAlignment(Qt::AlignTop);
    grid->setRowStretch(6, 1);
    // Column 3 stops stretching here, so the fixed-width Laufzeit and Datum fields keep a compact
    // column and column 1 takes the spare width.
    grid->setColumnStretch(3, 0);
    return section;
}

QWidget* createDvdPage(RecordControls& c, RecordDialog dialog, QWidget* parent) {
    auto* page = new QWidget(parent);
    c.dvdtyp = pickList(QStringLiteral("dvdtyp"), dvdTypes(), page, kPickListTextLength);
    c.dvdtyp->setMaxVisibleItems(kDvdTypeLines);
    c.mastering =
        pickList(QStringLiteral("mastering"), masteringKinds(), page, kPickListTextLength);
    c.region = pickList(QStringLiteral("region"), regions(), page);
    c.region->setFixedWidth(kShortFieldWidth);
    c.medienanzahl = new MediaCountBox(page);
    c.medienanzahl->setObjectName(QStringLiteral("medienanzahl"));
    c.medienanzahl->setFixedWidth(kShortFieldWidth);
    c.dvdextras = memo(QStringLiteral("dvdextras"), page);
    QFont small = c.dvdextras->font();
    // Example: a 10 point font becomes 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    c.dvdextras->setFont(small);
    // The add dialog keeps extras lines unwrapped, and the edit dialog wraps them at the widget's
    // width.
    c.dvdextras->setLineWrapMode(dialog == RecordDialog::Add ? QPlainTextEdit::NoWrap
                                                             : QPlainTextEdit::WidgetWidth);

    QGridLayout* grid = formGrid(page);
    addRow(grid, 0, 0, QStringLiteral("Typ:"), c.dvdtyp);
    addRow(grid, 0, 2, QStringLiteral("Region:"), c.region);
    addRow(grid, 1, 0, QStringLiteral("Mastering:"), c.mastering);
    addRow(grid, 1, 2, QStringLiteral("Medien"), c.medienanzahl);
    // As in the general section, only column 1 stretches.
    grid->setColumnStretch(3, 0);
    auto* pictureRow = new QHBoxLayout;
    c.bildtyp = choices(QStringLiteral("bildtyp"), QStringLiteral("Bild"), pictureSystems(),
                        pictureRow, page);
    c.bildformat = choices(QStringLiteral("bildformat"), QStringLiteral("Format"), pictureFormats(),
                           pictureRow, page);
    // The two radio boxes share row 2 across all four columns, with the extras caption and memo
    // below them; the memo's row takes the extra height.
    grid->addLayout(pictureRow, 2, 0, 1, 4);
    grid->addWidget(caption(QStringLiteral("DVD Extras"), c.dvdextras), 3, 0, 1, 4);
    grid->addWidget(c.dvdextras, 4, 0, 1, 4);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* createMoviePage(RecordControls& c, QWidget* parent) {
    auto* page = new QWidget(parent);
    c.produzent = lineEdit(QStringLiteral("produzent"), page, kCrewLength);
    c.drehbuch = lineEdit(QStringLiteral("drehbuch"), page, kCrewLength);
    c.musik = lineEdit(QStringLiteral("musik"), page, kTitleLength);
    c.effekte = lineEdit(QStringLiteral("effekte"), page, kCrewLength);
    c.kostueme = lineEdit(QStringLiteral("kostueme"), page, kCrewLength);
    c.fsk = pickList(QStringLiteral("fsk"), ageRatings(), page);
    c.preis = lineEdit(QStringLiteral("preis"), page);
    c.preis->setValidator(new KeyFilter(keepsPriceKey, c.preis));
    c.preis->setAlignment(Qt::AlignRight);
    c.kommentar = lineEdit(QStringLiteral("kommentar"), page);
    c.editCommentButton = new QToolButton(page);
    c.editCommentButton->setObjectName(QStringLiteral("editCommentButton"));
    c.editCommentButton->setText(QStringLiteral("…"));
    c.editCommentButton->setToolTip(QStringLiteral("Kommentar bearbeiten"));
    c.editCommentButton->setAccessibleName(QStringLiteral("Kommentar bearbeiten"));
    c.wertung = pickList(QStringLiteral("wertung"), ratingLabels(), page);
    c.wertung->setMaxVisibleItems(kRatingLines);

    auto* commentRow = new QWidget(page);
    auto* commentLayout = new QHBoxLayout(commentRow);
    commentLayout->setContentsMargins(0, 0, 0, 0);
    commentLayout->setSpacing(2);
    // The comment field and its button move into one row widget, so the grid places them together
    // over columns 1 to 3. The caption still names the comment field.
    c.kommentar->setParent(commentRow);
    c.editCommentButton->setParent(commentRow);
    commentLayout->addWidget(c.kommentar, 1);
    commentLayout->addWidget(c.editCommentButton);

    QGridLayout* grid = formGrid(page);
    addRow(grid, 0, 0, QStringLiteral("Produzent:"), c.produzent, 3);
    addRow(grid, 1, 0, QStringLiteral("Drehbuch:"), c.drehbuch, 3);
    addRow(grid, 2, 0, QStringLiteral("Musik:"), c.musik, 3);
    addRow(grid, 3, 0, QStringLiteral("Effekte:"), c.effekte, 3);
    addRow(grid, 4, 0, QStringLiteral("Kostüme:"), c.kostueme, 3);
    addRow(grid, 5, 0, QStringLiteral("FSK:"), c.fsk);
    addRow(grid, 5, 2, QStringLiteral("Preis:"), c.preis);
    grid->addWidget(caption(QStringLiteral("Kommentar:"), c.kommentar), 6, 0);
    grid->addWidget(commentRow, 6, 1, 1, 3);
    addRow(grid, 7, 0, QStringLiteral("Wertung:"), c.wertung, 3);
    // An empty stretching row 8 keeps the rows at the top of the page.
    grid->setRowStretch(8, 1);
    return page;
}

FormSection* createAdditionalSection(RecordControls& c, RecordDialog dialog, QWidget& form) {
    auto* section = new FormSection(QStringLiteral("Zusatzinformationen"), &form);
    QWidget* body = section->body();
    c.dvdTab = new PageTab(QStringLiteral("DVD"), body);
    c.dvdTab->setObjectName(QStringLiteral("dvdTab"));
    c.secondPageTab = new PageTab(
        dialog == RecordDialog::Add ? QStringLiteral("Movie") : QStringLiteral("Erweitert"), body);
    c.secondPageTab->setObjectName(QStringLiteral("secondPageTab"));

    auto* tabs = new QHBoxLayout;
    // No bottom margin, so the tabs sit right on the page frame. PageTab draws its lower corners
    // below itself, so each tab meets the frame without rounded corners.
    tabs->setContentsMargins(10, 6, 10, 0);
    tabs->setSpacing(2);
    tabs->addWidget(c.dvdTab);
    tabs->addWidget(c.secondPageTab);
    tabs->addStretch();

    c.pages = new QStackedWidget(body);
    c.pages->setObjectName(QStringLiteral("zusatzSeiten"));
    c.pages->setFrameShape(QFrame::StyledPanel);
    // Page order matters: index 0 is the DVD page and index 1 the second page, as
    // RecordForm::showPage and currentPage expect.
    c.pages->addWidget(createDvdPage(c, dialog, c.pages));
    c.pages->addWidget(createMoviePage(c, c.pages));

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    layout->addLayout(tabs);
    auto* pageMargins = new QHBoxLayout;
    pageMargins->setContentsMargins(8, 0, 8, 0);
    pageMargins->addWidget(c.pages);
    // The pages take all the height the section body has left.
    layout->addLayout(pageMargins, 1);
    return section;
}

FormSection* createTrackSection(const QString& title, TrackEditor*& editor, TrackKind kind,
                                RecordDialog dialog, Prompts& prompts, QWidget& form) {
    auto* section = new FormSection(title, &form);
    // The editor comes back through the pointer reference, which sets the caller's RecordControls
    // member.
    editor = new TrackEditor(kind, dialog, prompts, section->body());
    auto* layout = new QVBoxLayout(section->body());
    layout->setContentsMargins(10, 6, 10, 8);
    layout->addWidget(editor);
    return section;
}

FormSection* createCoverSection(RecordControls& c, RecordDialog dialog, Prompts& prompts,
                                QWidget& form) {
    auto* section = new FormSection(QStringLiteral("DVD - Cover"), &form);
    auto* group = new QGroupBox(QStringLiteral("DVD Cover hinzufügen"), section->body());
    // The record dialog kind is mapped onto the cover field's own dialog kind.
    c.cover = new CoverField(
        prompts, dialog == RecordDialog::Add ? CoverDialog::Add : CoverDialog::Edit, group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(8, 4, 8, 6);
    groupLayout->addWidget(c.cover);
    auto* layout = new QVBoxLayout(section->body());
    layout->setContentsMargins(10, 6, 10, 8);
    layout->addWidget(group);
    return section;
}

// Tab goes through the fields as they are laid out, row by row and left to right; the order
// they are created in differs. The track lists and the cover follow in their own order.
void orderTabStops(const RecordControls& c) {
    std::vector<QWidget*> order = {c.numberEdit, c.titel,        c.genre,         c.laufzeit,
                                   c.darsteller, c.regie,        c.originaltitel, c.ean,
                                   c.datum,      c.beschreibung, c.dvdTab,        c.secondPageTab,
                                   c.dvdtyp,     c.region,       c.mastering,     c.medienanzahl};
    // Radio buttons enter in id order, so Tab visits the choices left to right.
    for (const QButtonGroup* choicesRow : {c.bildtyp, c.bildformat}) {
        for (QAbstractButton* choice : choicesRow->buttons()) {
            order.push_back(choice);
        }
    }
    order.insert(order.end(), {c.dvdextras, c.produzent, c.drehbuch, c.musik, c.effekte, c.kostueme,
                               c.fsk, c.preis, c.kommentar, c.editCommentButton, c.wertung});
    // Chains neighbours pairwise, so n widgets need n - 1 calls. Testing i + 1 < size keeps the
    // unsigned index from wrapping.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

}  // namespace

// Returns the pointers by value; the widgets stay owned by their parents on the form.
RecordControls createRecordControls(QWidget& form, RecordDialog dialog, Prompts& prompts) {
    RecordControls c;
    auto* middle = new QVBoxLayout;
    middle->setSpacing(10);
    // Allgemeines takes the spare height of the middle column, while Zusatzinformationen keeps its
    // size hint.
    middle->addWidget(createGeneralSection(c, form), 1);
    middle->addWidget(createAdditionalSection(c, dialog, form));

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    // Both track sections get stretch 1 and share the spare right-column height equally; the cover
    // section below does not grow.
    right->addWidget(createTrackSection(QStringLiteral("Audio / Sprachen"), c.audio,
                                        TrackKind::Audio, dialog, prompts, form),
                     1);
    right->addWidget(createTrackSection(QStringLiteral("Untertitel"), c.subtitles,
                                        TrackKind::Subtitle, dialog, prompts, form),
                     1);
    right->addWidget(createCoverSection(c, dialog, prompts, form));

    auto* middleColumn = new QWidget(&form);
    // Fixed widths: 440 plus 290 plus 10 spacing make the form 740 pixels wide.
    middleColumn->setFixedWidth(kMiddleColumnWidth);
    middleColumn->setLayout(middle);
    middle->setContentsMargins(0, 0, 0, 0);
    auto* rightColumn = new QWidget(&form);
    rightColumn->setFixedWidth(kRightColumnWidth);
    rightColumn->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QHBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(middleColumn);
    layout->addWidget(rightColumn);
    // Runs last, after every control it chains has been created.
    orderTabStops(c);
    return c;
}
