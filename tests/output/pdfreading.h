#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// A printed PDF file as poppler-utils read it.

// "Pages" of pdfinfo; -1 when the file could not be read.
int pdfPageCount(const QString& path);
// "Title" of pdfinfo.
QString pdfTitle(const QString& path);
// The font names pdffonts lists, subset prefixes removed.
QStringList pdfFontNames(const QString& path);
// The text of one page (from 1) as pdftotext -layout lays it out.
QString pdfPageText(const QString& path, int page);

struct PdfWord {
    QString text;
    // Millimetres from the page's top left.
    QRectF box;
};
// The words of one page with their boxes, from pdftotext -bbox.
std::vector<PdfWord> pdfWords(const QString& path, int page);

// One page as pdftoppm draws it at `dpi`.
QImage pdfPageImage(const QString& path, int page, int dpi);
