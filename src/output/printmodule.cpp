/*
 * Turns whole-millimetre coordinates into device pixels and draws text, frames, lines and pictures
 * on a paged paint device through one QPainter. The constructor and begin() both read the page's
 * pixel size and the logical DPI of each axis; begin() also names the job and hands the held font,
 * pen and brush to the painter. The setters keep font, pen and brush as members and pass them on
 * only while the painter is active, so they may be called before begin() and take effect there. A
 * print runs begin(), drawing with newPage() between pages, then end().
 */
#include "printmodule.h"

#include "rounding.h"

#include <QImage>
#include <QPagedPaintDevice>

namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

int millimetresToPixels(double mm, double pixelsPerMm) {
    // For example, 10 mm at 600 dpi (about 23.62 pixels per mm) is 236.2, giving 236; an exact 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<int>(roundHalfEven(mm * pixelsPerMm));
}

PrintModule::PrintModule(QPagedPaintDevice& device, JobTitleSetter setJobTitle)
    : device_(device),
      setJobTitle_(std::move(setJobTitle)),
      metrics_(font_, &device),
      pen_(Qt::black, 1, Qt::SolidLine),
      brush_(Qt::white, Qt::SolidPattern) {
    readPrinterSettings();
}

void PrintModule::readPrinterSettings() {
    pageWidthPixels_ = device_.width();
    pageHeightPixels_ = device_.height();
    // Logical DPI over 25.4 mm per inch: 600 dpi gives about 23.62 pixels per millimetre.
    horizontalScale_ = device_.logicalDpiX() / kMmPerInch;
    verticalScale_ = device_.logicalDpiY() / kMmPerInch;
    // The pixel size divided back by the scale: 4960 pixels at 600 dpi is 209.97 mm, so 210.
    pageWidthMm_ = static_cast<int>(roundHalfEven(pageWidthPixels_ / horizontalScale_));
    pageHeightMm_ = static_cast<int>(roundHalfEven(pageHeightPixels_ / verticalScale_));
}

bool PrintModule::begin(const QString& jobTitle) {
    if (setJobTitle_) {
        setJobTitle_(jobTitle);
    }
    // Reading again picks up an orientation or page size set on the device after construction.
    readPrinterSettings();
    // When painting cannot start, false returns before font, pen or brush reach the painter.
    if (!painter_.begin(&device_)) {
        return false;
    }
    painter_.setFont(font_);
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    return true;
}

void PrintModule::newPage() {
    device_.newPage();
}

void PrintModule::end() {
    painter_.end();
}

void PrintModule::setFont(const QString& family, int points, bool bold) {
    font_ = QFont(family, points, bold ? QFont::Bold : QFont::Normal);
    // Metrics as the printer lays the text out, not rounded to a screen's pixels.
    font_.setHintingPreference(QFont::PreferNoHinting);
    // Metrics are rebuilt on the device, so the text widths match what is printed in the new font.
    metrics_ = QFontMetricsF(font_, &device_);
    if (painter_.isActive()) {
        painter_.setFont(font_);
    }
}

void PrintModule::setBrush(const QColor& colour, Qt::BrushStyle style) {
    brush_ = QBrush(colour, style);
    if (painter_.isActive()) {
        painter_.setBrush(brush_);
    }
}

void PrintModule::setLineStyle(int width, Qt::PenStyle style) {
    pen_ = QPen(Qt::black, width, style);
    if (painter_.isActive()) {
        painter_.setPen(pen_);
    }
}

void PrintModule::outText(int x, int y, const QString& text) {
    // drawText puts the baseline at the point, so adding the ascent places the text's top at y.
    painter_.drawText(QPointF(xPixels(x), yPixels(y) + metrics_.ascent()), text);
}

void PrintModule::textCenterX(int y, const QString& text) {
    // Centred on the page's full pixel width: a 1000-pixel text on a 4960-pixel page starts at
    // 1980.
    const auto left = roundHalfEven((pageWidthPixels_ - metrics_.horizontalAdvance(text)) / 2);
    painter_.drawText(QPointF(static_cast<double>(left), yPixels(y) + metrics_.ascent()), text);
}

void PrintModule::drawRect(int x1, int y1, int x2, int y2) {
    const int left = xPixels(x1);
    const int top = yPixels(y1);
    // The size comes from the rounded corners, not a rounded width, so cells sharing an edge meet
    // on the same pixel.
    painter_.drawRect(QRect(left, top, xPixels(x2) - left, yPixels(y2) - top));
}

void PrintModule::drawLine(int x1, int y1, int x2, int y2) {
    painter_.drawLine(xPixels(x1), yPixels(y1), xPixels(x2), yPixels(y2));
}

void PrintModule::printGraph(int x1, int y1, int x2, int y2, const QImage& picture) {
    const int left = xPixels(x1);
    const int top = yPixels(y1);
    painter_.drawImage(QRect(left, top, xPixels(x2) - left, yPixels(y2) - top), picture);
}

double PrintModule::textWidthMm(const QString& text) const {
    // Device pixels divided by the horizontal pixels per millimetre.
    return textWidthPixels(text) / horizontalScale_;
}

double PrintModule::textWidthPixels(const QString& text) const {
    return metrics_.horizontalAdvance(text);
}

int PrintModule::xPixels(double mm) const {
    return millimetresToPixels(mm, horizontalScale_);
}

int PrintModule::yPixels(double mm) const {
    return millimetresToPixels(mm, verticalScale_);
}
