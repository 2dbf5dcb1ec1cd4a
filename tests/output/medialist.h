/*
 * Walks a vector of media given by a test: current() is the medium at the position, or null once
 * next() has passed the last one.
 */
#pragma once

#include "htmlpage.h"

#include <vector>

// Media for the page straight from a test.
class MediaList : public HtmlMediaCursor {
public:
    explicit MediaList(std::vector<HtmlMedium> media) : media_(std::move(media)) {}

    const HtmlMedium* current() const override {
        return position_ < media_.size() ? &media_[position_] : nullptr;
    }
    void next() override { ++position_; }

private:
    std::vector<HtmlMedium> media_;
    size_t position_ = 0;
};
