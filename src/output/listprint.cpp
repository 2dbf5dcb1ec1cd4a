/*
 * Prints the media list as a table of cells through a PrintModule. printMediaList picks the
 * landscape or portrait layout and lets chosenLayout apply the options' captions, colours and
 * width. It then reads the media one at a time from PrintedMedia and has a ListPrinter draw a
 * header row and one row per medium. It starts a new page with a fresh header once a row's bottom
 * reaches the layout's limit, and between rows it asks whether the user cancelled. fittedText
 * shortens a value to its column's allowance, and runningTimeX places the running time.
 */
#include "listprint.h"

#include "rounding.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The cells of the header and of each row, in millimetres from the page's top left.
constexpr int kHeaderTop = 9;
// The header's bottom equals kFirstRowTop, so the first row sits directly under the header cells.
constexpr int kHeaderBottom = 16;
constexpr int kHeaderTextY = 10;
constexpr int kFirstRowTop = 16;
constexpr int kRowHeight = 5;
constexpr int kRowTextOffset = 1;
constexpr int kHeaderPoints = 12;
constexpr int kRowPoints = 8;

const QColor kHeaderColour(153, 204, 255);
const QColor kNumberColour(153, 204, 255);
const QColor kTitleColour(204, 255, 204);
const QColor kCastColour(255, 204, 153);
const QColor kGenreColour(255, 255, 153);

const QString kFont = u"Arial"_s;
const QString kEllipsis = u"..."_s;

// How a cell's value is placed.
enum class Placement {
    Left,
    // Centred on the text x, to the nearest whole millimetre.
    Centred,
    // The running time's own rule.
    RunningTime,
};

// One printed column: left and right are the cell edges and captionX is where the header caption
// starts. textX is the value's start for Left and its centre for Centred; RunningTime ignores it
// and uses runningTimeX instead.
struct Column {
    int left;
    int right;
    QString caption;
    int captionX;
    ListField value;
    Placement placement;
    int textX;
    // Millimetres the text may take before it is cut; 0 for no cut.
    double allowance;
    QColor colour;
};

// One page design; marksLent lets a lent medium's row take the options' lent colour.
struct Layout {
    QPageLayout::Orientation orientation;
    std::vector<Column> columns;
    // A new page starts after a row whose bottom reaches this.
    int lastRowBottom;
    bool marksLent;
    int widthPercent = kWidestListPercent;

    // A millimetre x of the layout after narrowing, halves to the even neighbour.
    int x(int standard) const {
        // The offset from the table's left edge is scaled and rounded half to even. For example,
        // 108 at 50 % gives 10 + 49 = 59, and 19 at 50 % gives 4.5, which rounds to 4, so 14.
        return kTableLeft +
               static_cast<int>(roundHalfEven((standard - kTableLeft) * widthPercent / 100.0));
    }

    // The fixed edge that narrowing scales towards; a column starting here keeps x 10 at every
    // width.
    static constexpr int kTableLeft = 10;
};

const Layout& landscapeLayout() {
    // Built once on first use; five columns whose order matches ListField, which standardCaption
    // and standardBackground rely on. The running time has no allowance, so it is never cut.
    static const Layout layout{
        QPageLayout::Landscape,
        {{10, 18, u"Nr"_s, 11, ListField::Number, Placement::Centred, 14, 0, kNumberColour},
         {18, 108, u"Titel"_s, 19, ListField::Title, Placement::Left, 20, 86, kTitleColour},
         {108, 210, u"Darsteller"_s, 109, ListField::Cast, Placement::Left, 110, 99, kCastColour},
         {210, 258, u"Genre"_s, 211, ListField::Genre, Placement::Left, 212, 46, kGenreColour},
         {258, 278, u"Laufzeit"_s, 260, ListField::RunningTime, Placement::RunningTime, 0, 0,
          kGenreColour}},
        195,
        true};
    return layout;
}

