#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <functional>

class QImage;
class QPagedPaintDevice;

// Gives the device's document its title, for example QPrinter::setDocName or
// QPdfWriter::setTitle; QPagedPaintDevice itself has no title.
using JobTitleSetter = std::function<void(const QString& title)>;

// A millimetre coordinate in device pixels, halves to the even neighbour.
int millimetresToPixels(double mm, double pixelsPerMm);

// Draws on a printer page in whole millimetres from the top left of the printable area. Each
// coordinate becomes device pixels by the axis's pixels per millimetre, halves rounded to the even
// neighbour, so that every printer and the PDF writer place cells on the same pixel grid rules.
// The page orientation is set on the device before begin().
class PrintModule {
public:
    // Reads the page size in device pixels and millimetres and the pixels per millimetre.
    // `setJobTitle` names the document at begin(); without it the document has no title.
    explicit PrintModule(QPagedPaintDevice& device, JobTitleSetter setJobTitle = {});
    PrintModule(const PrintModule&) = delete;
    PrintModule& operator=(const PrintModule&) = delete;

    int pageWidthMm() const { return pageWidthMm_; }
    int pageHeightMm() const { return pageHeightMm_; }
    double horizontalPixelsPerMm() const { return horizontalScale_; }
    double verticalPixelsPerMm() const { return verticalScale_; }

    // Starts the document; the page settings are read again, so an orientation set after the
    // module was made counts. False when the device cannot be painted on.
    bool begin(const QString& jobTitle);
    void newPage();
    void end();

    void setFont(const QString& family, int points, bool bold);
    // Qt::NoBrush draws frames only.
    void setBrush(const QColor& colour, Qt::BrushStyle style);
    // The pen's width is in device pixels, as printers take it.
    void setLineStyle(int width, Qt::PenStyle style);

    // The text's top left at x, y.
    void outText(int x, int y, const QString& text);
    // The text centred on the page's width, its top at y.
    void textCenterX(int y, const QString& text);
    void drawRect(int x1, int y1, int x2, int y2);
    void drawLine(int x1, int y1, int x2, int y2);
    // The picture stretched into the rectangle.
    void printGraph(int x1, int y1, int x2, int y2, const QImage& picture);

    // The text's width in the current font, in millimetres.
    double textWidthMm(const QString& text) const;
    // The text's width in the current font, in device pixels.
    double textWidthPixels(const QString& text) const;

    // A millimetre coordinate in device pixels.
    int xPixels(double mm) const;
    int yPixels(double mm) const;

private:
    void readPrinterSettings();

    QPagedPaintDevice& device_;
    JobTitleSetter setJobTitle_;
    QPainter painter_;
    QFont font_;
    // The font's metrics on the device, kept because text is measured many times per row.
    QFontMetricsF metrics_;
    QPen pen_;
    QBrush brush_;
    int pageWidthPixels_ = 0;
    int pageHeightPixels_ = 0;
    int pageWidthMm_ = 0;
    int pageHeightMm_ = 0;
    double horizontalScale_ = 1.0;
    double verticalScale_ = 1.0;
};
