/*
 * Builds a foldable task-pane box from a custom-painted header button above a framed content area,
 * whose vertical layout holds headings, links and other controls. Clicking the header, or pressing
 * Enter on it, flips the folded state. setCollapsed then hides or shows the content and tells the
 * header which chevron to draw. It emits toggled only when the state really changes. The header
 * keeps its own copy of that state, set only through showCollapsed, and uses it for painting.
 */
#include "taskbox.h"

#include "hoverlink.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QColor kTitleColor(0x21, 0x5d, 0xc6);
const QColor kTitleHoverColor(0x42, 0x8e, 0xff);
const QColor kHeaderStartColor(0xff, 0xff, 0xff);
const QColor kHeaderEndColor(0xc6, 0xd3, 0xf7);
const QColor kChevronRingColor(0xb4, 0xc4, 0xec);
constexpr int kPadding = 10;
constexpr int kChevronSize = 18;
constexpr int kHeaderMargin = 4;
constexpr qreal kCornerRadius = 5;

}  // namespace

// The title bar of a task box, painted like the task panes of Windows XP: a white to light blue
// gradient, the bold title and a round button with a double chevron.
class TaskBoxHeader : public QPushButton {
public:
    // Hover is switched on so that the title and chevron repaint in the hover colour as the mouse
    // enters and leaves. The header never becomes a dialog's automatic default button, and it
    // takes focus from both Tab and clicks.
    TaskBoxHeader(const QString& title, QWidget* parent) : QPushButton(title, parent) {
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setAutoDefault(false);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

    void showCollapsed(bool collapsed) {
        collapsed_ = collapsed;
        update();
    }

    // The width is padding, title text, padding, chevron and padding. The height is the taller of
    // a text line and the chevron, plus a margin above and below: with an 18-pixel chevron and a
    // 15-pixel line, the header is 26 high.
    QSize sizeHint() const override {
        const int textWidth = fontMetrics().horizontalAdvance(text());
        const int height = std::max(fontMetrics().height(), kChevronSize) + 2 * kHeaderMargin;
        return {kPadding + textWidth + kPadding + kChevronSize + kPadding, height};
    }
    // The narrowest width keeps only the chevron and its padding; paintTitle then elides the title
    // to whatever room is left.
    QSize minimumSizeHint() const override {
        return {kChevronSize + 2 * kPadding, sizeHint().height()};
    }

protected:
    // Enter folds the box as the links of a task pane take it: it never reaches a dialog's
    // default button.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBackground(painter);
        paintTitle(painter);
        paintChevron(painter);
    }

private:
    void paintBackground(QPainter& painter) const {
        // Rounded at the top only: the bottom of the rounded shape lies outside the widget.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, kCornerRadius * 2), kCornerRadius,
                             kCornerRadius);
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, kHeaderStartColor);
        gradient.setColorAt(1, kHeaderEndColor);
        painter.fillPath(shape, gradient);
    }

    QRect titleRect() const {
        // The right side leaves room for the chevron and the padding on both its sides, matching
        // sizeHint.
        return rect().adjusted(kPadding, 0, -(2 * kPadding + kChevronSize), 0);
    }

    void paintTitle(QPainter& painter) const {
        const QRect area = titleRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        painter.setPen(underMouse() ? kTitleHoverColor : kTitleColor);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            // The focus frame surrounds only the drawn, possibly elided, text, grown by a pixel or
            // two, rather than the whole header.
            option.rect = fontMetrics()
                              .boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter, shown)
                              .adjusted(-2, -1, 2, 1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

    void paintChevron(QPainter& painter) const {
        const QRectF ring(width() - kPadding - kChevronSize, (height() - kChevronSize) / 2.0,
                          kChevronSize, kChevronSize);
        painter.setPen(QPen(kChevronRingColor, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(ring.adjusted(0.5, 0.5, -0.5, -0.5));

        // Up while open (click to fold), down while folded.
        const qreal direction = collapsed_ ? 1 : -1;
        const QPointF centre = ring.center();
        painter.setPen(QPen(underMouse() ? kTitleHoverColor : kTitleColor, 1.6));
        painter.setBrush(Qt::NoBrush);
        // The two chevrons sit 4 pixels apart. While the box is open (direction -1), the first
        // chevron has its tip at centre +0.5 and its arms 3 pixels lower at +3.5, and the second
        // has its tip at -3.5 and its arms at -0.5.
        for (const qreal offset : {-2.5, 1.5}) {
            const qreal tipY = centre.y() + direction * (offset + 2);
            const qreal baseY = tipY - direction * 3;
            painter.drawPolyline(QPolygonF{QPointF(centre.x() - 3.5, baseY),
                                           QPointF(centre.x(), tipY),
                                           QPointF(centre.x() + 3.5, baseY)});
        }
    }

    bool collapsed_ = false;
};

// The content layout is created on content_, so every control added through it sits in the content
// frame and disappears with it when the box folds.
TaskBox::TaskBox(const QString& title, QWidget* parent)
    : QFrame(parent),
      header_(new TaskBoxHeader(title, this)),
      content_(new QFrame(this)),
      contentLayout_(new QVBoxLayout(content_)) {
    // The object name limits the style sheet to this frame, so the pale background and the border
    // without a top edge do not spread to the controls inside.
    content_->setObjectName(QStringLiteral("taskBoxContent"));
    content_->setStyleSheet(QStringLiteral(
        "#taskBoxContent { background: #f3f6fd; border: 1px solid #c6d3f7; border-top: none; }"));
    contentLayout_->setContentsMargins(kPadding, 8, kPadding, 8);
    contentLayout_->setSpacing(2);
    // Controls stay packed at the top of a box taller than they need, unless one of them was
    // added with a stretch to fill it.
    contentLayout_->setAlignment(Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(content_);

    // Each click asks for the opposite of the box's current state.
    connect(header_, &QPushButton::clicked, this, [this] { setCollapsed(!collapsed_); });
}

QAbstractButton* TaskBox::header() const {
    return header_;
}

QLabel* TaskBox::addSection(const QString& title) {
    auto* label = new QLabel(title, content_);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    addWidget(label);
    return label;
}

void TaskBox::addLink(HoverLink* link) {
    addWidget(link);
}

HoverLink* TaskBox::addLink(const QString& text, const QString& objectName) {
    auto* link = new HoverLink(text, content_);
    link->setObjectName(objectName);
    addLink(link);
    return link;
}

void TaskBox::addWidget(QWidget* widget, int stretch) {
    contentLayout_->addWidget(widget, stretch);
}

void TaskBox::setCollapsed(bool collapsed) {
    // Asking for the current state again does nothing, so toggled fires only on a real change.
    if (collapsed == collapsed_) {
        return;
    }
    collapsed_ = collapsed;
    content_->setVisible(!collapsed);
    header_->showCollapsed(collapsed);
    Q_EMIT toggled(collapsed);
}