const Layout& portraitLayout() {
    // Four columns without the running time; rows may run down to 280 mm, and lent media are never
    // marked here.
    static const Layout layout{
        QPageLayout::Portrait,
        {{10, 28, u"Nr"_s, 11, ListField::Number, Placement::Left, 13, 0, kNumberColour},
         {28, 98, u"Titel"_s, 30, ListField::Title, Placement::Left, 30, 66, kTitleColour},
         {98, 168, u"Darsteller"_s, 100, ListField::Cast, Placement::Left, 100, 66, kCastColour},
         {168, 198, u"Genre"_s, 170, ListField::Genre, Placement::Left, 170, 26, kGenreColour}},
        280,
        false};
    return layout;
}

// The layout with the captions, colours and width the options choose.
Layout chosenLayout(const Layout& standard, const ListPrintOptions& options) {
    // A copy, so that the shared static layouts stay unchanged by any options.
    Layout chosen = standard;
    // An out-of-range percent from the options is pulled into 50..100 rather than rejected.
    chosen.widthPercent =
        std::clamp(options.widthPercent, kNarrowestListPercent, kWidestListPercent);
    for (Column& column : chosen.columns) {
        // The column's field indexes the options' arrays, so the arrays follow ListField's order.
        const auto field = static_cast<std::size_t>(column.value);
        if (!options.captions.at(field).isEmpty()) {
            column.caption = options.captions.at(field);
        }
        if (options.backgrounds.at(field).isValid()) {
            column.colour = options.backgrounds.at(field);
        }
        // Every x is narrowed, not just the widths, so the whole table shrinks towards kTableLeft.
        column.left = chosen.x(column.left);
        column.right = chosen.x(column.right);
        column.captionX = chosen.x(column.captionX);
        column.textX = chosen.x(column.textX);
        // The text allowance shrinks by the same percent without rounding; the title's 86 mm
        // becomes 43 mm at 50 %.
        column.allowance = column.allowance * chosen.widthPercent / 100.0;
    }
    return chosen;
}

