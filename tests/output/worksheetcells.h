#pragma once

#include <QByteArray>
#include <QtEndian>
#include <stdexcept>
#include <vector>

// Reads a worksheet file of the Excel export back: every text cell as its row, column and
// bytes, in file order. Throws on anything but the three record kinds the export writes.
struct WorksheetCell {
    int row;
    int column;
    QByteArray text;
};

inline std::vector<WorksheetCell> worksheetCells(const QByteArray& file) {
    const auto word = [&file](qsizetype at) {
        if (at + 2 > file.size()) {
            throw std::runtime_error("record cut off");
        }
        return static_cast<int>(qFromLittleEndian<quint16>(file.constData() + at));
    };
    std::vector<WorksheetCell> cells;
    qsizetype at = 12;
    while (true) {
        const int type = word(at);
        const int length = word(at + 2);
        if (type == 0x000A) {
            if (length != 0 || at + 4 != file.size()) {
                throw std::runtime_error("end record not at the end");
            }
            return cells;
        }
        if (type != 0x0204 || length != 8 + word(at + 10) || word(at + 8) != 0) {
            throw std::runtime_error("unexpected record");
        }
        cells.push_back({word(at + 4), word(at + 6), file.mid(at + 12, length - 8)});
        at += 4 + length;
    }
}
