/*
 * Keeps a text and its QTextLayout. setText lays the text out once, with justified word wrap, over
 * the widget's width at that moment. paintEvent paints that layout clipped to the area being
 * repainted.
 */
#include "justifiedlabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

JustifiedLabel::JustifiedLabel(QWidget* parent) : QWidget(parent) {}

void JustifiedLabel::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    // Lines break and justify as a word-wrapping label paints them, so that the label's height
    // measured for the text (justifiedTextHeight) holds them.
    QString laidOut = text;
    // Newlines become line separators, which QTextLayout breaks at.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_.clearLayout();
    layout_.setText(laidOut);
    layout_.setFont(font());
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    const qreal leading = fontMetrics().leading();
    qreal y = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        // The width is read now, so it must be set before setText; a later resize does not lay the
        // text out again.
        line.setLineWidth(width());
        y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_.endLayout();
    update();
}

void JustifiedLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout_.draw(&painter, QPointF(0, 0), {}, event->rect());
}