QString valueOf(const PrintedMedium& medium, ListField value) {
    switch (value) {
        case ListField::Number:
            return medium.visiblenr;
        case ListField::Title:
            return medium.titel;
        case ListField::Cast:
            return medium.darsteller;
        case ListField::Genre:
            return medium.genre;
        case ListField::RunningTime:
            // The running time is printed with its unit, so "95" becomes "95 min.".
            return medium.laufzeit + u" min."_s;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

class ListPrinter {
public:
    ListPrinter(PrintModule& module, const Layout& layout, const ListPrintOptions& options)
        : module_(module), layout_(layout), options_(options) {}

    void printHeader() {
        // Bold header font; the row font is restored at the end, since rows and fittedText measure
        // with the current font.
        module_.setFont(kFont, kHeaderPoints, true);
        // In greyscale the brush is left as it is. It is white, because printMediaList sets white
        // before the first header and every greyscale row cell sets white.
        if (options_.colour) {
            module_.setBrush(kHeaderColour, Qt::SolidPattern);
        }
        for (const Column& column : layout_.columns) {
            module_.drawRect(column.left, kHeaderTop, column.right, kHeaderBottom);
            module_.outText(column.captionX, kHeaderTextY, column.caption);
        }
        module_.setFont(kFont, kRowPoints, false);
    }

    void printRow(const PrintedMedium& medium, int top) {
        // Marking needs colour, the option, a layout that marks lent media and a lent medium;
        // otherwise each cell takes its column colour, or white in greyscale.
        const bool markedLent =
            options_.colour && options_.markLent && layout_.marksLent && medium.lent;
        for (const Column& column : layout_.columns) {
            QColor colour = Qt::white;
            if (markedLent) {
                colour = options_.lentColour;
            } else if (options_.colour) {
                colour = column.colour;
            }
            // Set for every cell, as the columns' colours differ.
            module_.setBrush(colour, Qt::SolidPattern);
            module_.drawRect(column.left, top, column.right, top + kRowHeight);
            printValue(column, medium, top + kRowTextOffset);
        }
    }

private:
    void printValue(const Column& column, const PrintedMedium& medium, int y) {
        const QString value = valueOf(medium, column.value);
        // The allowance is in millimetres, but fittedText compares pixel widths, so it is
        // converted with the device's pixels per millimetre.
        const QString text =
            column.allowance > 0
                ? fittedText(module_, value, column.allowance * module_.horizontalPixelsPerMm())
                : value;
        switch (column.placement) {
            case Placement::Left:
                module_.outText(column.textX, y, text);
                break;
            case Placement::Centred:
                // Half the text width is taken off the centre. With textX 14 and a 3 mm wide text,
                // 12.5 rounds half to even to 12.
                module_.outText(
                    static_cast<int>(roundHalfEven(column.textX - module_.textWidthMm(text) / 2)),
                    y, text);
                break;
            case Placement::RunningTime:
                // The running time's start comes from its own value in standard millimetres and is
                // then narrowed like any other x.
                module_.outText(layout_.x(runningTimeX(medium.laufzeit)), y, text);
                break;
        }
    }

    PrintModule& module_;
    // The layout and options are held by reference and must outlive the printer, as the locals of
    // printMediaList do.
    const Layout& layout_;
    const ListPrintOptions& options_;
};

}  // namespace

bool printMediaList(QPagedPaintDevice& device, const JobTitleSetter& setJobTitle,
                    PrintedMedia& media, const ListPrintOptions& options,
                    const PrintCancelling& cancelling) {
    const Layout layout = chosenLayout(
        options.orientation == ListOrientation::Landscape ? landscapeLayout() : portraitLayout(),
        options);
    // The device takes the layout's orientation before the module begins the document.
    device.setPageOrientation(layout.orientation);
    PrintModule module(device, setJobTitle);
    // On failure nothing is drawn and end() is not called.
    if (!module.begin(kListPrintJobTitle)) {
        return false;
    }
    // The first header's brush in greyscale.
    module.setBrush(Qt::white, Qt::SolidPattern);
    ListPrinter printer(module, layout, options);
    printer.printHeader();
    int top = kFirstRowTop;
    // One medium is read ahead, so that a page break or a cancel question happens only when
    // another row follows; a last row ending at the page's limit leaves no empty page.
    std::optional<PrintedMedium> medium = media.next();
    while (medium) {
        printer.printRow(*medium, top);
        const int bottom = top + kRowHeight;
        medium = media.next();
        // Never asked before the first row or after the last; on cancel, the medium already read
        // is left unprinted.
        if (medium && cancelling.requested && cancelling.requested()) {
            if (cancelling.abort) {
                cancelling.abort();
            }
            break;
        }
        // Landscape rows start at 16 mm every 5 mm, and the 36th row's bottom is 196, which
        // reaches 195, so a page takes 36 rows. Portrait reaches 280 with its 53rd row. The limit
        // is not narrowed with the width.
        if (medium && bottom >= layout.lastRowBottom) {
            module.newPage();
            printer.printHeader();
            top = kFirstRowTop;
        } else {
            top = bottom;
        }
    }
    // Also reached after a cancel, once abort has run.
    module.end();
    // True whenever the module began, even if the print was cancelled.
    return true;
}

QString standardCaption(ListField field) {
    // The landscape layout's first four columns carry the same captions and colours as the
    // portrait one, so either layout's values serve here.
    return landscapeLayout().columns.at(static_cast<std::size_t>(field)).caption;
}

QColor standardBackground(ListField field) {
    return landscapeLayout().columns.at(static_cast<std::size_t>(field)).colour;
}

QString fittedText(const PrintModule& module, const QString& text, double allowancePixels) {
    // A text that already fits is returned without searching.
    if (module.textWidthPixels(text) <= allowancePixels) {
        return text;
    }
    // Characters are dropped from the end until the rest and the dots fit. The width grows
    // with every character kept, so the longest rest that fits is found by halving instead of
    // measuring every length of a long cast list.
    qsizetype fits = 0;
    // Invariant: a rest of `fits` characters plus the dots fits, or is the empty rest, and a rest
    // of `tooLong` does not fit; the whole text is known not to fit. When even the dots alone are
    // too wide, the result is just "...".
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (module.textWidthPixels(text.left(middle) + kEllipsis) <= allowancePixels) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return text.left(fits) + kEllipsis;
}

int runningTimeX(const QString& laufzeit) {
    bool whole = false;
    const int minutes = laufzeit.toInt(&whole);
    // "95" gives 265; "120", "" and any non-number give 264.
    return whole && minutes < 100 ? 265 : 264;
}
