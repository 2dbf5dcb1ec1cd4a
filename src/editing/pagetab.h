#pragma once

#include <QAbstractButton>
#include <QColor>

// A tab label of the record dialogs' "Zusatzinformationen": a rounded tab shape in the colour
// that tells whether its page is shown. It is a button for the keyboard and accessibility tools.
class PageTab : public QAbstractButton {
    Q_OBJECT

public:
    explicit PageTab(const QString& text, QWidget* parent = nullptr);

    // The tab shape of the shown page and of the other one.
    static QColor shownColour();
    static QColor hiddenColour();

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor colour_;
};
