/*
 * Walks a fixed list of media numbers in order while reading their haupt columns with one
 * statement per group of 500. next() loads the group holding the position once it passes the
 * loaded group's end, and text() reads the current medium from that group's hash.
 */
#include "mediainorder.h"

#include "query.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::size_t kGroupSize = 500;

}  // namespace

MediaInOrder::MediaInOrder(Database& database, const QStringList& columns, std::vector<int> nummers)
    : database_(database),
      select_(
          selectColumns(QStringLiteral("haupt"), QStringList{QStringLiteral("nummer")} + columns)),
      columnCount_(static_cast<int>(columns.size())),
      nummers_(std::move(nummers)) {}

bool MediaInOrder::next() {
    // The first call stays at position 0; each later call moves one on.
    if (started_) {
        ++position_;
    }
    started_ = true;
    if (position_ >= nummers_.size()) {
        current_ = nullptr;
        return false;
    }
    // Example: 1200 numbers are read as the groups 0 to 499, 500 to 999 and 1000 to 1199.
    if (position_ >= groupEnd_) {
        readGroupFrom(position_);
    }
    const auto found = group_.constFind(nummers_[position_]);
    // A nummer the statement did not return, such as a medium deleted meanwhile, still counts as a
    // position but has no current row.
    current_ = found == group_.constEnd() ? nullptr : &*found;
    return true;
}

QString MediaInOrder::text(int column) const {
    return current_ != nullptr ? current_->at(column) : QString();
}

void MediaInOrder::readGroupFrom(std::size_t first) {
    groupEnd_ = std::min(nummers_.size(), first + kGroupSize);
    group_.clear();
    Query query =
        queryByNummers(database_, select_, std::span(nummers_).subspan(first, groupEnd_ - first));
    while (query.next()) {
        QStringList texts;
        texts.reserve(columnCount_);
        // Column 0 is the nummer, used as the key, so the chosen columns start at 1.
        for (int column = 1; column <= columnCount_; ++column) {
            texts.append(query.text(column));
        }
        group_.insert(static_cast<int>(query.integer(0)), std::move(texts));
    }
}
