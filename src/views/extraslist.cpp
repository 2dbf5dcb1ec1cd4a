/*
 * Builds the content of the extras box. setExtras deletes the labels of the previous call and
 * splits the stored text at line breaks, turning CRLF into LF first. It wraps each stored line
 * into display lines at 241 pixels. These items go to layoutExtras with a width measure that adds
 * the bullet and gap width for bullet lines. Each resulting label becomes an ExtrasLine at its
 * computed geometry. The widget takes the height down to the last label's bottom, and the function
 * returns the layout's scroll limit.
 */
#include "extraslist.h"

#include "detailtexts.h"
#include "viewpictures.h"

#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kWrapWidth = 241;
constexpr int kBulletGap = 4;

// A line of the list; the first line of an item shows the bullet in its left margin.
class ExtrasLine : public QLabel {
public:
    ExtrasLine(const QString& text, bool bullet, QWidget* parent)
        : QLabel(text, parent), bullet_(bullet) {
        setObjectName(QStringLiteral("dvdextras"));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!bullet_) {
            return;
        }
        QPainter painter(this);
        // The bullet sits at x 0, centred vertically: a 16-pixel line with an 8-pixel bullet draws
        // it at y 4.
        const QSize size = viewPictureSize(ViewPicture::Bullet);
        painter.drawPixmap(0, (height() - size.height()) / 2,
                           viewPicture(ViewPicture::Bullet, devicePixelRatioF()));
    }

private:
    bool bullet_;
};

// The display lines of one stored line, as a word-wrapping box of the wrap width breaks it.
QStringList displayLines(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    QTextOption option;
    // A word wider than 241 pixels is broken inside the word instead of running past the wrap
    // width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine text = layout.createLine(); text.isValid(); text = layout.createLine()) {
        text.setLineWidth(kWrapWidth);
        // Trimming drops the space left at each break, so display lines neither start nor end with
        // it.
        lines.append(line.mid(text.textStart(), text.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

ExtrasList::ExtrasList(QWidget* parent) : QWidget(parent) {}

int ExtrasList::setExtras(const QString& dvdextras) {
    // Only direct children are deleted, which are the ExtrasLine labels made by the previous call.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    std::vector<QStringList> items;
    for (const QString& line :
         QString(dvdextras).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        items.push_back(displayLines(line, font()));
    }
    const int bulletWidth = viewPictureSize(ViewPicture::Bullet).width() + kBulletGap;
    const ExtrasLayout layout = layoutExtras(items, [&](const QString& text, bool bullet) {
        return fontMetrics().horizontalAdvance(text) + (bullet ? bulletWidth : 0);
    });
    int bottom = 0;
    for (const ExtrasLabel& label : layout.labels) {
        auto* line = new ExtrasLine(label.text, label.bullet, this);
        line->setGeometry(label.geometry);
        line->show();
        // QRect::bottom is inclusive, so a label at y 0 with height 20 gives bottom 19, and the
        // list height becomes 20.
        bottom = label.geometry.bottom() + 1;
    }
    // The width is kept. Only the height follows the labels, so the surrounding box can scroll by
    // the returned limit.
    resize(width(), bottom);
    return layout.scrollLimit;
}
