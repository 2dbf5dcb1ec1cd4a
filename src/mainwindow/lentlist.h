#pragma once

#include <QString>
#include <span>
#include <vector>

class Database;

// The lent media: one entry per loan, keyed by the medium's nummer as decimal text.
class LentList {
public:
    struct Entry {
        QString nummer;
        QString borrower;
        QString date;
        QString remark;

        bool operator==(const Entry&) const = default;
    };

    void append(Entry entry) { entries_.push_back(std::move(entry)); }
    // Removes the last entry of each of the media that has one, in one pass.
    void removeLastOfEach(std::span<const int> nummers);
    // Removes every entry of the media.
    void removeAllOf(std::span<const int> nummers);
    bool contains(const QString& nummer) const;
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Fills the list from the media marked as lent.
void loadLentList(LentList& list, Database& database);
