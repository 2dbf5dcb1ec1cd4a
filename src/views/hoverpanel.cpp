/*
 * Builds a framed panel that lets the mouse pass through, with a title label over a text label,
 * and starts it hidden. showText sizes both labels to the text, sizes the panel around them and
 * shows it. place then clamps the panel's position into its parent widget.
 */
#include "hoverpanel.h"

#include "detailfont.h"

#include <QLabel>
#include <algorithm>

namespace {

constexpr int kTitleHeight = 18;
constexpr int kPadding = 6;
// The body colour 16244940 of the layout, a BGR number.
const QColor kBodyColour(0xcc, 0xdf, 0xf7);
const QColor kTitleColour(0xc0, 0xc0, 0xc0);

}  // namespace

HoverPanel::HoverPanel(const QString& textName, QWidget* parent)
    : QFrame(parent), title_(new QLabel(this)), text_(new QLabel(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette body = palette();
    body.setColor(QPalette::Window, kBodyColour);
    body.setColor(QPalette::WindowText, Qt::black);
    setPalette(body);
    title_->setAutoFillBackground(true);
    QPalette bar = title_->palette();
    bar.setColor(QPalette::Window, kTitleColour);
    title_->setPalette(bar);
    title_->setFont(detailFont(kEightPoint, true));
    title_->setIndent(kPadding);
    text_->setObjectName(textName);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
}

void HoverPanel::showText(const QString& title, const QString& text, Qt::TextFormat format,
                          int textWidth) {
    title_->setText(title);
    text_->setTextFormat(format);
    text_->setText(text);
    text_->setWordWrap(textWidth > 0);
    // With a width of 0 the label stays on one line and takes its natural size; otherwise its
    // height follows the text wrapped at that width.
    const int width = textWidth > 0 ? textWidth : text_->sizeHint().width();
    const int height = textWidth > 0 ? text_->heightForWidth(width) : text_->sizeHint().height();
    // A text too long for the window is cut at the window's bottom.
    const int most =
        parentWidget() != nullptr ? parentWidget()->height() - kTitleHeight - 3 * kPadding : height;
    // Example: in a window 400 pixels high, most is 400 - 18 - 18 = 364, so a text 500 pixels high
    // shows 364 of them; without a parent the full height shows.
    const int shown = std::min(height, most);
    title_->setGeometry(1, 1, width + 2 * kPadding, kTitleHeight);
    text_->setGeometry(1 + kPadding, 1 + kTitleHeight + kPadding, width, shown);
    // The extra 2 pixels hold a 1-pixel border on each side, where both labels start at 1.
    // Example: a text width of 200 gives a panel 214 pixels wide.
    resize(width + 2 * kPadding + 2, kTitleHeight + shown + 2 * kPadding + 2);
    raise();
    show();
}

void HoverPanel::place(QPoint position) {
    if (parentWidget() != nullptr) {
        // Example: window 300 wide, panel 214, x 150 gives min(150, 86) = 86; a panel wider than
        // its window goes to 0.
        position.setX(std::max(0, std::min(position.x(), parentWidget()->width() - width())));
        position.setY(std::max(0, std::min(position.y(), parentWidget()->height() - height())));
    }
    move(position);
}

QString HoverPanel::title() const {
    return title_->text();
}
