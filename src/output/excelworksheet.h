#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <vector>

// The worksheet file of the Excel export: the beginning-of-file record of a worksheet, one text
// cell record per cell, row by row and left to right, and the end-of-file record. Every value
// is a text cell in Windows-1252; nothing else (dimensions, fonts, widths) is written.

// Row numbers are 16 bits wide.
inline constexpr int kMaxWorksheetRows = 65536;
// A cell text longer than this is cut.
inline constexpr int kMaxCellTextLength = 255;

// Appends the text cell record of one cell.
void appendTextCell(QByteArray& out, int row, int column, const QString& text);

// Writes a worksheet to a file row by row. The file appears under its name only when commit()
// succeeds, so a failed write leaves no partial file there and an existing file stays as it was
// until then.
class WorksheetFile {
public:
    explicit WorksheetFile(const QString& fileName);

    // Creates the file and writes the beginning of the worksheet; false when it cannot.
    bool open();
    // The next row; a row beyond the 16-bit row numbers makes commit() fail.
    void addRow(const QStringList& cells);
    // Ends the worksheet and puts the file in place; false when anything failed on the way.
    bool commit();

private:
    void flush();

    QSaveFile file_;
    QByteArray pending_;
    int nextRow_ = 0;
    bool failed_ = false;
};

// Writes the rows as a worksheet; false when the file could not be written.
bool writeWorksheet(const std::vector<QStringList>& rows, const QString& fileName);
