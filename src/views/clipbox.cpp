/*
 * Shows part of a single child widget by moving it up by the current offset. scrollDown is refused
 * once the offset has reached the limit, and scrollUp is clamped at 0.
 */
#include "clipbox.h"

#include <algorithm>

ClipBox::ClipBox(QWidget* parent) : QWidget(parent) {}

void ClipBox::setContent(QWidget* content) {
    content_ = content;
    content_->setParent(this);
    scrollToTop();
}

bool ClipBox::scrollDown(int step) {
    if (content_ == nullptr || offset_ >= limit_) {
        return false;
    }
    offset_ += step;
    placeContent();
    return true;
}

bool ClipBox::scrollUp(int step) {
    if (content_ == nullptr || offset_ <= 0) {
        return false;
    }
    offset_ = std::max(0, offset_ - step);
    placeContent();
    return true;
}

void ClipBox::scrollToTop() {
    offset_ = 0;
    placeContent();
}

void ClipBox::placeContent() {
    if (content_ != nullptr) {
        content_->move(0, -offset_);
    }
}
