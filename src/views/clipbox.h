#pragma once

#include <QWidget>

// A box without scroll bars or border that shows part of its content: the content moves up
// in whole steps while the offset is below the box's limit, and down while it is above 0.
class ClipBox : public QWidget {
    Q_OBJECT

public:
    explicit ClipBox(QWidget* parent = nullptr);

    // The box takes the content as its child, at its top.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    int offset() const { return offset_; }
    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }

    // Both return whether the content moved.
    bool scrollDown(int step);
    bool scrollUp(int step);
    void scrollToTop();

private:
    void placeContent();

    QWidget* content_ = nullptr;
    int offset_ = 0;
    int limit_ = 0;
};
