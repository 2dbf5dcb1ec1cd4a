#pragma once

#include <QFrame>
#include <QTextDocument>

class ClipBox;
class PictureButton;

// The comment's small HTML, laid out over the widget's width and as high as it needs.
class CommentText : public QWidget {
    Q_OBJECT

public:
    explicit CommentText(QWidget* parent = nullptr);

    void setMarkup(const QString& markup);
    QString plainText() const { return document_.toPlainText(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextDocument document_;
};

// The comment pop-up beside the cover: the comment with its scroll arrows and a close icon.
class CommentPopup : public QFrame {
    Q_OBJECT

public:
    explicit CommentPopup(QWidget* parent = nullptr);

    // Shows the comment from the top and fits the pop-up to it; a comment higher than the box
    // gets the scroll arrows.
    void setComment(const QString& markup);
    // The comment scrolls in steps of 14 pixels; both return whether it moved.
    bool scrollDown();
    bool scrollUp();

    ClipBox& box() const { return *box_; }
    CommentText& text() const { return *text_; }

private:
    ClipBox* box_;
    CommentText* text_;
    PictureButton* up_;
    PictureButton* down_;
    PictureButton* close_;
};
