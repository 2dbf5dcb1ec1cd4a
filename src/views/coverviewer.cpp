#include "coverviewer.h"

#include "rounding.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

CoverViewer::CoverViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form9"));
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
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Focusable, so that the keyboard reaches the picture's menu and screen readers name it.
    image_->setFocusPolicy(Qt::StrongFocus);
    createMenu();
}

void CoverViewer::createMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    scaleAction_ = menu_->addAction(QStringLiteral("auf Fenstergröße skalieren"));
    scaleAction_->setObjectName(QStringLiteral("aufFenstergreskalieren1"));
    scaleAction_->setCheckable(true);
    connect(scaleAction_, &QAction::triggered, this, &CoverViewer::setScaled);
    QAction* print = menu_->addAction(QStringLiteral("Drucken"));
    print->setObjectName(QStringLiteral("Drucken1"));
    connect(print, &QAction::triggered, this, [this] { Q_EMIT printRequested(path_); });
    menu_->addSeparator();
    QAction* close = menu_->addAction(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("Schlieen1"));
    connect(close, &QAction::triggered, this, &QDialog::reject);
}

void CoverViewer::showCover(const QString& path, const QRect& desktop) {
    if (path.isEmpty()) {
        return;
    }
    const QImage picture = QImageReader(path).read();
    if (picture.isNull()) {
        return;
    }
    path_ = path;
    fileName_ = QFileInfo(path).fileName();
    move(desktop.left() + 40, desktop.top() + 30);
    resize(desktop.width() - 80, desktop.height() - 130);
    scaleAction_->setChecked(false);
    image_->setPixmap(QPixmap::fromImage(picture));
    showNaturalSize();

    // The window shrinks around a small picture before the picture is scaled.
    resize(std::min(width(), image_->width()), std::min(height(), image_->height()));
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
    const QSize natural = image_->pixmap().size();
    const double ratio = double(natural.width()) / natural.height();
    const int scaledWidth = width();
    const int scaledHeight = int(roundHalfEven(scaledWidth / ratio));
    image_->setScaledContents(true);
    image_->resize(scaledWidth, scaledHeight);
    resize(scaledWidth, scaledHeight);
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
