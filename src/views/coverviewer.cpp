#include "coverviewer.h"

#include "coverimage.h"
#include "prompts.h"
#include "rounding.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QWindow>

namespace {

// Where the window opens on the desktop, and how much narrower and lower than it it opens.
constexpr QPoint kOffset{40, 30};
constexpr QSize kMargin{80, 130};

}  // namespace

CoverViewer::CoverViewer(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("coverViewer"));
    setWindowTitle(QStringLiteral("DVD Cover Betrachter"));
    // Resizable, with a maximise box but none for minimising.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("coverImage"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Focusable, so that the keyboard reaches the picture's menu and screen readers name it.
    image_->setFocusPolicy(Qt::StrongFocus);
    createMenu();
}

void CoverViewer::createMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("coverMenu"));
    scaleAction_ = menu_->addAction(QStringLiteral("auf Fenstergröße skalieren"));
    scaleAction_->setObjectName(QStringLiteral("scaleToWindowAction"));
    scaleAction_->setCheckable(true);
    connect(scaleAction_, &QAction::triggered, this, &CoverViewer::setScaled);
    QAction* print = menu_->addAction(QStringLiteral("Drucken"));
    print->setObjectName(QStringLiteral("printAction"));
    connect(print, &QAction::triggered, this, [this] { Q_EMIT printRequested(path_); });
    menu_->addSeparator();
    QAction* close = menu_->addAction(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("closeAction"));
    connect(close, &QAction::triggered, this, &QDialog::reject);
}

void CoverViewer::showCover(const QString& path, const QRect& desktop) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return;
    }
    // Read for the screen: twice its size keeps the picture sharp where a point has two device
    // pixels, and at natural size still shows more than the window holds. Read whole, a huge
    // scan would need more memory than the decoder allows itself.
    CoverImage cover = readCover(
        path, [&desktop](const QSize& whole) { return fitCoverInto(whole, desktop.size() * 2); });
    if (!cover.ok()) {
        prompts_.message(MessageKind::Error,
                         QStringLiteral("Die Datei ") + path +
                             QStringLiteral(" ist kein lesbares Bild. Aus diesem Grund kann das "
                                            "Cover nicht angezeigt werden."));
        return;
    }
    path_ = path;
    fileName_ = QFileInfo(path).fileName();
    desktop_ = desktop;
    natural_ = cover.fullSize;
    move(desktop.topLeft() + kOffset);
    resize(desktop.size() - kMargin);
    scaleAction_->setChecked(false);
    image_->setPixmap(QPixmap::fromImage(std::move(cover.picture)));
    showNaturalSize();

    // The window shrinks around a small picture before the picture is scaled.
    resize(std::min(width(), natural_.width()), std::min(height(), natural_.height()));
    scaleAction_->setChecked(true);
    setScaled(true);
    image_->setFocus();
    exec();
}

void CoverViewer::setScaled(bool scaled) {
    if (scaled) {
        scaleToClientWidth();
    } else {
        showNaturalSize();
    }
    describePicture();
}

void CoverViewer::scaleToClientWidth() {
    const double ratio = double(natural_.width()) / natural_.height();
    int scaledWidth = width();
    int scaledHeight = int(roundHalfEven(scaledWidth / ratio));
    // A picture that would reach below the desktop at this width is fitted to its height.
    const int tallest = tallestClientHeight();
    if (scaledHeight > tallest) {
        scaledHeight = tallest;
        scaledWidth = std::max(1, int(roundHalfEven(tallest * ratio)));
    }
    image_->setScaledContents(true);
    image_->resize(scaledWidth, scaledHeight);
    resize(scaledWidth, scaledHeight);
}

int CoverViewer::tallestClientHeight() {
    if (desktop_.isEmpty()) {
        return std::numeric_limits<int>::max();
    }
    create();
    QMargins frame = windowHandle()->frameMargins();
    // Some window systems tell a window's frame only once it has been shown; the window this
    // one belongs to wears the same frame.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (frame.isNull() && owner != nullptr && owner->windowHandle() != nullptr) {
        frame = owner->windowHandle()->frameMargins();
    }
    const int below = desktop_.bottom() + 1 - (desktop_.top() + kOffset.y());
    return std::max(1, below - frame.top() - frame.bottom());
}

void CoverViewer::showNaturalSize() {
    image_->setScaledContents(false);
    image_->resize(image_->pixmap().size());
}

void CoverViewer::describePicture() {
    image_->setAccessibleName(u"Cover " + fileName_);
    image_->setAccessibleDescription(image_->hasScaledContents()
                                         ? QStringLiteral("auf Fenstergröße skaliert")
                                         : QStringLiteral("in Originalgröße"));
}

void CoverViewer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Stretched without keeping the aspect ratio when the user drags the border.
    if (image_->hasScaledContents()) {
        image_->setGeometry(rect());
    }
}

void CoverViewer::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) {
        openMenuFromKeyboard();
    } else if (image_->geometry().contains(event->pos())) {
        menu_->popup(event->globalPos());
    }
}

void CoverViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openMenuFromKeyboard();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CoverViewer::openMenuFromKeyboard() {
    // At the picture's corner, which is always in view, with its first entry chosen.
    menu_->popup(mapToGlobal(QPoint(8, 8)));
    menu_->setActiveAction(scaleAction_);
}

void CoverViewer::done(int result) {
    setScaled(false);
    scaleAction_->setChecked(false);
    QDialog::done(result);
}
