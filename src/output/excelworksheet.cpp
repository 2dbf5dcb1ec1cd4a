/*
 * Encodes the export's worksheet as binary records, each a little-endian type word and length word
 * followed by its data. WorksheetFile gathers records in pending_ and writes them out whenever the
 * buffer passes the flush size. A failure sets failed_, so that later steps do nothing and
 * commit() cancels the save file. Calls must come in the order open(), addRow() per row, then
 * commit().
 */
#include "excelworksheet.h"

#include "win1252.h"

#include <QtEndian>

namespace {

constexpr quint16 kBeginningOfFile = 0x0809;
constexpr quint16 kTextCell = 0x0204;
constexpr quint16 kEndOfFile = 0x000A;
constexpr quint16 kWorksheetSubstream = 0x0010;
// A cut text keeps this many characters and ends with "...".
constexpr int kCutTextKeeps = 251;
// Written in pieces of about this size, so that a large export is not held whole.
constexpr qsizetype kFlushSize = 256 * 1024;

void appendWord(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    // Words go out low byte first, whatever the host's byte order.
    out.append(bytes, 2);
}

void appendRecordHeader(QByteArray& out, quint16 type, quint16 length) {
    appendWord(out, type);
    appendWord(out, length);
}

QByteArray cellBytes(const QString& text) {
    QByteArray bytes = win1252::fromUnicode(text);
    // A cut keeps 251 bytes plus "...", 254 in all. For example, 300 bytes become 254, while
    // exactly 255 bytes stay whole.
    if (bytes.size() > kMaxCellTextLength) {
        bytes.truncate(kCutTextKeeps);
        bytes.append("...");
    }
    return bytes;
}

}  // namespace

void appendTextCell(QByteArray& out, int row, int column, const QString& text) {
    const QByteArray bytes = cellBytes(text);
    // The length fits 16 bits because cellBytes returns at most 255 bytes. The record length adds
    // 8 for the row, column, format and length words.
    const auto length = static_cast<quint16>(bytes.size());
    appendRecordHeader(out, kTextCell, static_cast<quint16>(8 + length));
    appendWord(out, static_cast<quint16>(row));
    appendWord(out, static_cast<quint16>(column));
    appendWord(out, 0);  // cell format
    appendWord(out, length);
    out.append(bytes);
}

WorksheetFile::WorksheetFile(const QString& fileName) : file_(fileName) {}

bool WorksheetFile::open() {
    if (!file_.open(QIODevice::WriteOnly)) {
        failed_ = true;
        return false;
    }
    appendRecordHeader(pending_, kBeginningOfFile, 8);
    appendWord(pending_, 0);  // version
    appendWord(pending_, kWorksheetSubstream);
    appendWord(pending_, 0);  // build
    appendWord(pending_, 0);  // year
    return true;
}

void WorksheetFile::addRow(const QStringList& cells) {
    // Rows 0 to 65535 are written; a 65537th row sets failed_, which then stays set until commit()
    // fails.
    if (failed_ || nextRow_ >= kMaxWorksheetRows) {
        failed_ = true;
        return;
    }
    for (int column = 0; column < cells.size(); ++column) {
        appendTextCell(pending_, nextRow_, column, cells.at(column));
    }
    ++nextRow_;
    if (pending_.size() >= kFlushSize) {
        flush();
    }
}

void WorksheetFile::flush() {
    if (!failed_ && file_.write(pending_) != pending_.size()) {
        failed_ = true;
    }
    // The buffer is emptied even after a failure, so a failed export does not keep growing in
    // memory.
    pending_.resize(0);
}

bool WorksheetFile::commit() {
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    appendRecordHeader(pending_, kEndOfFile, 0);
    flush();
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

bool writeWorksheet(const std::vector<QStringList>& rows, const QString& fileName) {
    WorksheetFile file(fileName);
    if (!file.open()) {
        return false;
    }
    for (const QStringList& row : rows) {
        file.addRow(row);
    }
    return file.commit();
}
