#pragma once

#include <QTextLayout>
#include <QWidget>

// A text whose lines are justified over the label's width, laid out once and painted only where
// it shows, so that a very long text scrolls without delay. It is a label for accessibility
// tools, named by its text.
class JustifiedLabel : public QWidget {
    Q_OBJECT

public:
    explicit JustifiedLabel(QWidget* parent = nullptr);

    // Lays the text out over the label's present width.
    void setText(const QString& text);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QTextLayout layout_;
};
