#pragma once

#include "printmodule.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QPagedPaintDevice;

// The print job's title, which print queues and PDF readers show.
inline const QString kListPrintJobTitle = QStringLiteral("Zelluvo Movie List");

enum class ListOrientation { Portrait, Landscape };

// The printed fields in the landscape layout's order; portrait prints the first four.
enum class ListField { Number, Title, Cast, Genre, RunningTime };
inline constexpr int kListFieldCount = 5;
// The table's width in percent of the layout's own width, as the print layout window allows it.
inline constexpr int kNarrowestListPercent = 50;
inline constexpr int kWidestListPercent = 100;

// How the collection list is printed. The defaults give the colour landscape list.
struct ListPrintOptions {
    ListOrientation orientation = ListOrientation::Landscape;
    // Without colour every cell is white and lent media are not marked.
    bool colour = true;
    // Colours every cell of a lent medium's row in `lentColour`; landscape only.
    bool markLent = false;
    QColor lentColour = QColor(196, 200, 225);
    // The print layout window's choices, indexed by ListField. An empty caption and an invalid
    // colour keep the layout's own.
    std::array<QString, kListFieldCount> captions{};
    std::array<QColor, kListFieldCount> backgrounds{};
    // Narrows every column alike, from the table's left edge.
    int widthPercent = kWidestListPercent;
};

// The layouts' own header caption and colour of a field.
QString standardCaption(ListField field);
QColor standardBackground(ListField field);

// One row of the printed list: the values of a medium as stored.
struct PrintedMedium {
    QString visiblenr;
    QString titel;
    QString darsteller;
    QString genre;
    QString laufzeit;
    bool lent = false;
};

// The media to print, in the list's order, read one after the other.
class PrintedMedia {
public:
    virtual ~PrintedMedia() = default;
    // The next medium; none after the last.
    virtual std::optional<PrintedMedium> next() = 0;
};

// Lets the user stop a list print half-way: `requested` is asked before each row after the
// first; once it says yes, no more rows are printed and `abort` is called before the document
// is closed, so that a printer can drop the job (QPrinter::abort) instead of printing the pages
// made so far. Either may be empty.
struct PrintCancelling {
    std::function<bool()> requested;
    std::function<void()> abort;
};

// Prints the media as a table, one row each, with the header row on every page. Sets the
// device's orientation. False when the device could not be printed on.
bool printMediaList(QPagedPaintDevice& device, const JobTitleSetter& setJobTitle,
                    PrintedMedia& media, const ListPrintOptions& options,
                    const PrintCancelling& cancelling = {});

// The text as it fits into `allowancePixels` in the module's current font: unchanged when it
// fits, else cut at the end and followed by "...".
QString fittedText(const PrintModule& module, const QString& text, double allowancePixels);

// Where the running time's text starts: a whole number below 100 one millimetre further right.
int runningTimeX(const QString& laufzeit);
