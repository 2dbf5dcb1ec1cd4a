#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>

// The cell texts of one row of the collection list in a single block: the cell count, where
// each cell ends and the texts one after another, in Latin-1 unless a character of the row
// needs UTF-16. A list of 100,000 media so holds one small allocation a row instead of a
// string a cell, and half the bytes for the usual German texts.
class RowCells {
public:
    RowCells() = default;
    RowCells(std::initializer_list<QString> texts);
    explicit RowCells(std::span<const QString> texts);
    RowCells(const RowCells& other);
    RowCells& operator=(const RowCells& other);
    RowCells(RowCells&&) noexcept = default;
    RowCells& operator=(RowCells&&) noexcept = default;
    ~RowCells() = default;

    qsizetype size() const;
    // Calls `visitor` with the text of `cell` (0 <= cell < size()) as it is held, a
    // QLatin1StringView or a QStringView, so that comparing it needs no copy.
    template <typename Visitor>
    decltype(auto) visit(qsizetype cell, Visitor&& visitor) const {
        return isWide() ? visitor(wideAt(cell)) : visitor(narrowAt(cell));
    }
    // The text of `cell`; empty past the last cell.
    QString value(qsizetype cell) const;
    QStringList toList() const;
    // Replaces the text of `cell` (0 <= cell < size()) by a text of any length.
    void set(qsizetype cell, QStringView text);

    // The same texts are always held the same way, so equal rows have equal blocks.
    friend bool operator==(const RowCells& left, const RowCells& right);

private:
    bool isWide() const;
    QLatin1StringView narrowAt(qsizetype cell) const;
    QStringView wideAt(qsizetype cell) const;
    std::size_t blockUnits() const;

    std::unique_ptr<char16_t[]> block_;
};
