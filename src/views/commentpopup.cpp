/*
 * Shows a comment's markup in a pop-up. CommentText fills its own QTextDocument through
 * fillCommentDocument, lays it out at the widget's current width, takes the document's height as
 * its own and paints only the exposed rectangle. CommentPopup places that widget in a ClipBox, and
 * setComment picks one of two layouts from the text's height: a full-size pop-up with scroll
 * arrows, or a shorter one fitted to the text. The arrows move the box by fixed steps, and the
 * close icon hides the pop-up, which starts hidden.
 */
#include "commentpopup.h"

#include "clipbox.h"
#include "commentmarkup.h"
#include "picturebutton.h"
#include "viewpictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int kStep = 14;
constexpr int kMargin = 8;
constexpr QSize kFullSize{313, 185};
constexpr QSize kFullBox{289, 145};
constexpr int kArrowTop = 161;
constexpr int kCloseTop = 158;

}  // namespace

CommentText::CommentText(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("kommentarlabel"));
}

void CommentText::setMarkup(const QString& markup) {
    document_.clear();
    document_.setDefaultFont(font());
    fillCommentDocument(document_, markup);
    document_.setDocumentMargin(0);
    // The width must be set before the height is read below; the pop-up sets it to the box's 289
    // pixels in its constructor.
    document_.setTextWidth(width());
    setAccessibleName(document_.toPlainText());
    // Rounded up so that a fractional last line is not cut off.
    resize(width(), static_cast<int>(std::ceil(document_.size().height())));
    update();
}

void CommentText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    document_.drawContents(&painter, event->rect());
}

CommentPopup::CommentPopup(QWidget* parent)
    : QFrame(parent),
      box_(new ClipBox(this)),
      text_(new CommentText),
      up_(new PictureButton(QStringLiteral("Kommentar nach oben blättern"), this)),
      down_(new PictureButton(QStringLiteral("Kommentar nach unten blättern"), this)),
      close_(new PictureButton(QStringLiteral("Kommentar schließen"), this)) {
    setObjectName(QStringLiteral("commentPopup"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    // The frame takes the text colour; the comment itself keeps the document's black.
    white.setColor(QPalette::WindowText, QColor(0xa0, 0xa0, 0xa0));
    setPalette(white);
    box_->setObjectName(QStringLiteral("commentBox"));
    // Only the width matters here: setMarkup lays out at it and sets the height itself.
    text_->resize(kFullBox.width(), 0);
    box_->setContent(text_);
    up_->setObjectName(QStringLiteral("pfeiloben"));
    down_->setObjectName(QStringLiteral("pfeilunten"));
    close_->setObjectName(QStringLiteral("closeCommentButton"));
    const qreal ratio = devicePixelRatioF();
    up_->setPicture(viewPicture(ViewPicture::ArrowUp, ratio));
    down_->setPicture(viewPicture(ViewPicture::ArrowDown, ratio));
    close_->setPicture(viewPicture(ViewPicture::Close, ratio));
    const QSize arrow = viewPictureSize(ViewPicture::ArrowUp) + QSize(4, 4);
    const QSize closeSize = viewPictureSize(ViewPicture::Close) + QSize(4, 4);
    up_->resize(arrow);
    down_->resize(arrow);
    close_->resize(closeSize);
    connect(up_, &QAbstractButton::clicked, this, &CommentPopup::scrollUp);
    connect(down_, &QAbstractButton::clicked, this, &CommentPopup::scrollDown);
    connect(close_, &QAbstractButton::clicked, this, &QWidget::hide);
    hide();
}

void CommentPopup::setComment(const QString& markup) {
    // Reset before the new text and its limit are set.
    box_->scrollToTop();
    text_->setMarkup(markup);
    const int textHeight = text_->height();
    const int closeLeft = kFullSize.width() - kMargin - close_->width();
    if (textHeight > kFullBox.height()) {
        resize(kFullSize);
        box_->setGeometry(QRect(QPoint(kMargin, kMargin), kFullBox));
        // The last step shows the comment's end at the box's bottom.
        box_->setLimit(textHeight - kFullBox.height());
        close_->move(closeLeft, kCloseTop);
        down_->move(closeLeft - down_->width() - 4, kArrowTop - 2);
        up_->move(down_->x() - up_->width() - 2, kArrowTop - 2);
        up_->show();
        down_->show();
    } else {
        // For example, a text 60 pixels high gives a 68-pixel box, a pop-up 108 pixels high and
        // the close icon at 78.
        const int boxHeight = textHeight + kMargin;
        box_->setGeometry(kMargin, kMargin, kFullBox.width(), boxHeight);
        box_->setLimit(0);
        resize(kFullSize.width(), boxHeight + 40);
        close_->move(closeLeft, boxHeight + 10);
        up_->hide();
        down_->hide();
    }
}

bool CommentPopup::scrollDown() {
    return box_->scrollDown(kStep);
}

bool CommentPopup::scrollUp() {
    return box_->scrollUp(kStep);
}
