/*
 * `CoverLabel` draws its own word-wrapped text and acts as a button. A release inside it, Space,
 * Return or Enter, or an accessibility press action (through an installed factory) emits
 * `activated`. `CoverField` pairs the label with a remove button. Activation opens a file choice,
 * and a BMP, JPG or JPEG file becomes `path_` and shows the remove button. Removing a cover, or
 * setting an empty path, shows a prompt instead, clears `path_` and hides the button, so `path_`
 * is empty exactly while a prompt is shown.
 */
#include "coverfield.h"

#include "prompts.h"

#include <QAccessibleWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>
#include <QToolButton>
#include <QtMath>

namespace {

constexpr int kCoverLabelWidth = 201;
constexpr int kRemoveImageSize = 24;

class CoverLabelAccessible : public QAccessibleWidget {
public:
    explicit CoverLabelAccessible(CoverLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        // Screen readers announce the shown path or prompt unless an explicit accessible name was
        // set, which takes precedence.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        // Adding the press action lets accessibility tools activate the label the same way a click
        // does.
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    CoverLabel* label() const { return static_cast<CoverLabel*>(widget()); }
};

// Qt asks installed factories for each object that needs an interface. Returning null for anything
// that is not exactly a `CoverLabel` lets the default interfaces answer for everything else,
// subclasses included.
QAccessibleInterface* accessibleCoverLabel(const QString& className, QObject* object) {
    auto* label = qobject_cast<CoverLabel*>(object);
    if (label == nullptr ||
        className != QLatin1StringView(CoverLabel::staticMetaObject.className())) {
        return nullptr;
    }
    return new CoverLabelAccessible(label);
}

// A small red cross.
QIcon removeIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc8, 0x1e, 0x1e), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4, 4), QPointF(12, 12));
    painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    return QIcon(pixmap);
}

QString coverFilter(CoverDialog dialog) {
    switch (dialog) {
        case CoverDialog::Add:
            return QStringLiteral(
                "Jpeg-Dateien (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmap-Dateien (*.bmp)|*.bmp|"
                "Alle Bilddateien (*.jpg,*.bmp)|*.jpg;*.jpeg;*.bmp");
        case CoverDialog::Edit:
            return QStringLiteral(
                "Jpeg-Dateien (*.jpg; *,jpeg)|*.jpg; *.jpeg|Bitmap-Dateien (*.bmp)|*.bmp|"
                "Alle Bilddateien (*.jpg, *,bmp)|*.jpg; *.jpeg; *.bmp");
    }
    // Reached only with a value outside the two enumerators.
    return {};
}

// Breaks the text into lines of the given width and returns their height.
qreal layOutLines(QTextLayout& layout, Qt::Alignment alignment, qreal width) {
    // Only the horizontal flags go into the text option; vertical alignment is applied in
    // `paintEvent` through `alignedRect`.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    // Breaks at word boundaries and, when a single word such as a long file name is wider than the
    // line, inside it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    // Each line is placed directly below the previous one, so the running sum of line heights is
    // the block's total height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

bool isCoverPicture(const QString& path) {
    // Upper-casing makes the check case-insensitive: "Cover.Jpg" passes, while "cover.png" or a
    // name without an extension fails.
    const QString extension = QFileInfo(path).suffix().toUpper();
    return extension == QLatin1StringView("BMP") || extension == QLatin1StringView("JPG") ||
           extension == QLatin1StringView("JPEG");
}

}  // namespace

CoverLabel::CoverLabel(QWidget* parent) : QLabel(parent) {
    // A static initializer runs once for all labels, so the factory is installed only once; the
    // comma expression yields `true` to initialize the flag.
    static const bool accessibleAsButton =
        (QAccessible::installFactory(accessibleCoverLabel), true);
    Q_UNUSED(accessibleAsButton)
    // A path is shown as it is, even one that looks like markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Room for the focus frame around the text.
    setContentsMargins(2, 2, 2, 2);
}

void CoverLabel::setTextAndHint(const QString& text) {
    setText(text);
    setToolTip(text);
}

void CoverLabel::activate() {
    Q_EMIT activated();
}

void CoverLabel::mousePressEvent(QMouseEvent* event) {
    // Every button's press is reported before any handling, including right clicks, which then go
    // on to `QLabel`.
    Q_EMIT pressed(event->button());
    // Taking the press makes the release come here too.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CoverLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A left release outside the label, after dragging off it, does not activate it, as with a
    // push button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CoverLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Holding a key down activates the label only once; repeats are swallowed.
        if (!event->isAutoRepeat()) {
            activate();
        }
        return;
    }
    QLabel::keyPressEvent(event);
}

QSize CoverLabel::sizeHint() const {
    // Height follows the current width so the layout reserves room for every wrapped line. With
    // the fixed width of 201 and margins of 2, the lines are laid out 197 wide.
    return {width(), heightForWidth(width())};
}

QSize CoverLabel::minimumSizeHint() const {
    return sizeHint();
}

int CoverLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font(), this);
    // Uses the same wrapping as `paintEvent`, so the measured height matches what is drawn.
    const qreal height = layOutLines(layout, alignment(), width - margins.left() - margins.right());
    return qCeil(height) + margins.top() + margins.bottom();
}

void CoverLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextLayout layout(text(), font(), this);
    const qreal height = layOutLines(layout, alignment(), area.width());
    // Places the block of lines inside the contents area according to the label's alignment, such
    // as vertical centring.
    const QRect lines = QStyle::alignedRect(layoutDirection(), alignment(),
                                            QSize(area.width(), qCeil(height)), area);
    QStylePainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, lines.topLeft());
    // The focus frame covers the whole widget; the 2-pixel margins keep it off the text.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

CoverField::CoverField(Prompts& prompts, CoverDialog dialog, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      dialog_(dialog),
      cover_(new CoverLabel(this)),
      coverentfernen_(new QToolButton(this)) {
    cover_->setObjectName(QStringLiteral("cover"));
    cover_->setFixedWidth(kCoverLabelWidth);

    const QString removeText = QStringLiteral("Cover entfernen");
    coverentfernen_->setObjectName(QStringLiteral("coverentfernen"));
    coverentfernen_->setFixedSize(kRemoveImageSize, kRemoveImageSize);
    coverentfernen_->setIcon(removeIcon());
    coverentfernen_->setAutoRaise(true);
    coverentfernen_->setCursor(Qt::PointingHandCursor);
    coverentfernen_->setFocusPolicy(Qt::StrongFocus);
    coverentfernen_->setToolTip(removeText);
    coverentfernen_->setAccessibleName(removeText);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cover_);
    layout->addWidget(coverentfernen_, 0, Qt::AlignTop);
    layout->addStretch();
    // Giving focus to the field gives it to the label, so keyboard activation works from the
    // field.
    setFocusProxy(cover_);

    connect(cover_, &CoverLabel::activated, this, &CoverField::chooseCover);
    connect(cover_, &CoverLabel::pressed, this, &CoverField::labelPressed);
    connect(coverentfernen_, &QToolButton::clicked, this, &CoverField::removeCover);
    // Starts empty: the click-to-add prompt is shown, the path is empty and the remove button is
    // hidden.
    showPrompt(clickToAddPrompt());
}

QString CoverField::clickToAddPrompt() {
    return QStringLiteral("Cover durch Klicken hinzufügen");
}

QString CoverField::addHerePrompt() {
    return QStringLiteral("Cover hinzufügen - hier klicken");
}

void CoverField::setPath(const QString& path) {
    // An empty path counts as no cover: the prompt is shown and any earlier path is cleared.
    if (path.isEmpty()) {
        showPrompt(clickToAddPrompt());
        return;
    }
    path_ = path;
    cover_->setTextAndHint(path);
    coverentfernen_->show();
}

void CoverField::showPrompt(const QString& prompt) {
    path_.clear();
    cover_->setTextAndHint(prompt);
    coverentfernen_->hide();
}

void CoverField::chooseCover() {
    const std::optional<QString> chosen =
        prompts_.openFile({QStringLiteral("Cover suchen"), coverFilter(dialog_), {}, {}});
    // A cancelled choice, or a file without a picture extension, leaves the field as it was and
    // emits nothing.
    if (!chosen || !isCoverPicture(*chosen)) {
        return;
    }
    setPath(*chosen);
    Q_EMIT coverChosen(*chosen);
}

void CoverField::removeCover() {
    // The check reads the shown text, not `path_`. With `addHerePrompt()` showing and no path,
    // removing still switches to `clickToAddPrompt()` and emits `coverRemoved`.
    if (cover_->text() == clickToAddPrompt()) {
        return;
    }
    // The image disappears under the pointer or the keyboard focus; the label takes the focus.
    if (coverentfernen_->hasFocus()) {
        cover_->setFocus();
    }
    showPrompt(clickToAddPrompt());
    Q_EMIT coverRemoved();
}
